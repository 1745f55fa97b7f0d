// The saved game: "mode;level;levelType;rangeX;rangeY;tiles;cells;lines;steps;mistakes", with
// a tile as "value_isHint", a cell as "x_y_type_value_tileID" and a line as "x_y_direction_cellCount".

#include <algorithm>
#include <array>
#include <charconv>

#include "common/split_util.h"
#include "puzzle/board/history.h"

namespace sumweave {
namespace {

// The order is that in which ToString writes the parts, and GetHistory uses these values as
// indexes. A new part goes before kPartCount and needs its place in both.
enum Part {
  kModeType,
  kLevel,
  kLevelType,
  kRangeX,
  kRangeY,
  kTiles,
  kCells,
  kLines,
  kSteps,
  kMistakeNum,
  kPartCount
};

// The game is saved after every move, so its numbers go straight into one text.
class Writer {
 public:
  Writer() { m_Text.reserve(kRoomForLargestBoard); }

  void WritePart(int number) { WriteItem(std::array{number}, SplitUtil::Level3); }

  // `fieldsOf` gives the numbers of an item as an array.
  void WritePart(const auto& items, char separator, auto fieldsOf) {
    // Every item ends with a separator, and the last one gives way to the part's own. An empty
    // list has none to drop: removing a character then would eat the end of the part before it.
    for (const auto& item : items) WriteItem(fieldsOf(item), separator);
    if (!items.empty()) m_Text.pop_back();
    m_Text += SplitUtil::Level3;
  }

  // Drops the separator after the last part, which would otherwise read as one more, empty part.
  // It moves the text out, so the writer is spent afterwards.
  std::string Finish() && {
    m_Text.pop_back();
    return std::move(m_Text);
  }

 private:
  static constexpr std::size_t kRoomForLargestBoard = 2048;

  template <std::size_t N>
  void WriteItem(const std::array<int, N>& fields, char separator) {
    // The longest int takes 11 characters, as sizeof also counts the closing null. With one more
    // for the separator, each field has 12, so to_chars cannot run out of room.
    constexpr std::size_t kLongestNumber = sizeof("-2147483648") - 1;
    std::array<char, (kLongestNumber + 1) * N> buffer;
    char* end = buffer.data();
    for (const int field : fields) {
      end = std::to_chars(end, end + kLongestNumber, field).ptr;
      *end++ = SplitUtil::Level1;
    }
    // The separator after the last field is replaced by the item's own, so the tile fields 5 and 0
    // become "5_0,".
    end[-1] = separator;
    m_Text.append(buffer.data(), end - buffer.data());
  }

