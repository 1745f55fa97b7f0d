#include "engine/ui/label.h"
#include "game/rank/rank_manager.h"
#include "game/rank/rank_user_data.h"
#include "journeys/play_journey.h"
#include "screens/rank/rank_user_item.h"
#include "support/game_play.h"

namespace sumweave {
namespace {

using GamePlay::Coins;

constexpr RankType kHatBoard = RankType::DoctoralHat;
constexpr double kDay = 24 * 3600;

RankManager& Ranks() { return RankManager::Instance(); }

class LeaderboardJourney : public PlayJourney {
 protected:
  // The week's rivals stop scoring. `above` of them lead far ahead, `passed` stand one hat above the user,
  // and the rest trail.
  static void Arrange(int above, int passed) {
    constexpr int kUserScore = 200;
    RankSeasonData& week = *Ranks().CommonSeasonData();
    week.MasterData()->Score = kUserScore;
    int placed = 0;
    for (const auto& row : week.RankList()) {
      if (row == week.MasterData()) continue;
      row->DayMaxScore = row->DayScore = 1;
      row->Score = placed < above ? 5000 - placed : placed < above + passed ? kUserScore + 1 : placed;
      ++placed;
    }
    week.UpdateRank();
    week.UpdateRank();
  }

  // Wins a game that puts the user first on the week's board, and returns Home.
  void LeadTheWeek(Caller caller = Caller::current()) {
    LaunchHome(10, caller);
    Tap("m_RelaxModeBtn", caller);
    WaitForPlay(caller);
    Arrange(0, 0);
    Solve(caller);
    GoHomeFromWin(caller);
  }

  // The rows of a board's list in view; each cell is named after its slot.
  std::vector<const RankUserItem*> Rows() const {
    std::vector<const RankUserItem*> rows;
    for (const SeenNode& seen : FindAll("m_Content")) {
      const Node* cell = seen.node->Parent();
      const auto* item = cell ? cell->Get<RankUserItem>() : nullptr;
      if (item && item->UserData()) rows.push_back(item);
    }
    return rows;
  }

