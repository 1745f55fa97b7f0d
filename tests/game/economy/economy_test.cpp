/*
 * Checks the wallet of coins, hints and tickets, the rewards for ranks and videos, and the tips
 * and scene changes of the player module. Amounts are followed from a first run with 10 coins, 3
 * hints and 10 tickets, so the expected numbers are sums on top of these. Tickets grow back with
 * the clock, which the tests move by Step while the app is open and by Restart while it is closed.
 */
#include "game/economy/reward_center.h"
#include "game/rules_test.h"

namespace sumweave {
namespace {

using namespace testing;
using namespace GamePlay;
using enum RewardType;

using WalletTest = RulesTest;
using RewardCenterTest = RulesTest;
using PlayerModuleTest = RulesTest;

ConsumableManager& Wallet() { return ConsumableManager::Instance(); }
int TicketWait() { return Wallet().GetHeartCDRemain(HeartType::Ticket); }

// ASSERT_TRUE needs a function that returns void, and its failure leaves this helper but not the
// test that called it.
void UseTickets(int count) {
  for (int i = 0; i < count; ++i)
    ASSERT_TRUE(Wallet().UseHeart(HeartType::Ticket, EnterCode::kBattleFromTab));
}

TEST_F(WalletTest, AFirstRunIsStoredAtOnceAndADamagedTextIsNoFirstRun) {
  EXPECT_EQ(Stored("CurrencyData"), "0_10");
  EXPECT_EQ(Stored("PropData"), "0_3");
  EXPECT_EQ(Stored("HeartData"), "0_10");
  EXPECT_FALSE(Prefs().HasKey("HeartCDData1"));

  Prefs().SetString("CurrencyData", "0_x");
  Prefs().SetString("HeartData", "0_-2000000000");
  Restart();
  // Unreadable coins become 0 rather than the first run's 10; otherwise damage would hand out the
  // starting gift again.
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Hints(), 3);
  EXPECT_EQ(Tickets(), 0);
  // The negative count becomes 0 tickets, and the countdown of 300 seconds to the next one starts.
  EXPECT_EQ(TicketWait(), 300);
}

TEST_F(WalletTest, TicketsRegenerateInTheSameRhythmWithTheAppOpenOrClosed) {
  UseTickets(7);
  // What is stored is the moment the next ticket is due, not the time left: the start at 12:00
  // plus five minutes.
  EXPECT_EQ(Stored("HeartCDData1"), fmt::format("0_{}", DateTime(2026, 3, 10, 12, 5).Ticks()));
  Step(299);
  EXPECT_EQ(Tickets(), 3);
  Step(1);
  EXPECT_EQ(Tickets(), 4);

  // 950.5 seconds are three tickets and 50.5 seconds, so 4 becomes 7. The 249.5 seconds left are
  // shown rounded up as 250.
  Restart(950.5);
  EXPECT_EQ(Tickets(), 7);
  EXPECT_EQ(TicketWait(), 250);
  UseTickets(1);
  // Using a ticket during a countdown does not start it afresh.
  EXPECT_EQ(TicketWait(), 250);

  Restart(10'000);
  EXPECT_EQ(Stored("HeartData"), "0_10");
  // A full wallet clears the due time.
  EXPECT_EQ(Stored("HeartCDData1"), "");
}

TEST_F(WalletTest, BoughtTicketsPassTheCapAndStopRegeneration) {
  UseTickets(1);
  Wallet().GainCurrency(CurrencyType::Coin, 109, CoinFrom::kTest, false);
  // With 119 coins the purchase fails and takes nothing; one more coin makes the price of 120.
  EXPECT_FALSE(Wallet().UseCurrency(HeartType::Ticket, TicketFrom::kCounterBought));
  EXPECT_FALSE(Wallet().UseCurrency(PropType::Hint));
  EXPECT_THAT((std::array{Coins(), Hints(), Tickets()}), ElementsAre(119, 3, 9));

  Wallet().GainCurrency(CurrencyType::Coin, 1, CoinFrom::kTest, false);
  EXPECT_TRUE(Wallet().UseCurrency(HeartType::Ticket, TicketFrom::kCounterBought));
  // The purchase brings 3 tickets, 9 + 3 = 12, above the cap of 10. Using two leaves exactly 10,
  // so no countdown runs.
  UseTickets(2);
  EXPECT_THAT((std::array{Coins(), Tickets(), TicketWait()}), ElementsAre(0, 10, 0));
}

TEST_F(WalletTest, SpendsAreAlwaysAnnouncedAndGainsOnlyOnRequest) {
  const auto count = CountRaises(EventName::UpdateCurrencyNum);
  Wallet().GainCurrency(CurrencyType::Coin, 5, CoinFrom::kTest, false);
  Wallet().GainCurrency(CurrencyType::Coin, 0, CoinFrom::kTest, true);
  Wallet().UseCurrency(CurrencyType::Coin, -5, CoinSpend::kHint);
  // The first gain was made without an announcement; the gain of 0 and the spend of -5 raise
  // nothing either.
  EXPECT_EQ(*count, 0);
  Wallet().GainCurrency(CurrencyType::Coin, INT_MAX, CoinFrom::kTest, true);
  Wallet().UseCurrency(CurrencyType::Coin, 7, CoinSpend::kHint);
  EXPECT_EQ(*count, 2);
  // The gain stops at 2147483647 instead of overflowing the 15 coins already there, and the 7
  // spent come off that.
  EXPECT_EQ(Stored("CurrencyData"), "0_2147483640");
}

TEST_F(RewardCenterTest, PlacesShareRowsAndTheRestWinNothing) {
  using RewardCenter::GetRankReward;
  const std::array battleCoins{800, 500, 300, 200, 200, 100, 100, 100, 100, 100};
  // Places 4 and 5 share a row, as do 6 to 10. The coins are the second reward of a row, hence
  // index 1.
  for (int rank = 1; rank <= 10; ++rank)
    EXPECT_EQ(GetRankReward(RankType::Battle, rank)[1].Num, battleCoins[rank - 1]);
  for (const int rank : {-1, 0, 11}) EXPECT_TRUE(GetRankReward(RankType::Battle, rank).empty());
  EXPECT_TRUE(GetRankReward(RankType::DoctoralHat, 4).empty());

  EXPECT_THAT(RewardCenter::GetVideoReward("HatRankReward", RankType::DoctoralHat, 2),
              ElementsAre(RewardData{Coin, 100, 11}, RewardData{Hint, 2, 9}));
  EXPECT_THAT(RewardCenter::GetVideoRewardDic("BattleRankReward", RankType::Battle, 5),
              ElementsAre(Pair("Hint", 4), Pair("Coin", 200)));
  EXPECT_THAT(RewardCenter::GetVideoReward("Coin", RankType::Battle, 1), IsEmpty());
}

TEST_F(RewardCenterTest, AVideoTellsItsCallerAndThenPays) {
  std::vector<RewardData> heard;
  for (const char* placement : {"Coin", "Hint", "Ticket", "DailyRevive", "DailyMonthReward",
                                "DailyTaskReward", "HatRankReward", "Other"}) {
    RewardCenter::GainVideoReward(
        placement, [&](const RewardData& reward) { heard.push_back(reward); }, 7, false);
  }
  // Six rewards from eight placements: the hat ranks and the unknown name give none here. The 7
  // passed in reaches the coins and tickets, while the others carry their own number.
  EXPECT_EQ(heard,
            (std::vector<RewardData>{
                {Coin, 10, 7}, {Hint, 1, 0}, {Ticket, 3, 7}, {Revive, 1, 0}, {Hint, 3, 3}, {Hint, 3, 5}}));
  // 10 + 10 coins, 3 + 1 + 3 + 3 hints and 10 + 3 tickets; the revive does not show in these
  // counts.
  EXPECT_THAT((std::array{Coins(), Hints(), Tickets()}), ElementsAre(20, 10, 13));
}

TEST_F(PlayerModuleTest, AModeIsAnnouncedOnceAndThenHasARedPointEachDayUntilPlayed) {
  StartWith(3);
  PlayAndWin(GameConst::RelaxModeType);
  // Four games are completed, one short of opening the daily mode.
  EXPECT_FALSE(PlayerModule::CanShowUnlockTip("Daily", true));
  PlayAndWin(GameConst::RelaxModeType);
  EXPECT_TRUE(PlayerModule::CanShowUnlockTip("Daily", true));
  EXPECT_FALSE(PlayerModule::CanShowUnlockTip("Battle", true));

  PlayerModule::ShowUnlockTip("Daily", true);
  EXPECT_FALSE(PlayerModule::CanShowUnlockTip("Daily", true));
  // The two values of the flag are tracked apart: showing the tip for one leaves the other
  // pending.
  EXPECT_TRUE(PlayerModule::CanShowUnlockTip("Daily", false));
  EXPECT_FALSE(Prefs().HasKey("NewModeLastDate_Daily"));
  PlayerModule::ShowUnlockTip("Daily", false);
  EXPECT_FALSE(PlayerModule::HasModeRedPoint("Daily"));

  Step(kDay);
  EXPECT_TRUE(PlayerModule::HasModeRedPoint("Daily"));
  PlayAndWin(GameConst::DailyModeType);
  EXPECT_FALSE(PlayerModule::HasModeRedPoint("Daily"));
  EXPECT_EQ(Prefs().GetInt("UnlockTipValue_Daily"), 3);
  EXPECT_EQ(Prefs().GetInt("TotalCompleteNum"), 6);
  // The two relax wins count here, the daily win does not, while the total is 3 + 3.
  EXPECT_EQ(Prefs().GetInt("MainCompleteNum1"), 2);
}

TEST_F(PlayerModuleTest, EnteringTheSceneThatIsShowingRaisesAnEventInstead) {
  const auto restarts = CountRaises(EventName::GameRestart);
  const auto flips = CountRaises(EventName::DOHomeFlipPage);
  auto& player = PlayerModule::Instance();
  Enter(GameConst::RelaxModeType);
  // The game scene is already showing from the call before, so this one raises the restart event.
  Enter(GameConst::DailyModeType);
  EXPECT_EQ(*restarts, 1);

  player.EnterHome(HomeBarType::Daily);
  EXPECT_NE(player.NowDayData(), nullptr);
  EXPECT_EQ(player.GetVideoMode(), 1);
  // Home is already showing, so its page flips.
  player.EnterHome(HomeBarType::Battle);
  EXPECT_EQ(*flips, 1);
  player.SetHomeType(HomeBarType::Battle);
  // The chosen day is gone once the home type is the battle tab.
  EXPECT_EQ(player.NowDayData(), nullptr);
}

}  // namespace
}  // namespace sumweave
