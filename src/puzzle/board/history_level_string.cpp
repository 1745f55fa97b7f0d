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

struct Token {
  CellType type;
  int value;
};

// A number written 0 makes no cell and unknown characters are skipped. Absent when a number overflows.
std::optional<std::vector<Token>> ReadFormula(std::string_view formula) {
  std::vector<Token> tokens;
  std::int64_t number = 0;
  const auto endNumber = [&](CellType type) {
    if (number != 0) tokens.push_back({type, static_cast<int>(number)});
    number = 0;
  };
  for (const char character : formula) {
    if (character >= '0' && character <= '9') {
      number = number * 10 + (character - '0');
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

}  // namespace

std::shared_ptr<History> History::GetConfig(int level, std::string_view configString, bool hasDDA) {
  const auto parts = SplitUtil::SplitViews(configString, SplitUtil::Level3);
  if (parts.size() != 4) return nullptr;
  const auto modeType = ParseInt(parts[0]);
  const auto levelType = ParseInt(parts[2]);
  const auto lines = SplitUtil::SplitViews(parts[3], SplitUtil::Level2);
  if (!modeType || !levelType || lines.empty()) return nullptr;

  auto history = std::make_shared<History>(*modeType, level, *levelType);
  for (const std::string_view line : lines) {
    if (!history->ReadLevelLine(line)) return nullptr;
  }
  if (hasDDA) {
    const int change = std::max(DDAManager::Instance().GetLevel(*modeType, *levelType, level),
                                -std::numeric_limits<int>::max());
    if (change < 0) history->FillBlanks(-change);
    if (change > 0) history->OpenNumbers(change);
    history->JudgeAllLines();
  }
  history->SortNum();
  return history;
}

bool History::ReadLevelLine(std::string_view text) {
  const auto fields = SplitUtil::SplitViews(text, SplitUtil::Level1);
  if (fields.size() != 4) return false;
  const auto x = ParseInt(fields[0]);
  const auto y = ParseInt(fields[1]);
  const auto direction = ParseInt(fields[2]);
  const auto tokens = ReadFormula(fields[3]);
  if (!x || !y || !direction || !IsLineStart({*x, *y}, *direction) || !tokens || tokens->empty())
    return false;

  const auto direct = static_cast<Direction>(*direction);
  std::vector<CellData*> cells;
  cells.reserve(tokens->size());
  Vec2Int pos{*x, *y};
  for (const Token& token : *tokens) {
    if (!IsOnGrid(pos)) return false;
    // At a crossing the line that came first has the say.
    CellData* cell = GetCell(pos);
    if (!cell) {
      cell = &AddCell(pos, token.type, token.value);
      if (cell->IsBlank()) AddTile(token.value, false);
    }
    cells.push_back(cell);
    pos = pos + GameExtensionMethod::GetForward(direct);
  }
  AddLine({*x, *y}, direct, std::move(cells));
  return true;
}

// No line loses its last blank.
void History::FillBlanks(int count) {
  const auto needsItsBlank = [this](const LineStateEntry& entry) {
    return m_LineDic[entry.id].GetWaitCount() < 2;
  };
  Candidates candidates;
  for (const Vec2Int pos : m_WaitNumList) {
    CellData* cell = GetCell(pos);
    if (std::ranges::none_of(cell->LineStateDic(), needsItsBlank)) candidates.Add(cell);
  }

  for (; count > 0; --count) {
    CellData* cell = candidates.Draw();
    if (!cell) break;
    std::erase(m_NumList, DrawTile(cell->Value(), &NumData::IsUseful));
    FixBlank(*cell);
    for (const LineStateEntry& entry : cell->LineStateDic()) {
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
    AddTile(cell->Value(), false);
    OpenBlank(*cell);
  }
}

}  // namespace sumweave
