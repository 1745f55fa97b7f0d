/*
 * Runs a battle against the simulated opponent, from the hand-over of the players through the
 * countdown to the end. The fixture enters a battle game, connects the callbacks with Init and
 * gives the view the board with SetData; the PlayBattleEnterAni event then starts the countdown,
 * and play begins kEntryTime later. Recover stands for time spent away from the app and moves the
 * opponent ahead by that much. Tests read the outcome from starts, enemyOvers and the texts and
 * hearts on the battle items.
 */
#include "screens/battle/game_battle_ui.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/rank/player_manager.h"
#include "puzzle/board/history.h"
#include "support/view_test.h"

namespace sumweave {
namespace {

// Seconds from the hand-over to the start of play. Tests wait slightly longer to be past the
// countdown.
constexpr float kEntryTime = 4.41667f;

// The battle layer on its own, with a board of the battle mode and what the game screen would hear.
class GameBattleUITest : public ViewTest {
 protected:
  GameBattleUITest() {
    PlayerModule::SetTotalCompleteNum(GameConst::UnlockBattleCompleteNum);
    game = GamePlay::Enter(GameConst::BattleModeType);
    view.Init(
        0, [this] { ++starts; },
        [this](bool isSuccess) {
          enemyOvers.push_back(isSuccess);
          // The player's result is the opposite of the opponent's, so an opponent who succeeds
          // ends the game as a loss for the player.
          view.OnGameOver(!isSuccess);
        });
    view.SetData(game.history);
  }

  void Enter() {
    const BattlePair players = PlayerManager::Instance().GetBattlePlayer();
    EventManager::Instance().TriggerEvent(EventName::PlayBattleEnterAni,
                                          {players.masterPlayer, players.enemyPlayer, Vec2{}, Vec2{}});
  }

  std::string EnemyProgress() const { return view.m_EnemyBattleItem->m_ProgressText->Text(); }
  int EnemyHearts() const {
    int hearts = 0;
    for (const Image* heart : view.m_EnemyBattleItem->m_HeartImages)
      hearts += heart->GetNode().IsActiveSelf();
    return hearts;
  }
  // Builds the same text as a progress bar, with the board's number of lines as the total.
  std::string Lines(int done) const { return fmt::format("{}/{}", done, game.history->LineDic().size()); }

