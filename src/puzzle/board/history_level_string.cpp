// Builds a board from a level string: "mode;unused;levelType;line,line,...", where a line is
// "x_y_direction_formula" and a "?" in a formula turns the number before it into a blank.

#include <algorithm>
#include <cstdint>
#include <optional>

#include "common/split_util.h"
#include "engine/core/engine.h"
#include "puzzle/board/history.h"
#include "puzzle/difficulty/dda_manager.h"

namespace sumweave {
namespace {

// A number written 0 makes no cell and unknown characters are skipped. Absent when a number overflows.
std::optional<std::vector<LevelToken>> ReadFormula(std::string_view formula) {
  std::vector<LevelToken> tokens;
  std::int64_t number = 0;
  // Zero also stands for "no number pending", so an operator right after a "?" adds no second
  // number. "3+5?=8" gives the number 3, operator 1, a blank with answer 5, operator 0 and the
  // number 8.
  const auto endNumber = [&](CellType type) {
    if (number != 0) tokens.push_back({type, static_cast<int>(number)});
    number = 0;
  };
  for (const char character : formula) {
    if (character >= '0' && character <= '9') {
      number = number * 10 + (character - '0');
      // Checked at every digit, so the 64-bit number is still far from its own limit when the next
      // digit is added.
      if (!std::in_range<int>(number)) return std::nullopt;
      continue;
    }
    endNumber(character == '?' ? CellType::WaitNum : CellType::Num);
    if (const auto code = CellData::GetOperatorValue(character))
      tokens.push_back({CellType::Operator, *code});
  }
  endNumber(CellType::Num);
  return tokens;
}

// The cells that the difficulty adjustment may change. Crossings come last, since they touch two lines.
class Candidates {
 public:
  void Add(CellData* cell) { ListOf(cell).push_back(cell); }
  void Remove(CellData* cell) { std::erase(ListOf(cell), cell); }

  // Null when none is left.
  CellData* Draw() {
    // Singles are used up before the first crossing is drawn. A cell's list follows from its line
    // count, so all lines must be built before cells are added here.
    const std::vector<CellData*>& list = m_Singles.empty() ? m_Crossings : m_Singles;
    if (list.empty()) return nullptr;
    CellData* cell = Rng().Pick(list);
    Remove(cell);
    return cell;
  }

 private:
  std::vector<CellData*>& ListOf(const CellData* cell) {
    return cell->LineStateDic().size() > 1 ? m_Crossings : m_Singles;
  }

