/*
 * Holds the tables that say how rivals start, aim and gain, one band of places per row, and draws
 * random values from them. A caller finds the band with GetConfig and then asks it for a start and
 * a target, or for a gain ratio. Nothing drawn is remembered, so a second call for the same place
 * gives other numbers and the caller has to keep the first.
 */
#include "game/rank/rank_config.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/engine.h"
#include "game/rank/rank_manager.h"

namespace sumweave {
namespace {

// clang-format off
constexpr auto kHatBands = std::to_array<RankConfig_DoctorHat>({
    {0, 1, 1, 27, 30, 1.5f, 2.5f, 0.8f, 3450, 3500},
    {1, 2, 2, 25, 29, 1.5f, 2, 0.8f, 3400, 3450},
    {2, 3, 3, 23, 27, 1.5f, 2, 0.8f, 3350, 3400},
    {3, 4, 5, 21, 25, 1, 2, 0.7f, 3300, 3350},
    {4, 6, 10, 19, 23, 1, 2, 0.7f, 3250, 3300},
    {5, 11, 20, 17, 21, 1, 2, 0.5f, 3200, 3250},
    {6, 21, 30, 15, 19, 1, 2, 0.5f, 3150, 3200},
    {7, 31, 40, 13, 17, 1, 1.5f, 0.5f, 3100, 3150},
    {8, 41, 50, 11, 15, 1, 1.5f, 0.3f, 3050, 3100},
    {9, 51, 60, 9, 13, 1, 1.5f, 0.3f, 3000, 3050},
    {10, 61, 70, 7, 11, 0, 1.5f, 0.3f, 2950, 3000},
    {11, 71, 80, 5, 9, 0, 1.5f, 0.1f, 2900, 2950},
    {12, 81, 90, 3, 7, 0, 1.5f, 0.1f, 2850, 2900},
    {13, 91, 100, 1, 5, 0, 1.5f, 0.1f, 2800, 2850},
});

// The columns follow the order of the struct's fields. In the first row, place 1 starts between
// levels 68 and 80 and aims at 86 to 89.
constexpr auto kBattleBands = std::to_array<RankConfig_Battle>({
    {0, 1, 1, 68, 80, 86, 90, 0.8f, 2, 0.8f},
    {1, 2, 2, 64, 70, 81, 85, 0.8f, 1.7f, 0.8f},
    {2, 3, 3, 58, 65, 76, 80, 0.8f, 1.7f, 0.8f},
    {3, 4, 5, 54, 60, 71, 75, 0.6f, 1.5f, 0.7f},
    {4, 6, 10, 48, 55, 66, 70, 0.6f, 1.5f, 0.7f},
    {5, 11, 20, 44, 50, 61, 65, 0.6f, 1.2f, 0.5f},
    {6, 21, 30, 38, 45, 56, 60, 0.6f, 1.2f, 0.5f},
    {7, 31, 40, 34, 40, 51, 55, 0.5f, 1, 0.5f},
    {8, 41, 50, 28, 35, 46, 50, 0.5f, 1, 0.3f},
    {9, 51, 60, 24, 30, 41, 45, 0.5f, 1, 0.3f},
    {10, 61, 70, 18, 25, 36, 40, 0.3f, 0.5f, 0.3f},
    {11, 71, 80, 14, 20, 31, 35, 0.3f, 0.5f, 0.1f},
    {12, 81, 90, 8, 15, 26, 30, 0.3f, 0.5f, 0.1f},
    {13, 91, 100, 1, 10, 21, 25, 0.3f, 0.5f, 0.1f},
});
// clang-format on

// A hat rival aims at this many times its band's starting score.
constexpr int kHatTargetFactor = 6;

template <class Band, size_t Count>
const Band& FindBand(const std::array<Band, Count>& bands, int rank) {
  // The bands join without gaps from 1 to 100, so a place in that range matches exactly one.
  const auto band = std::ranges::find_if(
      bands, [rank](const Band& each) { return rank >= each.MinRank && rank <= each.MaxRank; });
  return band != bands.end() ? *band : bands.back();
}

float GetOneSize(const auto& band, int minInit, int maxInit) {
  // Hat places 4 and 5 share the scores 21 to 25, so each gets a slice of (25 - 21) / 2 = 2. The
  // cast keeps the fraction that an integer division would drop.
  return static_cast<float>(maxInit - minInit) / static_cast<float>(band.MaxRank - band.MinRank + 1);
}

int DrawStart(const auto& band, int rank, int minInit) {
  // Each place draws within its own slice. For hats, place 4 draws from 21 to 23 and place 5 from
  // 23 to 25, so the later place of a band starts higher; the order on the board comes from its
  // numbering, not from this draw.
  const float oneSize = band.OneSize();
  const float start = Rng().Range(0.0f, oneSize) + oneSize * static_cast<float>(rank - band.MinRank) +
                      static_cast<float>(minInit);
  // Halves go to the even neighbour.
  return static_cast<int>(std::nearbyint(start));
}

}  // namespace

// The span and the references from GetConfig point into a constant table, so they stay valid for
// the whole run.
std::span<const RankConfig_DoctorHat> RankConfig_DoctorHat::ConfigList() { return kHatBands; }

const RankConfig_DoctorHat& RankConfig_DoctorHat::GetConfig(int rank) { return FindBand(kHatBands, rank); }

float RankConfig_DoctorHat::OneSize() const { return GetOneSize(*this, MinInitScore, MaxInitScore); }

RankInitData RankConfig_DoctorHat::GetInitData(int rank, bool isEarly) const {
  const int score = isEarly ? 0 : DrawStart(*this, rank, MinInitScore);
  // The + 1 makes the upper end reachable: place 1 aims at 27 * 6 = 162 up to 30 * 6 = 180. The
  // target is drawn even when the score is 0.
  const int target = Rng().Range(MinInitScore * kHatTargetFactor, MaxInitScore * kHatTargetFactor + 1);
  RankManager::ShowLog("DoctorHat, Rank_{}, InitScore_{}, HighestScore_{}", rank, score, target);
  return {score, target};
}

float RankConfig_DoctorHat::GetBaseScoreRatio() const {
  // Drawn anew at each call, so one rival's gains vary.
  return Rng().Range(BaseScoreMinRatio, BaseScoreMaxRatio);
}

int RankConfig_DoctorHat::GetTotalInitData() const {
  // Both ends can be drawn; place 1 gets 3450 to 3500.
  return Rng().Range(MinTotalInitScore, MaxTotalInitScore + 1);
}

std::span<const RankConfig_Battle> RankConfig_Battle::ConfigList() { return kBattleBands; }

const RankConfig_Battle& RankConfig_Battle::GetConfig(int rank) { return FindBand(kBattleBands, rank); }

void RankConfig_Battle::DebugConfig() {
  for (const RankConfig_Battle& band : kBattleBands) RankManager::ShowLog("RankBattle {}", band.OneSize());
}

float RankConfig_Battle::OneSize() const { return GetOneSize(*this, MinInitLevel, MaxInitLevel); }

RankInitData RankConfig_Battle::GetInitData(int rank, bool isEarly) const {
  // Battle levels begin at 1, so an early board starts there and not at 0.
  const int level = isEarly ? 1 : DrawStart(*this, rank, MinInitLevel);
  // Without a + 1 the upper end is left out: 86 to 90 gives at most 89.
  const int target = Rng().Range(MinHighestLevel, MaxHighestLevel);
  RankManager::ShowLog("Battle, Rank_{}, InitScore_{}, HighestScore_{}", rank, level, target);
  return {level, target};
}

float RankConfig_Battle::GetBaseExpRatio() const { return Rng().Range(BaseExpMinRatio, BaseExpMaxRatio); }

}  // namespace sumweave