  HeldGame game;
  GameBattleUI& view = BuildGameBattleUI(Root());
  int starts = 0;
  std::vector<bool> enemyOvers;
};

TEST_F(GameBattleUITest, TheCountdownStartsPlayAndTheOpponentTogether) {
  Enter();
  std::vector<std::string> labels;
  // Samples the label every 0.05 s and notes it when it changes. The 88 steps add up to 4.4 s,
  // just short of kEntryTime, so play must not have started yet.
  for (float t = 0; t < kEntryTime - 0.05f; t += 0.05f) {
    Wait(0.05);
    if (view.m_StartCDObj->IsActiveSelf() && (labels.empty() || labels.back() != view.m_StartCDText->Text()))
      labels.push_back(view.m_StartCDText->Text());
  }
  EXPECT_EQ(starts, 0);
  EXPECT_THAT(labels, testing::ElementsAre("3", "2", "1", "GO!"));
  EXPECT_THAT(audio.played, testing::Contains("countdown"));
  Wait(0.1);
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(view.m_StartCDObj->IsActiveSelf());
}

TEST_F(GameBattleUITest, AMalformedHandOverStartsNothing) {
  // Numbers stand where the two players belong, and the view has to ignore the whole event.
  EventManager::Instance().TriggerEvent(EventName::PlayBattleEnterAni, {1, 2, Vec2{}, Vec2{}});
  Wait(kEntryTime + 1);
  EXPECT_EQ(starts, 0);
  EXPECT_FALSE(view.m_TitleObj->IsActiveSelf());
}

// Time away before the players are handed over lets nobody play.
TEST_F(GameBattleUITest, TimeAwayBeforeTheHandOverCountsForNothing) {
  view.Recover(600);
  Wait(1);
  EXPECT_EQ(starts, 0);
  EXPECT_TRUE(enemyOvers.empty());
  // The countdown still runs in full after the hand-over, and the 600 s from before give the
  // opponent no line.
  Enter();
  Wait(kEntryTime + 0.1);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(EnemyProgress(), Lines(0));
}

TEST_F(GameBattleUITest, AReturnAfterNoTimeAwayGivesTheOpponentNothing) {
  Enter();
  Wait(kEntryTime + 0.1);
  // A negative time is possible when the device's clock is set back.
  for (const float away : {0.0f, -30.0f}) {
    view.Recover(away);
    Wait(Frames(2));
    EXPECT_EQ(EnemyProgress(), Lines(0)) << away;
  }
}

TEST_F(GameBattleUITest, AwayDuringTheCountdownEndsItAndCatchesTheOpponentUp) {
  Enter();
  Wait(1);
  view.Recover(60);
  EXPECT_EQ(starts, 1) << "play starts at once";
  EXPECT_FALSE(view.m_StartCDObj->IsActiveSelf());
  EXPECT_NE(EnemyProgress(), Lines(0)) << "a minute is enough for some lines";
  // Waits past the moment at which the original countdown would have ended, to show that it was
  // cancelled.
  Wait(kEntryTime);
  EXPECT_EQ(starts, 1) << "the countdown that was cut short doesn't start play again";
}

// However the time away is spent, the opponent ends the battle once, and nothing moves after that.
TEST_F(GameBattleUITest, ALongAbsenceEndsTheBattleOnceAndNothingIsCountedAfter) {
  Enter();
  Wait(kEntryTime + 0.1);
  view.Recover(3600);
  // There is no Wait before this check: Recover itself reports the end of the battle.
  ASSERT_EQ(enemyOvers.size(), 1u);
  const std::string progress = EnemyProgress();
  // Either end is valid. An opponent who succeeds has finished all lines, and one who fails has no
  // hearts left.
  if (enemyOvers[0]) {
    EXPECT_EQ(progress, Lines(static_cast<int>(game.history->LineDic().size())));
  } else {
    EXPECT_EQ(EnemyHearts(), 0);
  }
  Wait(60);
  EXPECT_EQ(EnemyProgress(), progress);
  EXPECT_EQ(enemyOvers.size(), 1u);
}

TEST_F(GameBattleUITest, ThePlayersBarFollowsAfterTheDelayButTheCountAtOnce) {
  Enter();
  Wait(kEntryTime + 0.1);
  GamePlay::Solve(*game.history);
  view.OnMasterStep(0.3f);
  const std::string total = Lines(game.history->GetDoneNum());
  // The text keeps the old count until the delay of 0.3 s has passed.
  EXPECT_NE(view.m_MasterBattleItem->m_ProgressText->Text(), total);
  Wait(0.35);
  EXPECT_EQ(view.m_MasterBattleItem->m_ProgressText->Text(), total);
}

// A tile taken back while the one that finished the line is still in the air: the bar ends on what the board
// shows, not on the count that was on its way.
TEST_F(GameBattleUITest, ThePlayersBarEndsOnTheNewestCount) {
  Enter();
  Wait(kEntryTime + 0.1);
  History& history = *game.history;
  std::vector<CellData*> blanks;
  for (CellData* cell : history.LineDic().front().CellList()) {
    if (cell->IsBlank()) blanks.push_back(cell);
  }
  ASSERT_FALSE(blanks.empty());
  for (CellData* cell : blanks) {
    for (NumData* tile : history.NumList()) {
      // Leaving the loop after the first match puts one tile on each blank, even if several tiles
      // have the same value.
      if (tile->IsUseful() && tile->Value() == cell->Value()) {
        history.NumTakeUp(cell, tile);
        break;
      }
    }
  }
  const int done = history.GetDoneNum();
  ASSERT_GE(done, 1);
  view.OnMasterStep(0.3f);
  history.NumTakeDown(blanks.front());
  ASSERT_LT(history.GetDoneNum(), done);
  // This update has no delay and overtakes the earlier one. When the 0.3 s of that one run out, it
  // must not bring the old count back.
  view.OnMasterStep(0);
  Wait(0.35);
  EXPECT_EQ(view.m_MasterBattleItem->m_ProgressText->Text(), Lines(history.GetDoneNum()));
}

TEST_F(GameBattleUITest, ThePlayerLosesAHeartForEachMistake) {
  Enter();
  Wait(kEntryTime + 0.1);
  // The player starts with three hearts, so three mistakes leave 2, 1 and 0.
  for (int remain = 2; remain >= 0; --remain) {
    view.TriggerInVaild(0);
    EXPECT_EQ(view.GetErrorRemain(), remain);
  }
}

TEST_F(GameBattleUITest, AConfirmedExitStopsTheOpponent) {
  Enter();
  Wait(kEntryTime + 0.1);
  EventManager::Instance().TriggerEvent(EventName::BattleExitConfirm);
  // An hour away ends a running battle, as shown above, but after the exit it must neither move
  // the opponent nor report an end.
  view.Recover(3600);
  Wait(600);
  EXPECT_TRUE(enemyOvers.empty());
  EXPECT_EQ(EnemyProgress(), Lines(0));
}

}  // namespace
}  // namespace sumweave
