/*
 * Checks the result page and the battle-over page, both taken from one GameBattleUI but shown
 * without the battle screen. Tests either call Show on the result page with two players, or play
 * battles through the managers and then show the battle-over page, which animates from the state
 * before the battle to the one after it. Waits are matched to the animation sequences, so a change
 * in their timing moves the points at which texts and taps are checked.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/rank/player_manager.h"
#include "screens/battle/badge_ui.h"
#include "screens/battle/badge_ui_ani.h"
#include "screens/battle/battle_over_ui.h"
#include "screens/battle/battle_result_ui.h"
#include "screens/battle/battle_templates.h"
#include "screens/battle/game_battle_ui.h"
#include "screens/battle/win_streak_item.h"
#include "screens/rank/rank_templates.h"
#include "support/drawn.h"
#include "support/view_test.h"

namespace sumweave {
namespace {

// The two pages after a battle, on their own.
class BattlePagesTest : public ViewTest {
 protected:
  BattlePagesTest() {
    RegisterBattleTemplates();
    RegisterRankTemplates();
    PlayerModule::SetTotalCompleteNum(GameConst::UnlockBattleCompleteNum);
    layer.Init(
        0, [] {}, [](bool) {});
    layer.GetNode().SetActive(true);
  }

  // Asks the manager anew on each call, so it reflects the battles played so far.
  static const BattleSeasonData& Season() { return *BattleManager::Instance().NowSeasonData(); }

  // Plays a battle without its screens, the page having been set up before it as the game does.
  void Battle(bool isWin) {
    over.SetData(BattleManager::Instance().NowSeasonData());
    const HeldGame game = GamePlay::Enter(GameConst::BattleModeType);
    if (isWin) return GamePlay::Win(game);
    // A loss is reported straight to LevelManager as running out of mistakes; no wrong tile is
    // placed.
    LevelManager::Instance().GameFailure(*game.history, GameResult::kOutOfMistakes);
  }

  // Members are initialized in the order of their declaration, so layer must stay ahead of the two
  // pages that are taken from it.
  GameBattleUI& layer = BuildGameBattleUI(Root());
  BattleResultUI& result = *layer.m_BattleResultUI;
  BattleOverUI& over = *layer.m_BattleOverUI;
};

TEST_F(BattlePagesTest, TheResultTakesATapOnlyOnceItsBreakIsOverAndOnlyOnce) {
  int dones = 0;
  result.Init([&] { ++dones; });
  const BattlePair players = PlayerManager::Instance().GetBattlePlayer();
  result.Show(players.masterPlayer, players.enemyPlayer, true);
  // The page takes taps somewhere between 2 and 2.4 s after Show.
  Wait(2);
  EXPECT_FALSE(result.GetNode().IsInteractable());
  Wait(0.4);
  ASSERT_TRUE(result.GetNode().IsInteractable()) << "without an ad, straight after the sequence";
  Tap("m_BattleResultUI");
  Wait(Frames(3));
  Tap("m_BattleResultUI");
  EXPECT_EQ(dones, 1) << "a second tap during the fade does not open the next page again";
  Wait(0.5);
  EXPECT_FALSE(result.GetNode().IsActiveSelf());
}

TEST_F(BattlePagesTest, TheResultsLightPlaysOnArrivalThenRestsAndPlaysAgainOnTheNextResult) {
  result.Init([] {});
  Node& light = *result.m_BGImage->GetNode().Find("Light");
  const Node& rays = *light.Find("Picture");
  const BattlePair players = PlayerManager::Instance().GetBattlePlayer();
  // The second round reuses the page that the first one dismissed, which shows that the light
  // starts anew instead of staying at rest.
  for (const bool isMasterWin : {true, false}) {
    SCOPED_TRACE(isMasterWin);
    result.Show(players.masterPlayer, players.enemyPlayer, isMasterWin);
    Wait(1);
    EXPECT_NE(rays.Rotation(), 0) << "the rays turn as the screen arrives";
    EXPECT_GT(CountDrawn("fx/sparkle"), 3);
    Wait(5);
    EXPECT_EQ(rays.Rotation(), 0) << "and stand upright, still";
    EXPECT_EQ(CountDrawn("fx/sparkle"), 0);
    EXPECT_GT(engine->IdleSeconds(), 0) << "at rest, the screen asks for no frame";
    Tap("m_BattleResultUI");
    Wait(1);
    ASSERT_FALSE(result.GetNode().IsActiveSelf());
  }
}

TEST_F(BattlePagesTest, TheCrownGoesToTheWinner) {
  const BattlePair players = PlayerManager::Instance().GetBattlePlayer();
  // The win comes first, so the loss after it must also hide the crown that the player's item
  // still has from the round before.
  for (const bool isMasterWin : {true, false}) {
    audio.played.clear();
    result.Show(players.masterPlayer, players.enemyPlayer, isMasterWin);
    Wait(3);
    EXPECT_THAT(audio.played, testing::Contains(isMasterWin ? "Wincrown" : "PKlose"));
    EXPECT_THAT(audio.played, testing::Not(testing::Contains(isMasterWin ? "PKlose" : "Wincrown")));
    EXPECT_EQ(result.m_MasterItem->m_CrownRect->IsActiveSelf(), isMasterWin);
    EXPECT_EQ(result.m_EnemyItem->m_CrownRect->IsActiveSelf(), !isMasterWin);
    EXPECT_EQ(result.m_MasterItem->m_CrownRect->Alpha(), isMasterWin ? 1 : 0);
  }
}

TEST_F(BattlePagesTest, AWinFillsTheBarAndLightsTheNextStep) {
  // The first win brings one point, hence 0/3 before the animation and 1/3 after it.
  over.Init(0);
  Battle(true);
  over.Show(true);
  EXPECT_FALSE(over.GetNode().IsInteractable());
  EXPECT_EQ(over.m_LevelProgressText->Text(), "0/3");
  Wait(4);
  EXPECT_EQ(over.m_LevelProgressText->Text(), "1/3");
  EXPECT_EQ(over.m_WinNumText->Text(), "1");
  EXPECT_TRUE(over.GetNode().IsInteractable());
}

// Level 5 at 4 of 5 points, and a win at a streak of one brings 2: the bar fills in 0.16 s, the new badge
// comes in during a pause, and the bar goes on from 0 to 1 of 8 in 0.1 s.
TEST_F(BattlePagesTest, AWinAcrossABadgeFillsTheBarThenShowsTheNewBadge) {
  constexpr float kEntry = Frames(53);
  over.Init(0);
  const auto season = std::make_shared<BattleSeasonData>(0, TimeCenter::Instance().GetNowMonth(), 5, 4, 1, 1,
                                                         0, AllBattleRecord(0));
  // As in Battle, the page gets the season before the win is booked, so that the bar can start
  // from 4 of 5.
  over.SetData(season);
  const auto won = std::make_shared<LevelRecord>(GameConst::BattleModeType, GameConst::BattleLevelType, 1,
                                                 LevelState::Success, 30, 1, 0, 0, 0);
  // Of the 2 points, one completes level 5 and the other is left over, which gives 1 of 8 on level
  // 6.
  ASSERT_EQ(season->GameOver(won, 5), 2);
  over.Show(true);
  const auto badgeText = [this] { return over.m_BadgeUIAni->m_BadgeUI->m_LevelText->Text(); };

  // The first part of the bar needs 0.16 s: 0.1 s after the entry it is still filling, and at 0.2
  // s the pause with 0/8 has begun.
  Wait(kEntry + 0.1f);
  EXPECT_EQ(badgeText(), "5");
  Wait(0.1);
  EXPECT_EQ(over.m_LevelProgressText->Text(), "0/8");
  EXPECT_EQ(over.m_TargetLevelText->Text(), "7");
  Wait(1.2);
  // The pause has lasted well over a second by now. The new badge and the last point both show
  // within the next 0.3 s.
  EXPECT_EQ(over.m_LevelProgressText->Text(), "0/8") << "the bar waits for the badge";
  Wait(0.3);
  EXPECT_EQ(over.m_LevelProgressText->Text(), "1/8");
  EXPECT_EQ(badgeText(), "6");
}

// The offer comes at the very end of the chain, and giving it up puts the lit steps out one by one.
TEST_F(BattlePagesTest, ALossThatEndsAStreakOffersToKeepItLast) {
  over.Init(0);
  Battle(true);
  Battle(true);
  ASSERT_EQ(Season().WinStreakLevel(), 2);
  Battle(false);
  over.Show(false);
  Wait(0.3);
  EXPECT_FALSE(over.GetNode().IsInteractable());
  EXPECT_FALSE(IsOpen(Dialog::BattleKeepWinStreak));
  Wait(4);
  // The loss may bring up rank changes first, and the offer waits behind them. The loop is bounded
  // so that a panel that keeps returning fails the test instead of hanging it.
  for (int i = 0; i < 3 && IsOpen(Panel::RankChange); ++i) {
    UIManager::Instance().CloseUI(Panel::RankChange);
    Wait(2);
  }
  ASSERT_TRUE(IsOpen(Dialog::BattleKeepWinStreak));
  EXPECT_TRUE(over.GetNode().IsInteractable());

  const auto lit = [this] {
    std::string steps;
    for (const Node* step : over.m_WinStreakParent->Children())
      steps += step->Get<WinStreakItem>()->m_UnlockedImage->GetNode().IsActiveSelf() ? '#' : '-';
    return steps;
  };
  // A streak of 2 lights three steps, one more than the streak. Giving up puts out the third, then
  // the second, and the first stays lit.
  EXPECT_EQ(lit(), "###--");
  Tap("m_GiveUpBtn");
  Wait(0.5);
  EXPECT_EQ(lit(), "##---");
  Wait(0.2);
  EXPECT_EQ(lit(), "#----");
}

}  // namespace
}  // namespace sumweave
