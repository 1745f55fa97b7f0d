/*
 * Draws whether the player is meant to win, from a chance that depends on battle level and win
 * streak. The level picks a row, the streak picks a rate in it, and a random number is held
 * against that rate. The rows start as a built-in table and can be replaced as a whole from text.
 * Lookups by id and by level read the rows in force, while ConfigList keeps giving the built-in
 * ones.
 */
#include "game/battle/win_rate_config.h"

#include <algorithm>
#include <vector>

#include "common/singleton.h"
#include "common/split_util.h"
#include "engine/core/engine.h"
#include "game/battle/battle_manager.h"

namespace sumweave {
namespace {

constexpr auto kWinRates = std::to_array<WinRateConfig>({
    {0, 1, 10, {1, 1, 1, 1, 1, 1, 0.9f, 0.8f, 0.7f, 0.5f, 0.3f}},
    {1, 11, 20, {1, 1, 1, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.2f, 0.1f}},
    {2, 21, 30, {1, 1, 1, 0.9f, 0.8f, 0.7f, 0.6f, 0.3f, 0.2f, 0.1f, 0}},
    {3, 31, 40, {1, 1, 1, 0.9f, 0.7f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0}},
    {4, 41, 50, {1, 1, 1, 0.8f, 0.6f, 0.4f, 0.3f, 0.2f, 0.1f, 0, 0}},
    {5, 51, 60, {1, 1, 0.9f, 0.8f, 0.7f, 0.6f, 0.3f, 0.1f, 0, 0, 0}},
    {6, 61, 70, {1, 1, 0.9f, 0.7f, 0.5f, 0.4f, 0.2f, 0.1f, 0, 0, 0}},
    {7, 71, 80, {1, 1, 0.8f, 0.6f, 0.4f, 0.3f, 0.2f, 0.1f, 0, 0, 0}},
    {8, 81, 90, {1, 0.9f, 0.7f, 0.5f, 0.4f, 0.2f, 0.1f, 0, 0, 0, 0}},
    {9, 91, 100, {1, 0.8f, 0.6f, 0.4f, 0.3f, 0.2f, 0.1f, 0, 0, 0, 0}},
});

// The rows in force; never empty.
struct WinRateTable : Singleton<WinRateTable> {
  std::vector<WinRateConfig> rows{kWinRates.begin(), kWinRates.end()};
};

// Wants exactly 13 fields, two levels and eleven rates, and gives nothing if the count differs or
// a field does not parse.
std::optional<WinRateConfig> ReadRow(int id, std::string_view line) {
  constexpr size_t kFirstRateField = 2;
  WinRateConfig row{.ID = id};
  const auto fields = SplitUtil::SplitViews(line, SplitUtil::Level2);
  if (fields.size() != kFirstRateField + row.RateDic.size()) return std::nullopt;
  const auto minLevel = ParseInt(fields[0]);
  const auto maxLevel = ParseInt(fields[1]);
  if (!minLevel || !maxLevel) return std::nullopt;
  row.MinLevel = *minLevel;
  row.MaxLevel = *maxLevel;
  for (size_t streak = 0; streak < row.RateDic.size(); ++streak) {
    const auto rate = ParseFloat(fields[kFirstRateField + streak]);
    if (!rate) return std::nullopt;
    row.RateDic[streak] = *rate;
  }
  return row;
}

}  // namespace

std::span<const WinRateConfig> WinRateConfig::ConfigList() { return kWinRates; }

std::optional<WinRateConfig> WinRateConfig::GetConfig(int id) {
  const auto& rows = WinRateTable::Instance().rows;
  return id >= 0 && id < std::ssize(rows) ? std::optional(rows[id]) : std::nullopt;
}

WinRateConfig WinRateConfig::GetLevelConfig(int level) {
  const auto& rows = WinRateTable::Instance().rows;
  // The first row whose MaxLevel reaches the level wins, so rows must ascend; MinLevel plays no
  // part. Level 35 passes 10, 20 and 30 and stops at 40, while level 120 gets the last row.
  const auto row =
      std::ranges::find_if(rows, [level](const WinRateConfig& each) { return level <= each.MaxLevel; });
  return row != rows.end() ? *row : rows.back();
}

bool WinRateConfig::GetResult(int level, int winStreakLevel) {
  const float rate = GetLevelConfig(level).GetRate(winStreakLevel);
  const float draw = Rng().Range(0.0f, 1.0f);
  // A rate of 0.7 wins on a draw of 0.7 or less.
  const bool isWin = rate >= draw;
  BattleManager::ShowLog("Create, Level-{}, WinStreak-{}, WinRate-{}, RandomValue-{}, IsWin-{}.", level,
                         winStreakLevel, rate, draw, isWin);
  return isWin;
}

void WinRateConfig::UpdateWinRateConfig(std::string_view configStr) {
  const auto lines = SplitUtil::SplitViews(configStr, '\n');
  std::vector<WinRateConfig> rows;
  for (size_t i = 1; i < lines.size(); ++i) {
    const auto row = ReadRow(static_cast<int>(rows.size()), lines[i]);
    if (!row) return;
    rows.push_back(*row);
  }
  // A lone header keeps the old rows, because GetLevelConfig needs a last row to fall back on.
  if (!rows.empty()) WinRateTable::Instance().rows = std::move(rows);
}

float WinRateConfig::GetRate(int winStreakLevel) const {
  return RateDic[std::clamp(winStreakLevel, 0, kMaxStreak)];
}

std::string WinRateConfig::ToString() const {
  return SplitUtil::JoinFields(SplitChar::Level2, ID, MinLevel, MaxLevel,
                               SplitUtil::Join(RateDic, SplitChar::Level1));
}

}  // namespace sumweave
