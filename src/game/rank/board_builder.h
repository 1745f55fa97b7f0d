#pragma once

#include <memory>

#include "game/rank/rank_season_data.h"
#include "game/rank/rank_total_data.h"

// Fills new boards with rivals and the user, and numbers them. Seasons take some of their rivals from the
// all-time board; every other rival gets a newly reserved identity.
namespace sumweave::BoardBuilder {

std::shared_ptr<RankTotalData> CreateTotal();
// The week from Monday to Monday in which `nowTime` lies.
std::shared_ptr<RankSeasonData> CreateWeek(const RankTotalData& total, DateTime nowTime);
// The month that begins at `monthDate`, with the user at that battle level and experience.
std::shared_ptr<RankSeasonData> CreateMonth(const RankTotalData& total, DateTime monthDate, DateTime nowTime,
                                            int level, int exp);

}  // namespace sumweave::BoardBuilder
