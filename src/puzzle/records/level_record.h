#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace sumweave {

class History;

// Stored by value.
enum class LevelState { None, Failure, Success };

// The item ids under which props are counted and reported.
namespace ItemId {
inline constexpr int kUndo = 0;
inline constexpr int kHint = 1;
inline constexpr int kSort = 2;
}  // namespace ItemId

// One game that was started: which level, how it ended, how long it took and which props it needed.
class LevelRecord {
 public:
  LevelRecord() = default;
  // The record of a game that is about to start.
  LevelRecord(const History& history, int playTimes);
  LevelRecord(int modeType, int levelType, int level, LevelState levelState, int useTime, int playTimes,
              int useUndoNum, int useSortNum, int useHintNum);
  virtual ~LevelRecord() = default;

  static std::shared_ptr<LevelRecord> CreateRecord(const History& history, int playTimes);
  // The record that `ToString` wrote, or null.
  static std::shared_ptr<LevelRecord> GetRecord(std::string_view selfString);

  virtual std::string ToString() const;
  // Back to a game in which nothing has happened yet.
  virtual void ClearData();
  void GameRestart(int playTimes);

  void SetState(LevelState state) { State = state; }
  void UpdateTime(int seconds) { UseTime = seconds; }
  // Counts one use of the prop with that `ItemId`.
  void UseItem(int itemId);

  int ModeType = 0;
  int LevelType = 0;
  int Level = 0;
  LevelState State = LevelState::None;  // `None` while in progress
  int UseTime = 0;                      // whole seconds
  int PlayTimes = 0;                    // the player's count of started games, this one included
  int UseUndoNum = 0;
  int UseSortNum = 0;
  int UseHintNum = 0;

 protected:
  // The eight fields with which the text of every kind of record begins.
  static constexpr std::size_t kCommonFieldCount = 8;
  std::string WriteCommonFields() const;
  bool ReadCommonFields(std::span<const std::string_view> fields);
};

}  // namespace sumweave
