/*
 * Plays relax levels by touch and checks what the screen shows against the game's own records.
 * Most tests start on the fixed board of LaunchIntoLevelTwo, whose blanks are read back in the
 * order 1, 4, 5, 8 and whose tray starts with those same four values. Hints, coins and variants
 * are written before the launch, so that the game starts with them. The put helpers wait for the
 * board to rest, while raw driver touches leave the timing to the test.
 */
#include <fstream>

#include "driver/solver.h"
#include "game/frame/status_manager.h"
#include "game/levels/level_manager.h"
#include "journeys/play_journey.h"
#include "puzzle/board/history.h"
#include "puzzle/game_const.h"
#include "screens/play/board/board_base.h"
#include "support/game_play.h"

namespace sumweave {
namespace {

using GamePlay::Coins;
using testing::ElementsAre;

using namespace LevelTwo;

class LevelJourney : public PlayJourney {
 protected:
  static int Mistakes() { return LevelManager::Instance().GetNowHistoryRecord().history->GetMistakeNum(); }
  std::vector<std::string> Blanks() const { return LevelTwoBlanks(); }

  // How far the hint button strays from its place within `seconds`, in pixels.
  float HintHop(double seconds) {
    float hop = 0;
    // Keeps the largest distance of samples 0.05 s apart, so a hop counts even if the button is
    // back in place at the end.
    for (double waited = 0; waited < seconds; waited += 0.05) {
      hop = std::max(hop, Distance(WaitFor("m_HintRect").rect.Center(), WaitFor("m_HintBtn").rect.Center()));
      Wait(0.05);
    }
    return hop;
  }
};

TEST_F(LevelJourney, TilesArePutByTapAndDragAndSwappedReplacedAndTakenBack) {
  LaunchIntoLevelTwo();
  PutByTap(5, kOne);
  PutByDrag(1, kFive);
  EXPECT_THAT(Blanks(), ElementsAre("5", "", "1", ""));
  EXPECT_THAT(Tray(), ElementsAre(4, 8));

  // The target is taken, so the two tiles trade places.
  Carry(CellAt(kOne), Below(kFive));
  EXPECT_THAT(Blanks(), ElementsAre("1", "", "5", ""));
  EXPECT_FALSE(Sees("m_SelectedImage"));

  // The 8 breaks two lines at once, 7 - 3 = 8 and 8 + 5 = 9, yet one put counts as one mistake.
  PutByTap(8, kFour);
  Shot("level_wrong");
  EXPECT_EQ(Mistakes(), 1);
  PutByDrag(4, kFour);
  EXPECT_THAT(Blanks(), ElementsAre("1", "4", "5", ""));
  EXPECT_THAT(Tray(), ElementsAre(8));

  // The undo empties the cell instead of bringing back the 8 that the 4 replaced. The 1, let go
  // off the board, then returns to the tray.
  Tap("m_UndoBtn");
  Carry(CellAt(kOne), WaitFor("m_UndoBtn").rect.Center());
  EXPECT_THAT(Blanks(), ElementsAre("", "", "5", ""));
  EXPECT_THAT(Tray(), ElementsAre(1, 4, 8));

  PutByDrag(1, kOne);
  PutByTap(4, kFour);
  PutByDrag(8, kEight);
  Wait(1);
  Shot("level_won");
  Tap("m_NextBtn");
  WaitForPlay();
  EXPECT_EQ(Text("m_TitleText"), "Level 3");
  EXPECT_EQ(Text("m_NumText"), "14");
}

// The 8 that goes back into the cell that the 5 came from completes the bottom line, which the target is no
// part of, so no pulse would ever take a frame kept on the target away.
TEST_F(LevelJourney, ASwapThatCompletesOnlyTheLineItLeftKeepsNoFrameOnItsTarget) {
  LaunchIntoLevelTwo();
  PutByTap(8, kFive);
  PutByTap(5, kEight);
  // With the 1 and the 4 still missing, both columns stay open, and only 8 + 1 = 9 is complete.
  Carry(CellAt(kEight), Below(kFive));
  EXPECT_THAT(Blanks(), ElementsAre("", "", "5", "8"));
  EXPECT_FALSE(Sees("m_SelectedImage"));
}

TEST_F(LevelJourney, ACarriedTileStaysAboveThePointerAndGoesHomeWhenTheAppIsLeft) {
  LaunchIntoLevelTwo();
  driver->Down(TileOf(8));
  Wait(0.2);
  for (const Vec2Int cell : {kEight, kFour}) {
    driver->Move(Below(cell));
    EXPECT_LT(Distance(WaitFor("m_SelectedObj").rect.Center(), CellAt(cell)), 1);
    EXPECT_LT(Distance(WaitFor("m_SelectedImage").rect.Center(), CellAt(cell)), 1);
  }

  // The tile was last over kFour, where an 8 is wrong, so a put on the late release would show in
  // both the tray and the mistakes.
  driver->SetPaused(true);
  driver->SetPaused(false);
  driver->Up();
  Wait(0.5);
  EXPECT_THAT(Tray(), ElementsAre(1, 4, 5, 8));
  Solve();
  EXPECT_EQ(Mistakes(), 0);
}

TEST_F(LevelJourney, APauseHidesTheNumbersAndStopsTheClock) {
  LaunchIntoLevelTwo();
  // The last second of WaitForPlay and these 2.2 s make 3.2 s of play, which reads 00:03 only if
  // the 30 s of the pause are left out.
  Wait(2.2);
  Tap("m_TimerBtn");
  Wait(30);
  Shot("level_paused");
  EXPECT_EQ(CellText({1, 5}), "");
  // A hint tapped during the pause must not be spent: the count still reads 3 at the end.
  Tap("m_HintBtn");

  // Neither a dialog nor a trip to the background ends a pause that the player asked for.
  Tap("m_CurrencyNumUI/m_Btn");
  Tap("m_CloseBtn");
  driver->SetPaused(true);
  driver->SetPaused(false);
  Tap("m_ResumeBtn");
  EXPECT_EQ(CellText({1, 5}), "7");
  EXPECT_EQ(Text("m_TimerText"), "00:03");
  EXPECT_EQ(Text("m_HintBtn/m_HintRect/m_NumObj"), "3");
}

TEST_F(LevelJourney, HintsAreUsedThenBoughtThenOfferedAndCanWinALevel) {
  WriteSave({{"PropData", "0_1"}, {"CurrencyData", "0_250"}});
  LaunchIntoLevelTwo();
  PutByTap(5, kOne);
  PutByTap(1, kFive);
  PutByTap(4, kFour);
  PutByTap(8, kEight);

  // Two tiles are in each other's place, so this hint takes both back before it puts one.
  Tap("m_HintBtn");
  Wait(1);
  EXPECT_THAT(Blanks(), testing::AnyOf(ElementsAre("1", "4", "", "8"), ElementsAre("", "4", "5", "8")));
  EXPECT_EQ(Text("m_PriceText"), "120");
  Shot("level_no_hints");
  // One blank is left, so the bought hint wins the level.
  Tap("m_HintBtn");
  Tap("m_NextBtn");

  WaitForPlay();
  Tap("m_HintBtn");
  Wait(1);
  Tap("m_HintBtn");
  WaitForPopup("VideoPropDialog");
  // Each level took one bought hint at 120, and the win paid 4. The 14 coins left can't buy
  // another, hence the offer of a video.
  EXPECT_EQ(Coins(), 250 - 120 + 4 - 120);
}

// No blank of a line of five can be worked out from its line, so a hint has nothing to offer, and costs
// nothing.
TEST_F(LevelJourney, AHintThatCanFixNoBlankIsNeitherSpentNorBought) {
  WriteSave({{"PropData", "0_0"}, {"CurrencyData", "0_250"}});
  LaunchIntoLevel(2);
  Kill();
  // All five numbers of the line are blanks. With no hints in the save, a hint that did anything
  // would have to be paid for.
  const auto board = History::GetConfig(2, "20001;2;10001;1_1_1_1?+1?+1?+1?=4?", false);
  WriteSave({{LevelManager::GetHistoryKey(GameConst::RelaxModeType), board->ToString()}});

  LaunchIntoLevel(2);
  ASSERT_THAT(Tray(), ElementsAre(1, 1, 1, 1, 4));
  Tap("m_HintBtn");
  Wait(1);
  EXPECT_EQ(Coins(), 250);
  EXPECT_FALSE(HasPopup("VideoPropDialog"));
  EXPECT_FALSE(FindBoard()->GetHistory()->HasUsedNum());
}

TEST_F(LevelJourney, ARestartClearsTheBoardAndNothingInFlightReachesTheNewOne) {
  LaunchIntoLevelTwo();
  PutByTap(1, kOne);
  // No Wait stands between the two taps, so that the restart can meet the hint's tile in flight.
  driver->Tap(WaitFor("m_HintBtn").rect.Center());
  driver->Tap(WaitFor("m_RestartBtn").rect.Center());
  Wait(1);
  EXPECT_THAT(Blanks(), ElementsAre("", "", "", ""));
  EXPECT_THAT(Tray(), ElementsAre(1, 4, 5, 8));
  Solve();
  WaitFor("m_NextBtn");
}

TEST_F(LevelJourney, AKilledGameComesBackWithItsBoardAndItsMistake) {
  LaunchIntoLevelTwo();
  PutByTap(1, kOne);
  PutByTap(5, kFour);
  Kill();

  // LaunchIntoLevelTwo would write a fresh board over the saved one. LaunchIntoLevel sets only the
  // progress, and so resumes it.
  LaunchIntoLevel(2);
  EXPECT_THAT(Blanks(), ElementsAre("1", "5", "", ""));
  EXPECT_THAT(Tray(), ElementsAre(4, 8));
  Solve();
  EXPECT_EQ(Mistakes(), 1);
}

TEST_F(LevelJourney, TheNumberThatAHintPutIsMarkedAfterARelaunchTooUntilARestart) {
  LaunchIntoLevel(2);
  Tap("m_HintBtn");
  Wait(1);
  EXPECT_EQ(FindAll("m_HintMark").size(), 1u);
  Kill();

  LaunchIntoLevel(2);
  EXPECT_EQ(FindAll("m_HintMark").size(), 1u);
  Tap("m_RestartBtn");
  Wait(1);
  EXPECT_THAT(FindAll("m_HintMark"), testing::IsEmpty());
}

TEST_F(LevelJourney, TheHintButtonHopsForAPlayerWhoIsStuck) {
  LaunchIntoLevelTwo();
  // With the second that WaitForPlay adds, the button must keep still until about 19 s into the
  // level, and hop by about 21 s.
  Wait(15);
  EXPECT_LT(HintHop(3), 1);
  EXPECT_GT(HintHop(2), 30);

  // The cell needs 7 - 3 = 4, so each of these puts is wrong. Four in a row don't bring the hop,
  // the fifth does.
  for (const int wrong : {1, 5, 1, 5}) PutByTap(wrong, kFour);
  EXPECT_LT(HintHop(1), 1);
  PutByTap(1, kFour);
  EXPECT_GT(HintHop(1), 30);
}

TEST_F(LevelJourney, InTheVariantATapTakesAWrongNumberBackAsTheHandShowsOnce) {
  std::ofstream(dataDir.Path() / "remote-config.json") << R"({"nuvo_ab_tap_wrong": 2})";
  LaunchIntoLevelTwo();
  // Both rounds make the same mistake, 7 - 3 = 5. The hand shows in the first alone, but the tap
  // on the cell gives the 5 back in both.
  for (const bool isFirst : {true, false}) {
    PutByTap(5, kFour);
    EXPECT_EQ(Sees("m_GuideHandUI"), isFirst);
    driver->Tap(CellAt(kFour));
    Wait(0.5);
    EXPECT_THAT(Tray(), ElementsAre(1, 4, 5, 8));
  }
}

// Moves overtake each other's flights in more ways than anyone would list.
TEST_F(LevelJourney, AfterAnyFlurryOfTouchesTheScreenShowsTheGameAsItIs) {
  WriteSave({{"PropData", "0_999"}});
  LaunchIntoLevel(10);
  const Vec2 undo = WaitFor("m_UndoBtn").rect.Center();
  const Vec2 hint = WaitFor("m_HintBtn").rect.Center();
  // A fixed seed, so that a failing flurry can be played again.
  Random dice(1);

  for (int round = 0; round < 15; ++round) {
    SCOPED_TRACE(round);
    const History& history = *FindBoard()->GetHistory();
    // WaitNumList holds filled blanks too, so a move may replace or swap a tile as well as put
    // one.
    const auto anyBlank = [&] { return dice.Pick(history.WaitNumList()); };
    const auto anyTile = [&] {
      return driver->CenterOf(FindBoard()->m_NumRegion->GetNumItem(*dice.Pick(history.NumList())).GetNode());
    };
    const auto tapIn = [&] {
      driver->Tap(CellAt(anyBlank()));
      driver->Tap(anyTile());
    };
    // An entry listed twice is picked more often, which favors puts here and undos over hints
    // below.
    const std::vector<Action> gestures = {
        tapIn,
        tapIn,
        [&] { Drag(anyTile(), Below(anyBlank())); },
        [&] { Drag(CellAt(anyBlank()), Below(anyBlank())); },
        [&] {
          driver->Tap(dice.Pick(std::array{undo, undo, hint}));
        },
    };
    // Stops at two open goals, to keep the flurry clear of a win, which would end the board under
    // test.
    for (int i = 0; i < 12 && history.GetFinishGoalNum().remainNum > 2; ++i) dice.Pick(gestures)();
    Wait(1);

    // Collected in the order of NumList, so the comparison with Tray also checks that the tray is
    // laid out in that order.
    std::vector<int> freeTiles;
    for (const NumData* tile : history.NumList()) {
      const CellData* cell = tile->NowCell();
      if (tile->IsUseful()) freeTiles.push_back(tile->Value());
      if (!cell) continue;
      ASSERT_EQ(CellText(cell->Pos()), std::to_string(tile->Value()));
    }
    for (const Vec2Int blank : history.WaitNumList()) {
      ASSERT_EQ(CellText(blank).empty(), !history.GetCell(blank)->NowNum());
    }
    ASSERT_EQ(Tray(), freeTiles);
    ASSERT_EQ(FindAll("m_SelectedImage").size(), FindBoard()->SelectedCell() ? 1u : 0u);
    // Gives the next round a board with room for moves. It comes after the checks, which need the
    // flurry's result.
    if (history.GetFinishGoalNum().remainNum <= 2) Tap("m_RestartBtn");
  }
}

TEST_F(LevelJourney, TheQuickSolverOfATestBuildSpendsNoHints) {
  options.appVersion = "1.0.1";
  LaunchIntoLevel(2);
  EXPECT_FALSE(Sees("m_QuickSuccessBtn"));
  // The level is already on screen, so the restart is what brings up the text and the button of
  // the switch.
  StatusManager::SetIsShowLevelConfig(true);
  Tap("m_RestartBtn");
  EXPECT_EQ(Text("m_ZLevelDataText"), "Level: 20001-2-10001");
  Shot("level_test_build");
  Tap("m_QuickSuccessBtn");
  Tap("m_NextBtn");
  EXPECT_EQ(Text("m_NumObj"), "3");
}

}  // namespace
}  // namespace sumweave
