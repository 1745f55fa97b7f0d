/*
 * Holds the bounds on the stored difficulty for each mode and level type, starting from built-in
 * rows. A remote text builds a second table, which replaces the first only when every group reads
 * well. Callers look up a row with GetConfig and let it bound the difficulty.
 */
#include "puzzle/difficulty/dda_limit_config.h"

#include <algorithm>

#include "common/saturating.h"
#include "common/split_util.h"

namespace sumweave {
namespace {

using namespace GameConst;

constexpr int kLastLevelWithoutBonus = 50;

constexpr std::array<DDALimitConfig::Row, 8> kDefaultRows{{
    {RelaxModeType, EasyLevelType, -1, 1, 0},
    {RelaxModeType, MediumLevelType, -2, 2, 0},
    {RelaxModeType, HardLevelType, -3, 3, 1},
    {RelaxModeType, ExpertLevelType, -4, 4, 1},
    {ExpertModeType, MediumLevelType, -2, 2, 0},
    {ExpertModeType, HardLevelType, -2, 2, 0},
    {ExpertModeType, HardLevelType1, -3, 3, 1},
    {ExpertModeType, ExpertLevelType, -4, 4, 1},
}};

}  // namespace

// Remote bounds may be the wrong way round, which std::clamp does not allow.
int DDALimitConfig::Row::GetLimitLevel(int ddaLevel, int level) const {
  const int limited = ddaLevel < Lower ? Lower : std::min(ddaLevel, Upper);
  // With the bounds -3 and 3 and an extra of 1, a difficulty of 5 gives 3 at level 50 and 4 at
  // level 51, so the extra may pass Upper.
  return level > kLastLevelWithoutBonus ? SaturatingAdd(limited, MoreLevel) : limited;
}

DDALimitConfig::DDALimitConfig() : ConfigList(kDefaultRows.begin(), kDefaultRows.end()) {}

void DDALimitConfig::UpdateConfig(std::string_view configString) {
  std::vector<Row> rows;
  for (const std::string_view group : SplitUtil::SplitViews(configString, SplitUtil::Level3)) {
    const auto parts = SplitUtil::SplitViews(group, SplitUtil::Level2);
    const auto modeType = parts.empty() ? std::nullopt : ParseInt(parts.front());
    if (!modeType) return;
    const auto mode = std::ranges::find(LimitTypeDic, *modeType, &ModeTypes::modeType);
    // Only a known mode with exactly four parts after it goes on, which keeps parts[1 + i] in
    // range.
    if (mode == LimitTypeDic.end() || parts.size() != 1 + mode->levelTypes.size()) return;
    for (std::size_t i = 0; i < mode->levelTypes.size(); ++i) {
      const auto limits = SplitUtil::SplitVector<3>(parts[1 + i]);
      if (!limits) return;
      const auto [lower, upper, moreLevel] = *limits;
      rows.push_back({*modeType, mode->levelTypes[i], lower, upper, moreLevel});
    }
  }
  // The whole table is swapped, so a mode that the text leaves out has no rows afterwards.
  if (!rows.empty()) ConfigList = std::move(rows);
}

std::optional<DDALimitConfig::Row> DDALimitConfig::GetConfig(int modeType, int levelType) const {
  const auto row =
      std::ranges::find_if(ConfigList, [&](const Row& each) { return each.IsSameType(modeType, levelType); });
  return row == ConfigList.end() ? std::nullopt : std::optional(*row);
}

}  // namespace sumweave
