#pragma once

#include <array>
#include <span>

#include "game/frame/language_key.h"

namespace sumweave {

enum class DailyTaskType {
  NoMistakeWin,    // win without a wrong put
  ClassicModeWin,  // win a main-mode level of one difficulty
  Win,             // win any level
  FormulaDone,     // solve equation lines
  BattleOver,      // play or win battles
  ChallengeWin,    // win a daily level
};

// One row of the table from which each day's tasks are drawn.
struct DailyTaskConfig {
  static constexpr int kTasksPerDay = 3;
  // The `TypeValue`s of `BattleOver`.
  static constexpr int kBattlePlayed = 1;
  static constexpr int kBattleWon = 2;
  using Indices = std::array<int, kTasksPerDay>;

  static std::span<const DailyTaskConfig> ConfigList();
  // Null for an unknown index.
  static const DailyTaskConfig* GetConfig(int index);
  // Rows of three different types. A player's first set is always the same gentle one.
  static Indices GetRandomList(bool isFirst);

  int Index;
  DailyTaskType Type;
  int TypeValue;  // for `ClassicModeWin` the difficulty, 1 to 4
  int TargetCount;
  LanguageKey Description;
  bool IsExpired;  // no longer drawn, but stored sets may hold it
};

}  // namespace sumweave
