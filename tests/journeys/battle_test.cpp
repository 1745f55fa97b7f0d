#include "game/battle/battle_manager.h"
#include "game/economy/player_module.h"
#include "game/frame/scene_controller.h"
#include "game/frame/ui_manager.h"
#include "journeys/battle_journey.h"

namespace sumweave {
namespace {

using BattleTest = BattleJourney;

WinLostNum SeasonCounts() { return BattleManager::Instance().NowSeasonData()->AllRecord().GetWinLostNum(); }

TEST_F(BattleTest, ABattleWonOnTheBoardIsBookedOnceAndEndsOnTheBattleOverPage) {
  LaunchBattleReady();
  EnterBattle();
  WaitForNoPopup();
  Wait(1);
  Shot("countdown");
  WaitForPlay();
  Shot("race");
  Solve();
  WaitFor("m_BattleResultUI");
  Wait(3);
  Shot("result");
  Tap("m_BattleResultUI");
  Wait(4);
  Shot("battle_over");
  EXPECT_EQ(SeasonCounts().winNum, 1);
  EXPECT_EQ(SeasonCounts().lostNum, 0);
  Tap("m_HomeBtn");
  WaitForScene("Home");
  EXPECT_EQ(SeasonCounts().winNum, 1);
  TakeProblems();
}

}  // namespace
}  // namespace sumweave

namespace sumweave {
namespace {

TEST_F(BattleTest, ALeftBattleIsBookedOnceAsLostWhateverTheOpponentDoesAfterwards) {
  LaunchBattleReady();
  EnterBattle();
  WaitForPlay();
  Tap("m_BackBtn");
  WaitForPopup("BattleExitDialog");
  Shot("exit_dialog");
  Tap("m_ConfirmBtn");
  WaitForScene("Home");
  // Long enough for any opponent to have finished the board.
  Wait(120);
  EXPECT_EQ(SeasonCounts().winNum, 0);
  EXPECT_EQ(SeasonCounts().lostNum, 1);
  EXPECT_EQ(BattleManager::Instance().NowSeasonData()->AllRecord().AllList().size(), 1u);
  TakeProblems();
}

TEST_F(BattleTest, AMatchClosedBeforeItsBattleLeavesNoMatchMarkedOpen) {
  LaunchBattleReady();
  OpenBattleTab();
  Tap("m_PlayBtnContent/m_PlayBtn");
  WaitForPopup("BattleMatchDialog");
  ASSERT_TRUE(SceneController::Instance().IsInBattleMatch());
  UIManager::Instance().CloseAllShowUI();
  Wait(0.5);
  EXPECT_FALSE(SceneController::Instance().IsInBattleMatch());
  EXPECT_EQ(PlayerModule::Instance().CurrentMode(), GameMode::Main) << "no battle was entered";
  TakeProblems();
}

}  // namespace
}  // namespace sumweave

namespace sumweave {
namespace {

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
  TakeProblems();
}

}  // namespace
}  // namespace sumweave
