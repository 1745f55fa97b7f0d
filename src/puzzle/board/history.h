#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/board/cell_data.h"
#include "puzzle/board/line_data.h"
#include "puzzle/board/num_data.h"

namespace sumweave {

struct PutOutcome {
  LineChanges changes;
  // Wrong if the move broke any line, even when it completed another.
  PutResult result = PutResult::None;
};

struct TakeDownOutcome {
  LineChanges changes;
  NumData* numData = nullptr;  // the tile that came off
};

// One move of a hint, already made, for the board view to replay.
struct HintStepData {
  CellData* Cell = nullptr;
  NumData* Num = nullptr;
  bool IsUp = false;  // onto the board, rather than back to the tray
  LineChanges ChangeLineDic;
  PutResult Result = PutResult::None;
};

// How many tiles are where they belong, and how many are not.
struct GoalProgress {
  int finishNum = 0;
  int remainNum = 0;
};

// One cell of a line of a level string.
struct LevelToken {
  CellType type;
  int value;
};

// One line of a level string: where it starts, its direction, and its cells.
struct LevelLine {
  Vec2Int pos;
  Direction direct;
  std::vector<LevelToken> tokens;
};

// A board and the state of play on it. Its cells, tiles and lines stay at their addresses as long as it
// lives.
class History {
 public:
  // An empty board.
  History(int modeType, int level, int levelType)
      : m_ModeType(modeType), m_Level(level), m_LevelType(levelType) {}
  History(const History&) = delete;
  History& operator=(const History&) = delete;

  // A fresh board from a level string, made easier or harder for this player with `hasDDA`.
  // Null when the string or any of its lines is malformed.
  static std::shared_ptr<History> GetConfig(int level, std::string_view configString, bool hasDDA);
  // Every blank has its tile in the tray, and every line holds once each blank shows its answer.
  bool CanBeWon() const;
  // Whether `GetConfig` would read the string, at a fraction of the cost.
  static bool IsLevelString(std::string_view configString);
  // The board that `ToString` wrote; null when the text is damaged.
  static std::shared_ptr<History> GetHistory(std::string_view selfString);
  // The saved game.
  std::string ToString() const;

  int ModeType() const { return m_ModeType; }
  int Level() const { return m_Level; }
  int LevelType() const { return m_LevelType; }
  // The largest x and y of any cell.
  Vec2Int Range() const { return m_Range; }
  // Every tile in tray order, also those that are placed.
  std::span<NumData* const> NumList() const { return m_NumList; }
  // Every cell, in the order they were made.
  std::span<CellData* const> CellDic() const { return m_CellDic; }
  // Every line, indexed by its ID.
  std::span<const LineData> LineDic() const { return m_LineDic; }
  // The undo stack: the placed tiles, oldest first.
  std::span<NumData* const> StepList() const { return m_StepList; }
  // Where the blanks are, in the order they became blanks.
  std::span<const Vec2Int> WaitNumList() const { return m_WaitNumList; }

  // The cell at a position, or null.
  CellData* GetCell(Vec2Int pos) const;
  bool HasDown(Vec2Int pos) const { return GetCell({pos.x, pos.y - 1}) != nullptr; }

  // Puts a free tile on a blank, in place of any that lay there. Anything else changes nothing.
  PutOutcome NumTakeUp(CellData* cellData, NumData* numData);
  // Takes the tile off a blank, if it has one.
  TakeDownOutcome NumTakeDown(CellData* cellData);
  // Judges the lines through a cell again.
  PutOutcome GetChangeLineList(const CellData& cellData);
  // The cell that an undo would clear, or null.
  CellData* GetLastStep() const;

  // Free tiles first, in ascending order, then the others as they stand.
  void SortNum();
  void ShuffleNum();

  // Fixes one blank with its answer and returns the moves that took; none when no blank qualifies.
  std::vector<HintStepData> Hint();
  // Draws the blank where a hint helps most, or null.
  CellData* GetHintCell() const;
  // Whether there is such a blank. It draws no random number.
  bool CanHint() const;

  // Empties the board and forgets steps, hints and mistakes. It fails, changing nothing, for a restored
  // game that used a hint: the saved game does not keep the link between that tile and its cell.
  bool Restart();

  bool IsSuccess() const;
  // The number of valid lines.
  int GetDoneNum() const;
  // Whether any tile has left the tray.
  bool HasUsedNum() const;
  GoalProgress GetFinishGoalNum() const;

  int GetMistakeNum() const { return m_MistakeNum; }
  void UpdateMistakeNum(int mistakeNum) { m_MistakeNum = mistakeNum; }
  void MakeMistake();

  static bool IsOnGrid(Vec2Int pos);
  // The first position and direction with which both text forms begin a line.
  static bool IsLineStart(Vec2Int pos, int direction);

 private:
  // Far beyond any board that fits a screen, and far below where a position could overflow.
  static constexpr int kMaxCoordinate = 1000;

  CellData& AddCell(Vec2Int pos, CellType type, int value);
  void AddTile(int value, bool isHint);
  void AddLine(Vec2Int pos, Direction direct, std::vector<CellData*> cells);
  void FixBlank(CellData& cell);
  void OpenBlank(CellData& cell);
  void JudgeAllLines();
  void RenumberTiles();
  // One of the tiles of that value that qualify, at random; null when there is none.
  NumData* DrawTile(int value, const std::function<bool(const NumData&)>& qualifies) const;

  void AddLevelLine(const LevelLine& line);
  void FillBlanks(int count);
  void OpenNumbers(int count);

  bool ReadSavedTile(std::string_view text);
  bool ReadSavedCell(std::string_view text);
  bool ReadSavedLine(std::string_view text);
  bool ReadSavedStep(std::string_view text);
  bool TrayMatchesBlanks() const;

  int m_ModeType;
  int m_Level;
  int m_LevelType;
  Vec2Int m_Range;
  int m_MistakeNum = 0;

  std::deque<CellData> m_Cells;
  std::deque<NumData> m_Tiles;
  std::map<Vec2Int, CellData*> m_CellAt;

  std::vector<NumData*> m_NumList;
  std::vector<CellData*> m_CellDic;
  std::vector<LineData> m_LineDic;
  std::vector<NumData*> m_StepList;
  std::vector<Vec2Int> m_WaitNumList;
};

}  // namespace sumweave
