#include "engine/ui/label.h"
#include "game/rank/player_manager.h"
#include "screens/battle/battle_over_ui.h"
#include "screens/battle/battle_result_ui.h"
#include "screens/battle/battle_templates.h"
#include "screens/battle/game_battle_ui.h"
#include "screens/battle/win_streak_item.h"
#include "screens/rank/rank_templates.h"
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

  static const BattleSeasonData& Season() { return *BattleManager::Instance().NowSeasonData(); }

  // Plays a battle without its screens, the page having been set up before it as the game does.
  void Battle(bool isWin) {
    over.SetData(BattleManager::Instance().NowSeasonData());
    const HeldGame game = GamePlay::Enter(GameConst::BattleModeType);
    if (isWin) return GamePlay::Win(game);
    LevelManager::Instance().GameFailure(*game.history, GameResult::kOutOfMistakes);
  }

  GameBattleUI& layer = BuildGameBattleUI(Root());
  BattleResultUI& result = *layer.m_BattleResultUI;
  BattleOverUI& over = *layer.m_BattleOverUI;
};

TEST_F(BattlePagesTest, TheResultTakesATapOnlyOnceItsBreakIsOverAndOnlyOnce) {
  int dones = 0;
  result.Init([&] { ++dones; });
  const BattlePair players = PlayerManager::Instance().GetBattlePlayer();
  result.Show(players.masterPlayer, players.enemyPlayer, true);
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

TEST_F(BattlePagesTest, TheCrownGoesToTheWinner) {
  const BattlePair players = PlayerManager::Instance().GetBattlePlayer();
  for (const bool isMasterWin : {true, false}) {
    result.Show(players.masterPlayer, players.enemyPlayer, isMasterWin);
    Wait(3);
    EXPECT_EQ(result.m_MasterItem->m_CrownRect->IsActiveSelf(), isMasterWin);
    EXPECT_EQ(result.m_EnemyItem->m_CrownRect->IsActiveSelf(), !isMasterWin);
    EXPECT_EQ(result.m_MasterItem->m_CrownRect->Alpha(), isMasterWin ? 1 : 0);
  }
}

TEST_F(BattlePagesTest, AWinFillsTheBarAndLightsTheNextStep) {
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
  EXPECT_EQ(lit(), "###--");
  Tap("m_GiveUpBtn");
  Wait(0.5);
  EXPECT_EQ(lit(), "##---");
  Wait(0.2);
  EXPECT_EQ(lit(), "#----");
}

}  // namespace
}  // namespace sumweave