  // Every row in view shows the row of its place, with that place.
  void ExpectEveryRowInPlace(int firstRank) {
    int rows = 0;
    for (const RankUserItem* item : Rows()) {
      const int rank = std::stoi(item->GetNode().Name()) + firstRank;
      EXPECT_EQ(item->UserData(), Ranks().GetUserData(kHatBoard, true, rank)) << rank;
      if (rank > 3) {
        EXPECT_EQ(item->m_RankText->Text(), std::to_string(rank)) << rank;
      }
      ++rows;
    }
    EXPECT_GE(rows, 4);
  }
};

TEST_F(LeaderboardJourney, TheBoardOpensWithTheSeventhGame) {
  LaunchHome(6);
  Tap("m_RankBtn");
  Wait(1);
  EXPECT_FALSE(HasPopup("RankPanel"));

  Tap("m_RelaxModeBtn");
  WaitForPlay();
  Solve();
  WaitForPopup("RankChangePanel");
  Shot("leaderboard_first_rise");
  GoHomeFromWin();
  Tap("m_RankBtn");
  WaitForPopup("RankPanel");
  Wait(1);
  Shot("leaderboard");
  const int rank = Ranks().GetMasterData(kHatBoard, true)->NowRank;
  EXPECT_LT(rank, 101);
  EXPECT_EQ(Text("m_RankMasterItem/m_UserContent/m_RankText"), std::to_string(rank));
  EXPECT_TRUE(Sees("m_TopThree"));

  Tap("m_TipBtn");
  WaitForPopup("RankTipPanel");
  // Nothing of the rules shows before they come in, one by one, and they can be closed by a tap anywhere, on
  // their card too, once they have all come.
  Wait(0.2);
  EXPECT_FALSE(Sees("m_RuleText3"));
  Wait(3.6);
  EXPECT_TRUE(Sees("m_RuleText3"));
  Shot("leaderboard_rules");
  driver->Tap(WaitFor("m_RuleText2").rect.Center());
  WaitUntil([this] { return !HasPopup("RankTipPanel"); }, "the rules to close");
}

// The user's default name is twelve characters long, and its mark in Japanese is wide: on the pinned row of
// the winner, both keep clear of the chest.
TEST_F(LeaderboardJourney, TheWinnersNameAndMarkKeepClearOfItsChest) {
  options.language = "ja";
  options.size = {720, 960};
  LeadTheWeek();
  Tap("m_RankBtn");
  WaitForPopup("RankPanel");
  Wait(1);
  const SeenNode mark = WaitFor("m_RankMasterItem/m_UserContent/Who/m_MasterImage");
  const SeenNode chest = WaitFor("m_RankMasterItem/m_UserContent/m_BoxObj");
  EXPECT_LE(mark.rect.max.x, chest.rect.min.x);
}

class RiseJourney : public LeaderboardJourney, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Places, RiseJourney, testing::Values(1, 50));

TEST_P(RiseJourney, TheUserRisesPastTheRivalsItBeatAndEveryRowEndsInPlace) {
  const int passed = GetParam();
  LaunchIntoLevel(9);
  Arrange(20, passed);
  ASSERT_EQ(Ranks().GetMasterData(kHatBoard, true)->NowRank, 21 + passed);
  Solve();
  WaitForPopup("RankChangePanel");
  EXPECT_EQ(Ranks().GetMasterData(kHatBoard, true)->NowRank, 21);
  // The panel opens, two hats fly in, and the row flies for 0.1 s a place, 0.5 s at least, and lands.
  Wait(0.6 + 1.32 + 0.1 * std::max(passed, 5) + 0.35 + 0.2);
  Shot(fmt::format("leaderboard_rise_{}", passed));
  ExpectEveryRowInPlace(1);
  WaitUntil([this] { return !HasPopup("RankChangePanel"); }, "the panel to close by itself");
  WaitFor("m_NextBtn");
}

TEST_F(LeaderboardJourney, AWeekWonIsPaidOnceAndAVideoPaysItAgain) {
  LeadTheWeek();
  ASSERT_EQ(Ranks().GetMasterData(kHatBoard, true)->NowRank, 1);
  const int coins = Coins();

  driver->JumpClock(7 * kDay);
  WaitForPopup("RankRewardPanel");
  EXPECT_EQ(Coins(), coins + 200);
  Wait(2.5);
  Shot("leaderboard_reward");
  EXPECT_EQ(Text("m_CoinNumText"), "+200");
  Tap("m_VideoBtn");
  WatchVideo();
  Wait(1);
  EXPECT_EQ(Text("m_CoinNumText"), "+400");
  EXPECT_EQ(Coins(), coins + 400);
  WaitForPopup("BrainStartDialog");
  Wait(0.6);
  Shot("leaderboard_new_week");
  Tap("m_StartBtn");
  WaitUntil([this] { return !HasPopup("BrainStartDialog"); }, "the new week's dialog to close");
  EXPECT_EQ(Text("m_RankMasterItem/m_UserContent/m_RankText"), "100+");

  Relaunch();
  WaitForHome();
  Wait(2);
  EXPECT_FALSE(HasPopup("RankRewardPanel"));
  EXPECT_EQ(Coins(), coins + 400);
}

TEST_F(LeaderboardJourney, AWeekEndingWithNothingForTheUserTurnsTheOpenBoardOver) {
  LaunchHome(10);
  Tap("m_RankBtn");
  WaitForPopup("RankPanel");
  Wait(1);
  const auto oldWeek = Ranks().CommonSeasonData();

  driver->JumpClock(7 * kDay);
  Wait(2);
  EXPECT_NE(Ranks().CommonSeasonData(), oldWeek);
  EXPECT_FALSE(HasPopup("RankRewardPanel"));
  EXPECT_EQ(Text("RankTopThreeItem1/m_NameText"), Ranks().GetUserData(kHatBoard, true, 1)->User->Name);
  ExpectEveryRowInPlace(4);
}

}  // namespace
}  // namespace sumweave
