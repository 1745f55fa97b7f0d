/*
 * Checks the random opponent of a battle: how often the player is meant to win, where the opponent
 * errs, and how long it takes for its next step. The outcomes are drawn, so the tests repeat them
 * and compare rates with a tolerance, or collect the values seen and compare their bounds or the
 * whole set. Tables can also be replaced from text, and the last test checks that a faulty text
 * leaves the earlier table in force.
 */
#include "game/battle/enemy_config.h"
#include "game/battle/enemy_data.h"
#include "game/battle/win_rate_config.h"
#include "support/engine_test.h"

namespace sumweave {
namespace {

using namespace testing;

using OpponentTest = EngineTest;

// At 1000 draws a 50% rate has a standard deviation of about 1.6 points, so the tolerance of 5 is
// about three of them. Fewer draws would make the tests fail by chance.
constexpr int kDraws = 1000;

std::vector<int> GetErrors(const EnemyData& enemy) {
  std::vector<int> errors;
  for (const auto& [doneNum, hasHappened] : enemy.ErrorDic()) errors.push_back(doneNum);
  return errors;
}

TEST_F(OpponentTest, ThePlayersChanceFallsWithLevelAndStreak) {
  const struct {
    int level, streak, percent;
  } cases[] = {{7, 5, 100}, {0, 9, 50}, {7, 14, 30}, {11, 3, 90}, {150, 1, 80}, {95, 7, 0}, {95, -1, 100}};
  for (const auto [level, streak, percent] : cases) {
    int wins = 0;
    for (int i = 0; i < kDraws; ++i) wins += WinRateConfig::GetResult(level, streak);
    // Rates of 0 and 100 are certainties and get no tolerance.
    EXPECT_NEAR(wins * 100.0 / kDraws, percent, percent % 100 == 0 ? 0 : 5)
        << level << " at streak " << streak;
  }
}

TEST_F(OpponentTest, TheFirstErrorComesLateAndNoSegmentGetsThree) {
  const struct {
    int lines, earliest, lastSegmentStart, latest;
  } cases[] = {{5, 1, 4, 4}, {10, 2, 8, 9}, {12, 3, 10, 10}, {20, 1, 16, 18}};
  for (const auto [lines, earliest, lastSegmentStart, latest] : cases) {
    std::set<int> firsts;
    std::set<int> all;
    for (int i = 0; i < kDraws; ++i) {
      const std::vector<int> errors = GetErrors(EnemyData(false, lines));
      if (errors.empty()) continue;
      // The entry listed first is not the smallest: for 10 lines it is never below 8, while other
      // errors go down to 2.
      firsts.insert(errors.front());
      all.insert(errors.begin(), errors.end());
      // With three errors, at least one must lie before the last segment.
      EXPECT_TRUE(errors.size() < 3 || std::ranges::min(errors) < lastSegmentStart);
    }
    EXPECT_THAT((std::array{*all.begin(), *firsts.begin(), *all.rbegin()}),
                ElementsAre(earliest, lastSegmentStart, latest));
  }
  for (int lines = 0; lines < 5; ++lines) {
    // Each also accepts an empty list, so a short board may have no errors.
    for (int i = 0; i < 20; ++i) EXPECT_THAT(GetErrors(EnemyData(false, lines)), Each(Lt(lines)));
  }
}

TEST_F(OpponentTest, OnlyAnOpponentMeantToLoseRunsOutOfLives) {
  for (const bool isExpectWin : {false, true}) {
    int fatal = 0;
    // Three errors cost the opponent its last life; about 5% of those not expected to win get that
    // many.
    for (int i = 0; i < kDraws; ++i) fatal += EnemyData(isExpectWin, 12).ErrorDic().size() == 3;
    EXPECT_NEAR(fatal, isExpectWin ? 0 : 50, isExpectWin ? 0 : 25);
  }
}

TEST_F(OpponentTest, StepTimesFollowTheOutcomeTheBandAndWhoLeads) {
  const struct {
    bool isExpectWin;
    int masterNum, enemyNum;
    std::set<float> seconds;
  } cases[] = {{true, 0, 0, {2, 3, 4}}, {true, 2, 2, {4, 5, 6}},   {true, 1, 2, {6, 7, 8}},
               {true, 0, 9, {2, 3}},    {false, 4, 5, {8, 9, 10}}, {false, 0, 7, {7, 8}},
               {false, 3, 8, {5, 6}},   {false, 2, 8, {3, 4}}};
  for (const auto& each : cases) {
    const EnemyData enemy(each.isExpectWin, 10);
    std::set<float> seconds;
    // The 200 draws must produce every value of the set and no other. The last two rows differ by
    // a single player line, yet the range drops from 5-6 to 3-4 seconds.
    for (int i = 0; i < 200; ++i)
      seconds.insert(enemy.GetNextSeconds(each.masterNum, each.enemyNum, 10).seconds);
    EXPECT_EQ(seconds, each.seconds) << "case " << &each - cases;
  }
}

TEST_F(OpponentTest, AnErrorHappensOnceAndWaitsWhileThePlayerIsFarBehind) {
  // With 12 lines the first error can only fall on 10, as the table above shows, so the calls
  // below can name it. An opponent may be drawn without errors, hence the loop.
  EnemyData enemy(false, 12);
  while (enemy.ErrorDic().empty()) enemy = EnemyData(false, 12);
  EXPECT_FALSE(enemy.GetNextSeconds(0, 10, 12).hasError);
  EXPECT_TRUE(enemy.GetNextSeconds(6, 10, 12).hasError);
  enemy.SetErrorDone(10);
  EXPECT_FALSE(enemy.GetNextSeconds(6, 10, 12).hasError);
}

TEST_F(OpponentTest, TablesAreReplacedOnlyByTextsThatReadInFull) {
  WinRateConfig::UpdateWinRateConfig("header\n1,100,0,0,0,0,0,0,0,0,0,0,0.5\n");
  // Too few columns, so the row read before stays.
  WinRateConfig::UpdateWinRateConfig("header\n1,100,1,1\n");
  EXPECT_EQ(WinRateConfig::GetLevelConfig(40).ToString(), "0,1,100,0_0_0_0_0_0_0_0_0_0_0.5");

  EnemyConfig::UpdateEnemyConfig("header\nheader\n0,100,1|100%,2|100%,3|100%,4|100%\n");
  // The last cell lacks its percent sign, which rejects the whole text: the answer is still 4, not
  // 9.
  EnemyConfig::UpdateEnemyConfig("header\nheader\n0,100,9|100%,9|100%,9|100%,9|100\n");
  EXPECT_EQ(EnemyConfig::GetConfig(true, 0.5f).GetNextSeconds(false), 4);
}

}  // namespace
}  // namespace sumweave