  std::string m_Text;
};

// The type comes straight from the text and may be any number; one that matches no case is
// refused. Numbers and answers must be positive, just as a level string makes no cell for 0.
bool IsCellContent(int type, int value) {
  switch (static_cast<CellType>(type)) {
    case CellType::Num:
    case CellType::WaitNum: return value > 0;
    case CellType::Operator: return CellData::GetOperator(value) != '\0';
  }
  return false;
}

// Judges a copy of the line in which every blank shows its answer.
bool HoldsWithItsAnswers(const LineData& line) {
  // A line adds its ID to the cells it is made from, so judging the real ones would alter them.
  // The deque keeps the copies in place while it grows, as the line points to them.
  std::deque<CellData> solved;
  std::vector<CellData*> cells;
  for (const CellData* cell : line.CellList()) {
    cells.push_back(&solved.emplace_back(cell->Pos(), cell->Type(), cell->Value()));
    cells.back()->ClearNumData();
  }
  return LineData(line.ID(), line.Pos(), line.Direct(), std::move(cells)).State() == LineState::Vaild;
}

}  // namespace

std::string History::ToString() const {
  Writer writer;
  for (const int number : {m_ModeType, m_Level, m_LevelType, m_Range.x, m_Range.y}) writer.WritePart(number);
  // Tiles are written without their IDs, since reading them back in tray order numbers them the
  // same way.
  writer.WritePart(m_NumList, SplitUtil::Level2, [](const NumData* tile) {
    return std::array{tile->Value(), tile->IsHint() ? 1 : 0};
  });
  writer.WritePart(m_CellDic, SplitUtil::Level2, [](const CellData* cell) {
    return std::array{cell->Pos().x, cell->Pos().y, static_cast<int>(cell->Type()), cell->Value(),
                      cell->NowNum()    ? cell->NowNum()->ID()
                      : cell->HintNum() ? cell->HintNum()->ID()
                                        : 0};
  });
  writer.WritePart(m_LineDic, SplitUtil::Level2, [](const LineData& line) {
    return std::array{line.Pos().x, line.Pos().y, static_cast<int>(line.Direct()),
                      static_cast<int>(line.CellList().size())};
  });
  writer.WritePart(m_StepList, SplitUtil::Level1, [](const NumData* tile) { return std::array{tile->ID()}; });
  writer.WritePart(m_MistakeNum);
  return std::move(writer).Finish();
}

std::shared_ptr<History> History::GetHistory(std::string_view selfString) {
  // A game without moves has an empty steps part, which must still count towards the number of
  // parts.
  const auto parts = SplitUtil::SplitViews(selfString, SplitUtil::Level3, false);
  if (parts.size() != kPartCount) return nullptr;
  std::array<int, kPartCount> numbers{};
  for (const Part part : {kModeType, kLevel, kLevelType, kRangeX, kRangeY, kMistakeNum}) {
    const auto number = ParseInt(parts[part]);
    if (!number) return nullptr;
    numbers[part] = *number;
  }

  auto history = std::make_shared<History>(numbers[kModeType], numbers[kLevel], numbers[kLevelType]);
  // Each cell that is read stretches the range, so a stored range that is too small does no harm.
  history->m_Range = {std::max(numbers[kRangeX], 0), std::max(numbers[kRangeY], 0)};
  history->m_MistakeNum = numbers[kMistakeNum];
  const auto readAll = [&](Part part, char separator, bool (History::*read)(std::string_view)) {
    return std::ranges::all_of(SplitUtil::SplitViews(parts[part], separator),
                               std::bind_front(read, history.get()));
  };
  // The order matters: cells name tiles by ID, lines need their cells, and a step counts only if
  // its tile already lies on a cell. The first failure stops the reading.
  const bool isSound =
      IsOnGrid(history->m_Range) && readAll(kTiles, SplitUtil::Level2, &History::ReadSavedTile) &&
      readAll(kCells, SplitUtil::Level2, &History::ReadSavedCell) &&
      readAll(kLines, SplitUtil::Level2, &History::ReadSavedLine) &&
      readAll(kSteps, SplitUtil::Level1, &History::ReadSavedStep) && !history->m_LineDic.empty();
  // A board that cannot be won would be resumed for ever, since a restart keeps its numbers.
  return isSound && history->CanBeWon() ? history : nullptr;
}

bool History::CanBeWon() const {
  return TrayMatchesBlanks() && std::ranges::all_of(m_LineDic, HoldsWithItsAnswers);
}

bool History::ReadSavedTile(std::string_view text) {
  const auto fields = SplitUtil::SplitVector<2>(text);
  if (!fields) return false;
  const auto [value, hintFlag] = *fields;
  AddTile(value, hintFlag != 0);
  return true;
}

bool History::ReadSavedCell(std::string_view text) {
  const auto fields = SplitUtil::SplitVector<5>(text);
  if (!fields) return false;
  const auto [x, y, type, value, tileID] = *fields;
  // A second cell at the same position is refused, as AddCell relies on the position being free.
  if (!IsOnGrid({x, y}) || GetCell({x, y}) || !IsCellContent(type, value)) return false;

  CellData& cell = AddCell({x, y}, static_cast<CellType>(type), value);
  NumData* tile = CellData::GetNumData(m_NumList, tileID);
  // A given number that names the hinted tile of its value was fixed by it.
  if (tile && cell.Type() == CellType::Num && tile->IsHint() && tile->Value() == value) cell.SetHintNum(tile);
  // An ID that names no tile leaves a blank empty instead of failing the whole game.
  if (!tile || !cell.IsBlank()) return true;
  // Two blanks that name the same tile end here, because the first has already taken it.
  if (!tile->IsUseful()) return false;
  cell.PutNumData(tile);
  return true;
}

bool History::ReadSavedLine(std::string_view text) {
  const auto fields = SplitUtil::SplitVector<4>(text);
  if (!fields) return false;
  const auto [x, y, direction, count] = *fields;
  if (!IsLineStart({x, y}, direction) || !GetCell({x, y}) || count < 1) return false;

  const auto direct = static_cast<Direction>(direction);
  std::vector<CellData*> cells;
  Vec2Int pos{x, y};
  // Stopping at the grid's edge bounds the loop even for a huge count. Positions without a cell
  // are skipped, so the line may hold fewer cells than the count says.
  for (int i = 0; i < count && IsOnGrid(pos); ++i) {
    if (CellData* cell = GetCell(pos)) cells.push_back(cell);
    pos = pos + GameExtensionMethod::GetForward(direct);
  }
  AddLine({x, y}, direct, std::move(cells));
  return true;
}

// A step whose tile is not on the board would be one that undo can never get past.
bool History::ReadSavedStep(std::string_view text) {
  const auto id = ParseInt(text);
  if (!id) return false;
  NumData* tile = CellData::GetNumData(m_NumList, *id);
  // A step that names no placed tile, or repeats one, is dropped; only text that is no number
  // fails the game.
  if (tile && tile->NowCell() && std::ranges::count(m_StepList, tile) == 0) m_StepList.push_back(tile);
  return true;
}

bool History::TrayMatchesBlanks() const {
  std::vector<int> tiles;
  for (const NumData* tile : m_NumList) {
    // The cell a hint fixed is no longer a blank, so its tile is left out too. Tiles on the board
    // count like those in the tray.
    if (!tile->IsHint()) tiles.push_back(tile->Value());
  }
  std::vector<int> answers;
  for (const Vec2Int pos : m_WaitNumList) answers.push_back(GetCell(pos)->Value());
  // Sorting makes order irrelevant but keeps duplicates: 5, 3, 3 matches 3, 5, 3, while 3, 5 does
  // not.
  std::ranges::sort(tiles);
  std::ranges::sort(answers);
  return tiles == answers;
}

}  // namespace sumweave
