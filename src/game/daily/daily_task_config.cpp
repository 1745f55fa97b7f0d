/*
 * Holds the table of daily tasks and draws a day's set from it. A draw first picks three types and
 * then one row of each, leaving out expired rows. Stored sets refer to rows by index, so expired
 * ones can still be looked up.
 */
#include "game/daily/daily_task_config.h"

#include <vector>

#include "engine/core/engine.h"

namespace sumweave {
namespace {

using enum DailyTaskType;

// A row's position must equal its Index, because GetConfig uses the index as a position. Removing
// or moving a row would change the meaning of stored sets.
constexpr auto kRows = std::to_array<DailyTaskConfig>({
    {0, NoMistakeWin, 0, 6, LanguageKey::k_daily_task_1, false},
    {1, ClassicModeWin, 1, 8, LanguageKey::k_daily_task_7, true},
    {2, ClassicModeWin, 2, 6, LanguageKey::k_daily_task_8, true},
    {3, ClassicModeWin, 3, 4, LanguageKey::k_daily_task_9, true},
    {4, ClassicModeWin, 4, 2, LanguageKey::k_daily_task_10, true},
    {5, Win, 0, 10, LanguageKey::k_daily_task_6, true},
    {6, FormulaDone, 0, 100, LanguageKey::k_daily_task_5, true},
    {7, Win, 0, 15, LanguageKey::k_daily_task_6, true},
    {8, FormulaDone, 0, 150, LanguageKey::k_daily_task_5, true},
    {9, BattleOver, 1, 6, LanguageKey::k_daily_task_3, true},
    {10, BattleOver, 2, 4, LanguageKey::k_daily_task_4, true},
    {11, ClassicModeWin, 1, 6, LanguageKey::k_daily_task_7, false},
    {12, ClassicModeWin, 2, 4, LanguageKey::k_daily_task_8, false},
    {13, ClassicModeWin, 3, 2, LanguageKey::k_daily_task_9, false},
    {14, ClassicModeWin, 4, 1, LanguageKey::k_daily_task_10, false},
    {15, Win, 0, 13, LanguageKey::k_daily_task_6, false},
    {16, FormulaDone, 0, 130, LanguageKey::k_daily_task_5, false},
    {17, BattleOver, 1, 5, LanguageKey::k_daily_task_3, false},
    {18, BattleOver, 2, 3, LanguageKey::k_daily_task_4, false},
});

// Each type listed here needs at least one row that is not expired, or DrawRow would pick from an
// empty list.
constexpr std::array kTypeList{NoMistakeWin, ClassicModeWin, Win, FormulaDone, BattleOver};
constexpr DailyTaskConfig::Indices kFirstSet{0, 16, 15};

int DrawRow(DailyTaskType type) {
  std::vector<int> indices;
  for (const DailyTaskConfig& row : kRows) {
    if (row.Type == type && !row.IsExpired) indices.push_back(row.Index);
  }
  return Rng().Pick(indices);
}

}  // namespace

std::span<const DailyTaskConfig> DailyTaskConfig::ConfigList() { return kRows; }

const DailyTaskConfig* DailyTaskConfig::GetConfig(int index) {
  return index >= 0 && index < std::ssize(kRows) ? &kRows[index] : nullptr;
}

DailyTaskConfig::Indices DailyTaskConfig::GetRandomList(bool isFirst) {
  if (isFirst) return kFirstSet;
  std::vector types(kTypeList.begin(), kTypeList.end());
  Indices indices;
  // Take removes the drawn type from the list, so no type comes twice. ClassicModeWin then leads
  // to one of rows 11 to 14.
  for (int& index : indices) index = DrawRow(Rng().Take(types));
  return indices;
}

}  // namespace sumweave