  std::vector<CellData*> m_Singles;
  std::vector<CellData*> m_Crossings;
};

// What a level string says, read but not yet built into cells.
struct LevelString {
  int modeType = 0;
  int levelType = 0;
  std::vector<LevelLine> lines;
};

// Absent when a part is malformed, or a line leaves the grid.
std::optional<LevelLine> ReadLevelLine(std::string_view text) {
  const auto fields = SplitUtil::SplitViews(text, SplitUtil::Level1);
  if (fields.size() != 4) return std::nullopt;
  const auto x = ParseInt(fields[0]);
  const auto y = ParseInt(fields[1]);
  const auto direction = ParseInt(fields[2]);
  auto tokens = ReadFormula(fields[3]);
  // An empty formula has to be refused here, because the size minus one below would wrap around.
  if (!x || !y || !direction || !History::IsLineStart({*x, *y}, *direction) || !tokens || tokens->empty())
    return std::nullopt;
  const auto direct = static_cast<Direction>(*direction);
  // Five tokens end four steps from the start. The line is straight, so with both ends on the grid
  // the cells between are on it too.
  const Vec2Int last =
      Vec2Int{*x, *y} + GameExtensionMethod::GetForward(direct) * static_cast<int>(tokens->size() - 1);
  if (!History::IsOnGrid(last)) return std::nullopt;
  return LevelLine{{*x, *y}, direct, std::move(*tokens)};
}

std::optional<LevelString> ReadLevelString(std::string_view configString) {
  const auto parts = SplitUtil::SplitViews(configString, SplitUtil::Level3);
  if (parts.size() != 4) return std::nullopt;
  const auto modeType = ParseInt(parts[0]);
  const auto levelType = ParseInt(parts[2]);
  const auto lines = SplitUtil::SplitViews(parts[3], SplitUtil::Level2);
  if (!modeType || !levelType || lines.empty()) return std::nullopt;

  LevelString level{*modeType, *levelType, {}};
  level.lines.reserve(lines.size());
  for (const std::string_view line : lines) {
    auto read = ReadLevelLine(line);
    if (!read) return std::nullopt;
    level.lines.push_back(std::move(*read));
  }
  return level;
}

}  // namespace

bool History::IsLevelString(std::string_view configString) {
  return ReadLevelString(configString).has_value();
}

std::shared_ptr<History> History::GetConfig(int level, std::string_view configString, bool hasDDA) {
  // The whole string is read before a cell is made, so a malformed last line cannot leave half a
  // board behind.
  const std::optional<LevelString> read = ReadLevelString(configString);
  if (!read) return nullptr;
  auto history = std::make_shared<History>(read->modeType, level, read->levelType);
  for (const LevelLine& line : read->lines) history->AddLevelLine(line);
  if (hasDDA) {
    // The smallest int has no positive counterpart, so the change is raised by one in that case to
    // keep the negation below from overflowing. A negative change fixes blanks, a positive one
    // opens numbers.
    const int change = std::max(DDAManager::Instance().GetLevel(read->modeType, read->levelType, level),
                                -std::numeric_limits<int>::max());
    if (change < 0) history->FillBlanks(-change);
    if (change > 0) history->OpenNumbers(change);
    // The lines judged themselves when they were added, but cells have changed between blank and
    // given number since.
    history->JudgeAllLines();
  }
  // Sorting also renumbers the tiles, which closes the gaps in the IDs that FillBlanks leaves when
  // it removes some.
  history->SortNum();
  return history;
}

void History::AddLevelLine(const LevelLine& line) {
  std::vector<CellData*> cells;
  cells.reserve(line.tokens.size());
  Vec2Int pos = line.pos;
  for (const LevelToken& token : line.tokens) {
    // At a crossing the line that came first has the say.
    CellData* cell = GetCell(pos);
    if (!cell) {
      cell = &AddCell(pos, token.type, token.value);
      // Only a new cell brings a tile, so a blank shared by two lines gets one tile and not two.
      if (cell->IsBlank()) AddTile(token.value, false);
    }
    cells.push_back(cell);
    pos = pos + GameExtensionMethod::GetForward(line.direct);
  }
  AddLine(line.pos, line.direct, std::move(cells));
}

// No line loses its last blank.
void History::FillBlanks(int count) {
  const auto needsItsBlank = [this](const LineStateEntry& entry) {
    return m_LineDic[entry.id].GetWaitCount() < 2;
  };
  Candidates candidates;
  for (const Vec2Int pos : m_WaitNumList) {
    CellData* cell = GetCell(pos);
    // Each candidate lies only on lines with two or more blanks, so fixing it leaves each of them
    // at least one.
    if (std::ranges::none_of(cell->LineStateDic(), needsItsBlank)) candidates.Add(cell);
  }

  for (; count > 0; --count) {
    CellData* cell = candidates.Draw();
    if (!cell) break;
    // The blank's tile leaves the tray with it, so tiles and blanks keep matching. Nothing is
    // placed yet, so a free tile of that value is there.
    std::erase(m_NumList, DrawTile(cell->Value(), &NumData::IsUseful));
    FixBlank(*cell);
    for (const LineStateEntry& entry : cell->LineStateDic()) {
      // Of three blanks on a line, the first fix leaves two and changes nothing here. The second
      // leaves one, which GetWaitCell finds and which must no longer be drawn.
      if (needsItsBlank(entry)) candidates.Remove(m_LineDic[entry.id].GetWaitCell());
    }
  }
}

void History::OpenNumbers(int count) {
  Candidates candidates;
  for (CellData* cell : m_CellDic) {
    if (cell->Type() == CellType::Num) candidates.Add(cell);
  }

  for (; count > 0; --count) {
    CellData* cell = candidates.Draw();
    if (!cell) break;
    // The new blank's answer goes into the tray as a tile, or the board could not be filled.
    AddTile(cell->Value(), false);
    OpenBlank(*cell);
  }
}

}  // namespace sumweave
