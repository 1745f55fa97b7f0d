#include "levelgen/recipe.h"

#include <algorithm>
#include <array>

#include "puzzle/game_const.h"

namespace sumweave::levelgen {
namespace {

using namespace GameConst;

constexpr int kMainLevelCount = 999;
constexpr int kDailyBandLength = 1000;
constexpr int kBattleLevelsPerSize = 60;
// The main modes reach their full size by this level.
constexpr int kWarmUpLevels = 120;

// clang-format off
//                               largest  largest  times  large   weights of    percent     percent  prece-
//                               number   addend   table  factor  +  -  *  /    of * and /  long     dence
constexpr Arithmetic kCounting  { 10,      5,       0,     0,     {3, 2, 0, 0}, { 0,  0},    0,      false};
constexpr Arithmetic kSmallSums { 20,      9,       0,     0,     {1, 1, 0, 0}, { 0,  0},    0,      false};
constexpr Arithmetic kEasySums  { 30,     10,       5,     9,     {4, 4, 3, 2}, {10, 40},    0,      false};
constexpr Arithmetic kQuickSums { 50,     12,       9,    10,     {3, 3, 3, 3}, {20, 45},    0,      false};
constexpr Arithmetic kMediumSums{ 60,     15,       9,    10,     {3, 3, 4, 4}, {25, 50},   12,      false};
constexpr Arithmetic kHardSums  { 90,     25,      10,    15,     {2, 2, 4, 4}, {30, 60},   20,      true};
constexpr Arithmetic kExpertSums{144,     40,      12,    25,     {2, 2, 5, 5}, {35, 65},   28,      true};
// Races take thousands of lines, so they need many facts: every sum with a part up to 20, every product.
constexpr Arithmetic kRaceSums  { 50,     20,       9,    25,     {4, 4, 2, 2}, {15, 40},    0,      false};
// clang-format on

constexpr int kAnyWork = 1 << 20;
// Across a main file, the work asked for grows by this share.
constexpr int kRelaxClimbPercent = 85;
constexpr int kExpertClimbPercent = 130;

// clang-format off
//                          deepest technique    beyond   crossings  carries  work at the start
//                                               a lone   or more             of a main file
constexpr Aim kSimple      {Technique::LoneBlank,  0,       0,       false,   {  0, kAnyWork}};
constexpr Aim kOneLine     {Technique::Line,       1,       0,       false,   { 12,  20}};
constexpr Aim kCrossed     {Technique::Crossing,   2,       1,       false,   { 40,  68}};
constexpr Aim kTwiceCrossed{Technique::Carried,    3,       2,       false,   { 85, 145}};
constexpr Aim kManyCrossed {Technique::Carried,    4,       3,       false,   {170, 280}};
constexpr Aim kCarried     {Technique::Carried,    4,       3,       true,    {170, 420}};
// clang-format on

// Type; arithmetic; tiles; surplus; aim; openings.
constexpr std::array<Recipe, 5> kFirstLevels{{
    {EasyLevelType, kCounting, {3, 3}, {0, 0}, kSimple, {2, 2}},
    {EasyLevelType, kCounting, {4, 4}, {0, 0}, kSimple, {2, 2}},
    {EasyLevelType, kSmallSums, {4, 4}, {0, 0}, kSimple, {2, 2}},
    {EasyLevelType, kSmallSums, {4, 4}, {0, 0}, kSimple, {1, 2}},
    {EasyLevelType, kSmallSums, {5, 5}, {0, 0}, kSimple, {2, 3}},
}};
constexpr Recipe kEasy{EasyLevelType, kEasySums, {5, 8}, {0, 0}, kSimple, {2, 4}};
constexpr Recipe kMedium{MediumLevelType, kMediumSums, {8, 12}, {0, 1}, kOneLine, {2, 4}};
constexpr Recipe kHard{HardLevelType, kHardSums, {11, 15}, {1, 3}, kCrossed, {1, 3}};
constexpr Recipe kHarder{HardLevelType, kHardSums, {13, 16}, {2, 4}, kTwiceCrossed, {1, 3}};
constexpr Recipe kExpert{ExpertLevelType, kExpertSums, {15, 19}, {3, 5}, kManyCrossed, {1, 2}};
constexpr Recipe kCarriedExpert{ExpertLevelType, kExpertSums, {15, 19}, {4, 6}, kCarried, {1, 2}};

// An easy level follows every hard or expert one.
constexpr std::array kRelaxCycle{kEasy,   kMedium, kEasy, kMedium, kHard,   kEasy,
                                 kMedium, kEasy,   kHard, kEasy,   kMedium, kExpert};
// Every third expert level of expert mode carries candidates from line to line.
constexpr std::array kExpertCycle{kMedium, kHard,   kHarder, kExpert, kMedium, kHard,
                                  kHarder, kExpert, kMedium, kHard,   kHarder, kCarriedExpert};

constexpr Aim WithWork(Aim aim, Interval work) {
  aim.work = work;
  return aim;
}

// The daily levels of a band come in no order, so they need not climb; they only keep clear of each other.
constexpr std::array<Recipe, 4> kDailyBands{{
    {DailyLevelType, kQuickSums, {8, 11}, {0, 1}, WithWork(kOneLine, {10, 36}), {2, 4}},
    {DailyLevelType, kMediumSums, {11, 14}, {1, 2}, WithWork(kCrossed, {40, 150}), {2, 3}},
    {DailyLevelType, kHardSums, {14, 17}, {2, 4}, WithWork(kTwiceCrossed, {120, 340}), {1, 3}},
    {DailyLevelType, kExpertSums, {17, 20}, {3, 5}, WithWork(kManyCrossed, {260, 700}), {1, 2}},
}};

constexpr std::array<int, BattleTestLevel> kOpeningBattleSizes{5, 5, 6, 6, 7, 7, 8, 8, 9, 10};
constexpr Interval kBattleSizes{10, 20};

// A grade starts at its smallest and mildest, and then climbs: its tiles move into the upper half of their
// range, and the work that it asks for grows by `climbPercent` by the last level.
Recipe Ramped(Recipe recipe, int level, int climbPercent) {
  const int warmth = std::min(level, kWarmUpLevels);
  Interval& tiles = recipe.tiles;
  const int start = std::min(tiles.min + 1, tiles.max);
  tiles.max = start + (tiles.max - start) * warmth / kWarmUpLevels;
  tiles.min += (tiles.max - tiles.min) * level / (2 * kMainLevelCount);

  Interval& work = recipe.aim.work;
  if (work.max == kAnyWork) return recipe;
  const int climb = 100 + climbPercent * level / kMainLevelCount;
  work = {work.min * climb / 100 * warmth / kWarmUpLevels, work.max * climb / 100};
  return recipe;
}

std::vector<Recipe> MainLevels(std::span<const Recipe> firstLevels, std::span<const Recipe> cycle,
                               int climbPercent) {
  std::vector<Recipe> levels(firstLevels.begin(), firstLevels.end());
  for (std::size_t turn = 0; levels.size() < kMainLevelCount; ++turn) {
    const int level = static_cast<int>(levels.size()) + 1;
    levels.push_back(Ramped(cycle[turn % cycle.size()], level, climbPercent));
  }
  return levels;
}

std::vector<Recipe> DailyLevels() {
  std::vector<Recipe> levels;
  for (const Recipe& band : kDailyBands) levels.insert(levels.end(), kDailyBandLength, band);
  return levels;
}

// A race leaves no time to search: there is one tile to a line, and several places to start.
Recipe Battle(int lineCount, const Arithmetic& arithmetic) {
  return {BattleLevelType, arithmetic, {lineCount, lineCount},
          {0, 0},          kSimple,    {lineCount / 3 + 1, lineCount * 3 / 5}};
}

std::vector<Recipe> BattleLevels() {
  std::vector<Recipe> levels;
  for (const int size : kOpeningBattleSizes) levels.push_back(Battle(size, kEasySums));
  for (int size = kBattleSizes.min; size <= kBattleSizes.max; ++size) {
    levels.insert(levels.end(), kBattleLevelsPerSize, Battle(size, kRaceSums));
  }
  return levels;
}

}  // namespace

std::vector<FilePlan> PlanLevelFiles() {
  return {{RelaxModeType, "mainlevel", MainLevels(kFirstLevels, kRelaxCycle, kRelaxClimbPercent)},
          {ExpertModeType, "mainlevel", MainLevels({}, kExpertCycle, kExpertClimbPercent)},
          {DailyModeType, "dailylevel", DailyLevels()},
          {BattleModeType, "battlelevel", BattleLevels()}};
}

}  // namespace sumweave::levelgen
