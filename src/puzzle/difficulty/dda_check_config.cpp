/*
 * Each remote text is parsed in full before its settings change, so a bad one leaves the earlier
 * values in force and does not hold back the other two. The level queries share StartLevel, which
 * yields nothing while the switch is off or the mode has no row. The remaining queries read the
 * factors and bounds directly.
 */
#include "puzzle/difficulty/dda_check_config.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "common/split_util.h"

namespace sumweave {

void DDACheckConfig::UpdateConfig(std::string_view enableConfig, std::string_view intervalConfig,
                                  std::string_view checkConfig) {
  UpdateSwitch(enableConfig);
  UpdateWindow(intervalConfig);
  UpdateFactors(checkConfig);
}

bool DDACheckConfig::IsUnlocked(int modeType, int levelID) const {
  const auto start = StartLevel(modeType);
  // With a start of 20, level 21 is the first to be adjusted, though winning level 20 may already
  // move the difficulty.
  return start && levelID > *start;
}

bool DDACheckConfig::IsDDALevel(int modeType, int levelID) const {
  const auto start = StartLevel(modeType);
  if (!start || levelID < *start) return false;
  const std::int64_t levelsSince = std::int64_t{levelID} - *start;
  // Start 20 and interval 3 give 20, 23, 26; an interval of 0 leaves just the start level and
  // avoids a division by zero.
  return IntervalLevel == 0 ? levelsSince == 0 : levelsSince % IntervalLevel == 0;
}

int DDACheckConfig::GetLevel(float defaultTime, float cellTime) const {
  const auto [fast, slow] = CheckTimes;
  // With a reference of 4 seconds and the default factors, under 2.8 gives 1 and 5.2 or more gives
  // -1.
  if (cellTime < fast * defaultTime) return 1;
  return cellTime >= slow * defaultTime ? -1 : 0;
}

bool DDACheckConfig::IsLimitLevel(int ddaLevel, int changeValue) const {
  // Widened so that the sum cannot overflow.
  const std::int64_t level = std::int64_t{ddaLevel} + changeValue;
  return level < MinLevel || level > MaxLevel;
}

void DDACheckConfig::UpdateSwitch(std::string_view text) {
  const auto parts = SplitUtil::SplitViews(text, SplitUtil::Level3);
  const auto switchValue = parts.size() >= 2 ? ParseInt(parts.front()) : std::nullopt;
  if (!switchValue) return;
  std::vector<Row> rows;
  for (const std::string_view part : std::span(parts).subspan(1)) {
    const auto numbers = SplitUtil::SplitInts(part, SplitChar::Level2);
    if (!numbers || numbers->size() != 2) return;
    rows.push_back({numbers->front(), numbers->back()});
  }
  IsEnable = *switchValue > 0;
  ConfigList = std::move(rows);
}

void DDACheckConfig::UpdateWindow(std::string_view text) {
  // This order must match the order of the numbers in the text.
  const std::array settings{&IntervalLevel, &CheckCount, &RemainCount, &MinLevel, &MaxLevel};
  const auto numbers = SplitUtil::SplitInts(text, SplitChar::Level2);
  if (!numbers || numbers->size() != settings.size()) return;
  for (std::size_t i = 0; i < settings.size(); ++i) *settings[i] = (*numbers)[i];
}

void DDACheckConfig::UpdateFactors(std::string_view text) {
  const auto parts = SplitUtil::SplitViews(text, SplitUtil::Level2);
  if (parts.size() != CheckTimes.size()) return;
  const auto fast = ParseFloat(parts.front());
  const auto slow = ParseFloat(parts.back());
  if (fast && slow) CheckTimes = {*fast, *slow};
}

std::optional<int> DDACheckConfig::StartLevel(int modeType) const {
  const auto row = std::ranges::find(ConfigList, modeType, &Row::ModeType);
  if (!IsEnable || row == ConfigList.end()) return std::nullopt;
  return row->LevelID;
}

}  // namespace sumweave
