/*
 * Plays whole battles by touch and checks that each is booked once, however it ends: by a win, a
 * loss, an exit, a kill or across the turn of a month. A battle runs from EnterBattle through
 * WaitForPlay to Solve, PutWrong or plain waiting, and FinishBattle then leads to the page whose
 * texts are read. What the screen shows is compared with the season data taken straight from
 * BattleManager. Wallet, progress and options are set before the launch that is to use them.
 */
#include "driver/solver.h"
#include "game/battle/battle_manager.h"
#include "game/economy/consumable_manager.h"
#include "game/economy/reward_config.h"
#include "game/frame/scene_controller.h"
#include "game/frame/ui_manager.h"
#include "journeys/battle_journey.h"
#include "puzzle/board/history.h"
#include "puzzle/game_const.h"
#include "screens/play/board/board_base.h"
#include "support/game_play.h"

namespace sumweave {
namespace {

using GamePlay::Coins;
using GamePlay::Tickets;

using BattleTest = BattleJourney;

// Asks the manager afresh at each call. A reference kept across a relaunch or a new month could
// point to a season that is gone or no longer the current one.
const BattleSeasonData& Season() { return *BattleManager::Instance().NowSeasonData(); }
WinLostNum SeasonCounts() { return Season().AllRecord().GetWinLostNum(); }
// Counts the records themselves, so a battle booked twice shows up here even if it was booked once
// as won and once as lost.
int Battles() { return static_cast<int>(Season().AllRecord().AllList().size()); }

TEST_F(BattleTest, ABattleWonOnTheBoardIsBookedOnceAndEndsOnTheBattleOverPage) {
  LaunchBattleReady();
  EnterBattle();
  EXPECT_EQ(Tickets(), 9) << "one ticket for the battle";
  WaitForNoPopup();
  Wait(1);
  Shot("countdown");
  WaitForPlay();
  Shot("race");
  Solve();
  FinishBattle();
  EXPECT_EQ(SeasonCounts().winNum, 1);
  EXPECT_EQ(Battles(), 1);
  EXPECT_EQ(Text("m_WinNumText"), "1");
  Tap("m_WinStreakTipBtn");
  WaitForPopup("WinStreakTipPanel");
  CloseRules();
  Tap("m_HomeBtn");
  WaitForScene("Home");
  // Leaving the battle-over page must not book the battle a second time.
  EXPECT_EQ(Battles(), 1);
}

TEST_F(BattleTest, ThreeMistakesLoseTheBattle) {
  LaunchBattleReady();
  EnterBattle();
  WaitForPlay();
  for (int mistake = 0; mistake < 3; ++mistake) {
    PutWrong();
    Wait(1);
  }
  FinishBattle();
  EXPECT_EQ(SeasonCounts().lostNum, 1);
  EXPECT_EQ(Battles(), 1);
  EXPECT_EQ(Text("m_LostNumText"), "1");
}

TEST_F(BattleTest, AnOpponentThatFinishesFirstWinsTheRace) {
  LaunchBattleReady();
  EnterBattle();
  WaitForPlay();
  Wait(600);
  FinishBattle();
  EXPECT_EQ(SeasonCounts().lostNum, 1);
  EXPECT_EQ(Battles(), 1);
}

TEST_F(BattleTest, ALeftBattleIsBookedOnceAsLost) {
  LaunchBattleReady();
  EnterBattle();
  WaitForPlay();
  Tap("m_BackBtn");
  WaitForPopup("BattleExitDialog");
  Wait(0.5);
  Shot("exit_dialog");
  Tap("m_CancelBtn");
  WaitForNoPopup();
  Tap("m_BackBtn");
  Tap("m_ConfirmBtn");
  WaitForScene("Home");
  // Two minutes give the rival of the abandoned battle time to go on, which must not add a second
  // record.
  Wait(120);
  EXPECT_EQ(SeasonCounts().lostNum, 1);
  EXPECT_EQ(Battles(), 1);
}

// A loss that breaks a streak offers to keep it, and keeping it starts the next battle at once, for no
// ticket.
TEST_F(BattleTest, AStreakIsKeptForCoinsOrForAVideo) {
  WriteWallet(10, 500);
  LaunchBattleReady();
  EnterBattle();
  WaitForPlay();
  Solve();
  FinishBattle();
  ASSERT_EQ(Season().WinStreakLevel(), 1);

  int streak = 1;
  for (const char* keep : {"m_CoinKeepBtn", "m_VideoKeepBtn"}) {
    WaitUntil([this] { return HasPopup("RateDialog") || CanTap("m_StartBtn"); }, "the page's buttons");
    if (HasPopup("RateDialog")) Tap("m_CloseBtn");
    Tap("m_StartBtn");
    WaitForScene("Game");
    WaitForPlay();
    for (int mistake = 0; mistake < 3; ++mistake) {
      PutWrong();
      Wait(1);
    }
    FinishBattle();
    WaitForPopup("BattleKeepWinStreakDialog");
    Shot("keep_streak");
    const int tickets = Tickets();
    const int coins = Coins();
    Tap(keep);
    // The names are plain character pointers, and comparing those directly would compare addresses
    // instead of text.
    if (std::string_view(keep) == "m_VideoKeepBtn") WatchVideo();
    WaitForPopup("BattleMatchDialog");
    EXPECT_EQ(Season().WinStreakLevel(), streak) << keep;
    EXPECT_EQ(Tickets(), tickets) << keep;
    // Both ways start the next battle without a ticket, and they differ in the coins: 50 are taken
    // for the first, none for the video.
    EXPECT_EQ(Coins(), std::string_view(keep) == "m_CoinKeepBtn" ? coins - 50 : coins);
    WaitForScene("Game");
    WaitForPlay();
    Solve();
    FinishBattle();
    // The loss leaves the kept streak at its level and the win in the free battle adds one, so it
    // goes from 1 to 2 after the coins and to 3 after the video. With the opening win that makes
    // three wins and two losses.
    ++streak;
  }
  EXPECT_EQ(Season().WinStreakLevel(), 3);
  EXPECT_EQ(SeasonCounts().winNum, 3);
  EXPECT_EQ(SeasonCounts().lostNum, 2);
}

TEST_F(BattleTest, AWinThatCrossesIntoANewBadgeShowsTheNewBadge) {
  LaunchBattleReady();
  const BattleSeasonData& now = Season();
  // Built while the app still runs, since the values are read from its live season. The ID, month
  // and records stay the same, and the rest is chosen so that one win reaches level 2.
  const BattleSeasonData almost(now.ID(), now.Date(), 1, 2, 0, 0, now.NextFormulaCount(), now.AllRecord());
  Close();
  WriteSave({{BattleManager::GetSaveKey(almost.ID()), almost.ToString()}});
  Relaunch();
  WaitForScene("Home");
  EnterBattle();
  WaitForPlay();
  Solve();
  FinishBattle();
  EXPECT_EQ(Season().Level(), 2);
  EXPECT_EQ(Season().NowBadgeConfig().ID, 1);
  EXPECT_EQ(Text("m_BadgeUIAni/m_BadgeUI/m_ScaleRect/m_AniRect/m_LevelText"), "2");
  EXPECT_EQ(Text("m_TargetLevelText"), "3");
}

TEST_F(BattleTest, WithoutTicketsPlayOffersThemAndStartsOnlyOnceSomeAreGained) {
  WriteWallet(0, 0);
  LaunchBattleReady();
  OpenBattleTab();
  Tap("m_PlayBtnContent/m_PlayBtn");
  WaitForPopup("VideoHeartDialog");
  Tap("m_CloseBtn");
  WaitForNoPopup();
  Wait(1);
  EXPECT_FALSE(HasPopup("BattleMatchDialog"));
  Tap("m_PlayBtnContent/m_PlayBtn");
  WaitForPopup("VideoHeartDialog");
  Tap("m_VideoBtn");
  WatchVideo();
  WaitForPopup("BattleMatchDialog");
  EXPECT_EQ(Tickets(), HeartConfig::GetConfig(HeartType::Ticket)->VideoToNum - 1)
      << "one of the tickets that the video gave is spent on the battle";
}

TEST_F(BattleTest, AMinuteAwayIsCaughtUpOnReturn) {
  LaunchBattleReady();
  EnterBattle();
  WaitForPlay();
  const auto seconds = [this] {
    const std::string clock = Text("m_TimerText");
    // Minutes and seconds stand at fixed places, so "01:05" gives 1 * 60 + 5 = 65.
    return std::stoi(clock.substr(0, 2)) * 60 + std::stoi(clock.substr(3, 2));
  };
  const std::string before = Text("m_EnemyBattleItem/m_ProgressSlider");
  const int playedBefore = seconds();
  driver->SetPaused(true);
  driver->JumpClock(60);
  driver->SetPaused(false);
  // Kept this short so that the progress checked below comes from catching up on the minute away
  // and not from further play.
  Wait(0.1);
  const bool isOver = Sees("m_BattleResultUI") || FindBoard()->State() == GameState::Over;
  // The rival may have ended the battle within that minute, so either an ended battle or a changed
  // bar proves that it went on.
  EXPECT_TRUE(isOver || Text("m_EnemyBattleItem/m_ProgressSlider") != before) << before;
  EXPECT_GE(seconds(), playedBefore + 60) << "the minute away counts as played";
}

TEST_F(BattleTest, ABattleKilledInTheBackgroundIsBookedAsLost) {
  LaunchBattleReady();
  EnterBattle();
  WaitForPlay();
  driver->SetPaused(true);
  Kill();
  Relaunch(60);
  WaitForScene("Home");
  EXPECT_EQ(SeasonCounts().lostNum, 1);
  EXPECT_EQ(Battles(), 1);
}

// A kill leaves no moment to park the battle in, so it is parked from the moment its board is set up, a tenth
// of a second into the page turn: a battle killed at any moment after counts as lost at the next launch, and
// one that ends is booked once.
TEST_F(BattleTest, ABattleKilledAtAnyMomentIsBookedAsLostAtTheNextLaunch) {
  // Six battles are entered in this test, one won and five killed, and each takes a ticket.
  WriteWallet(20, 0);
  LaunchBattleReady();
  EnterBattle();
  WaitForPlay();
  // Going away and coming back parks the battle once before it is won. The relaunch below then
  // shows that the parked copy does not turn into a loss as well.
  driver->SetPaused(true);
  driver->SetPaused(false);
  Solve();
  FinishBattle();
  Relaunch();
  WaitForScene("Home");
  ASSERT_EQ(Battles(), 1) << "a won battle, away and back once, is booked once";
  ASSERT_EQ(Season().WinStreakLevel(), 1);

  const auto threeMistakes = [this](int framesAfter) {
    WaitForPlay();
    for (int mistake = 0; mistake < 3; ++mistake) {
      PutWrong();
      if (mistake < 2) Wait(1);
    }
    // There is no pause after the third mistake, so the kill falls one or five frames into the
    // ending, before a result has been tapped away.
    Wait(framesAfter / 60.0);
  };
  const std::pair<const char*, std::function<void()>> moments[] = {
      {"as the page turns to its board",
       [this] { WaitUntil([] { return FindBoard() != nullptr; }, "the board"); }},
      {"in the countdown", [this] { Wait(2); }},
      {"in play", [this] { WaitForPlay(), PutWrong(), Wait(2); }},
      {"a frame after the third mistake", [&] { threeMistakes(1); }},
      {"five frames after the third mistake", [&] { threeMistakes(5); }},
  };
  // Starts from the battle won above, so after the first kill there are two battles and one loss.
  // That loss also breaks the streak of 1, which stays at 0 through the other kills.
  int battles = 1;
  for (const auto& [moment, reach] : moments) {
    EnterBattle();
    reach();
    Kill();
    Relaunch();
    WaitForScene("Home");
    ++battles;
    EXPECT_EQ(Battles(), battles) << moment;
    EXPECT_EQ(SeasonCounts().lostNum, battles - 1) << moment;
    EXPECT_EQ(Season().WinStreakLevel(), 0) << moment;
  }
}

// The new month waits for the battle, which belongs to the month in which it began.
TEST_F(BattleTest, ABattleAtTheEndOfAMonthCountsInThatMonth) {
  options.now = std::chrono::local_days(std::chrono::year(2026) / std::chrono::March / 31) +
                std::chrono::hours(23) + std::chrono::minutes(59);
  LaunchBattleReady();
  EnterBattle();
  WaitForPlay();
  Wait(60);
  // The rival may have finished while midnight went by, and then there is no board left to solve.
  if (FindBoard()->State() != GameState::Over) Solve();
  FinishBattle();
  Tap("m_HomeBtn");
  WaitForScene("Home");
  Wait(2);
  const auto seasons = BattleManager::Instance().GetSeasonList();
  // The list runs from the newest month back: April comes first and is empty, and March holds the
  // battle.
  ASSERT_EQ(seasons.size(), 2u);
  EXPECT_EQ(seasons[0]->Date().Month(), 4);
  EXPECT_EQ(seasons[0]->AllRecord().AllList().size(), 0u);
  EXPECT_EQ(seasons[1]->AllRecord().AllList().size(), 1u);
}

TEST_F(BattleTest, AMatchClosedBeforeItsBattleLeavesNoMatchMarkedOpen) {
  LaunchBattleReady();
  OpenBattleTab();
  Tap("m_PlayBtnContent/m_PlayBtn");
  WaitForPopup("BattleMatchDialog");
  ASSERT_TRUE(SceneController::Instance().IsInBattleMatch());
  // Closes the dialog from code and not with a button of its own, so the mark must be cleared on
  // this way out too.
  UIManager::Instance().CloseAllShowUI();
  Wait(0.5);
  EXPECT_FALSE(SceneController::Instance().IsInBattleMatch());
  EXPECT_EQ(driver->Scene(), "Home") << "no battle was entered";
}

TEST_F(BattleTest, TheManualOpensOnceAndClosesOnlyAfterItsRulesHaveComeIn) {
  LaunchBattleReady();
  WaitForPopup("UnlockBattleDialog");
  Tap("m_CloseBtn");
  WaitForNoPopup();
  EXPECT_EQ(driver->Scene(), "Home") << "closing the news leads nowhere";
  Tap("m_BattleBar");
  WaitForPopup("BattleManualPanel");
  driver->Tap({270, 40});
  Wait(0.5);
  EXPECT_TRUE(HasPopup("BattleManualPanel")) << "a tap during the reveal does nothing";
  Wait(2.6);
  driver->Tap({270, 40});
  WaitForNoPopup();
  Wait(0.5);
  EXPECT_TRUE(Sees("m_GuideHandUI")) << "the hand points at Play once the manual has closed";

  Tap("m_HomeBar");
  Tap("m_BattleBar");
  Wait(1);
  EXPECT_FALSE(HasPopup("BattleManualPanel"));
  Tap("m_ManualBtn");
  WaitForPopup("BattleManualPanel");
  CloseRules();
}

TEST_F(BattleTest, BeforeTwentyLevelsTheTabShowsHowFarThePlayerHasCome) {
  WriteProgress(GameConst::UnlockBattleCompleteNum - 1);
  Relaunch();
  WaitForScene("Home");
  Tap("m_BattleBar");
  Wait(1);
  Shot("battle_locked");
  EXPECT_EQ(Text("m_LockedText"), "(19/20)");
  for (const char* button : {"m_PlayBtnContent/m_PlayBtn", "m_RankBtn"}) {
    Tap(button);
    Wait(0.3);
    EXPECT_THAT(Texts(), testing::Contains("Complete 20 levels to unlock (19/20)")) << button;
    EXPECT_FALSE(HasPopup("BattleMatchDialog") || HasPopup("VideoHeartDialog") || HasPopup("RankPanel"));
    // Gives the message time to go, so that the one from the first button cannot satisfy the check
    // for the second.
    Wait(3);
  }
  Tap("m_ManualBtn");
  WaitForPopup("BattleManualPanel");
  CloseRules();
}

// An opponent that is meant to lose makes its third mistake, at this seed, while the player has put only the
// tiles of three hints.
constexpr std::uint64_t kSeedOfThreeMistakes = 11;

TEST_F(BattleTest, AnOpponentsThirdMistakeWinsTheBattle) {
  options.seed = kSeedOfThreeMistakes;
  LaunchBattleReady();
  EnterBattle();
  WaitForPlay();
  // The hints are the player's only puts, and the long wait after them leaves the rest of the race
  // to the opponent.
  for (int hint = 0; hint < 3; ++hint) {
    Tap("m_HintBtn");
    Wait(1);
  }
  Wait(400);
  FinishBattle();
  EXPECT_EQ(SeasonCounts().winNum, 1);
  EXPECT_EQ(Battles(), 1);
  // A win on an unfinished board can't have come from the player solving it, so it came from the
  // opponent's mistakes.
  EXPECT_NE(FindBoard()->GetHistory()->GetDoneNum(),
            static_cast<int>(FindBoard()->GetHistory()->LineDic().size()))
      << "the board was not finished";
}

// The player's bar counts the lines that are right now, so taking a tile out of a finished line sets it back.
TEST_F(BattleTest, ThePlayersBarFallsWhenAFinishedLineIsBroken) {
  LaunchBattleReady();
  EnterBattle();
  WaitForPlay();
  const History& history = *FindBoard()->GetHistory();
  const std::string total = std::to_string(history.LineDic().size());
  const LineData& line = history.LineDic().front();
  std::vector<Vec2Int> blanks;
  for (const CellData* cell : line.CellList()) {
    if (cell->IsBlank()) blanks.push_back(cell->Pos());
  }
  ASSERT_FALSE(blanks.empty());
  // These tiles may complete crossing lines as well, so the check below asks for at least one
  // finished line and not for exactly one.
  for (const Vec2Int pos : blanks) PutByTap(history.GetCell(pos)->Value(), pos);
  Wait(1);
  const int done = history.GetDoneNum();
  ASSERT_GE(done, 1);
  EXPECT_EQ(Text("m_MasterBattleItem/m_ProgressSlider"), fmt::format("{}/{}", done, total));

  // Dropping the tile on the number region takes it off the board. It may have belonged to more
  // than one finished line, so the count is only required to fall, and the bar must show whatever
  // it fell to.
  Drag(CellAt(blanks.front()), driver->CenterOf(FindBoard()->m_NumRegion->GetNode()));
  Wait(1);
  ASSERT_LT(history.GetDoneNum(), done) << "the line was broken";
  EXPECT_EQ(Text("m_MasterBattleItem/m_ProgressSlider"), fmt::format("{}/{}", history.GetDoneNum(), total));
}

}  // namespace
}  // namespace sumweave
