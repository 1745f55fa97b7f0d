/*
 * Plays the tutorial from a fresh install, with right and wrong gestures, by skipping it, and with
 * the solver. The step text shows whether a gesture was accepted, and the analytics log shows
 * which stages were reported. StartTutorial has to come first in each test, since it accepts the
 * privacy dialog and waits for the board.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "journeys/play_journey.h"

namespace sumweave {
namespace {

using testing::ElementsAre;

// The two blanks of the tutorial's board: the 5 belongs in kCrossing and the 10 in kSum.
constexpr Vec2Int kCrossing{3, 3};
constexpr Vec2Int kSum{5, 3};

class TutorialJourney : public PlayJourney {
 protected:
  void StartTutorial() {
    Launch();
    Tap("m_AcceptBtn");
    WaitForPlay();
  }

  // Such as "2 Skip".
  std::vector<std::string> ReportedStages() const {
    // Reads the log from its beginning and leaves it in place, so the result covers everything
    // since the first launch.
    std::vector<std::string> stages;
    std::ifstream log(dataDir.Path() / "analytics.jsonl");
    for (std::string line; std::getline(log, line);) {
      const auto event = nlohmann::json::parse(line);
      if (event["to"] != "analytics" || event["name"] != "Guide") continue;
      stages.push_back(event["params"]["guide_id"].dump() + " " +
                       event["params"]["guide_name"].get<std::string>());
    }
    return stages;
  }
};

TEST_F(TutorialJourney, EachStepTakesOnlyItsOwnGestureAndTheLastLeadsToLevelOne) {
  StartTutorial();
  Shot("tutorial_1");
  // The first step wants a tap on the crossing. A tap on a tile, a correct drag and a tap on the
  // other blank must all leave it at 1/3.
  driver->Tap(TileOf(5));
  PutByDrag(10, kSum);
  driver->Tap(CellAt(kSum));
  EXPECT_EQ(Text("m_StepText"), "1/3");

  driver->Tap(CellAt(kCrossing));
  // The second step wants a tap on the 5. Dragging that same tile to its right place is refused,
  // and so is a tap on the 10, so the tray keeps both.
  PutByDrag(5, kCrossing);
  driver->Tap(TileOf(10));
  Shot("tutorial_2");
  EXPECT_EQ(Text("m_StepText"), "2/3");
  EXPECT_THAT(Tray(), ElementsAre(5, 10));

  driver->Tap(TileOf(5));
  Wait(1.4);
  Shot("tutorial_3");
  // The crossing already holds the 5, so a 10 dropped there must neither replace it nor finish the
  // step.
  PutByDrag(10, kCrossing);
  EXPECT_EQ(Text("m_StepText"), "3/3");
  EXPECT_EQ(CellText(kCrossing), "5");
  EXPECT_THAT(Tray(), ElementsAre(10));

  PutByDrag(10, kSum);
  EXPECT_FALSE(Sees("m_SkipBtn"));
  Tap("m_OKBtn");
  WaitForPopup("DiviSignPanel");
  Tap("m_OKBtn");
  Wait(1.2);
  Shot("tutorial_done");
  // The guide counts as done in the save before level one is opened.
  EXPECT_EQ(ReadSave().at("HasGuided"), PreferenceValue("1"));

  Tap("m_NewGameBtn");
  Solve();
  EXPECT_EQ(Text("m_NextText"), "Level 2");
  EXPECT_THAT(ReportedStages(), ElementsAre("0 Start", "1 ClickCell", "2 ClickNum", "3 DragPutNum",
                                            "4 ClickRuleOK", "5 ClickDiviStyleOK"));
}

TEST_F(TutorialJourney, IsSkippedOnlyOnceThatIsConfirmed) {
  StartTutorial();
  driver->Tap(CellAt(kCrossing));
  Tap("m_SkipBtn");
  Wait(0.5);
  Shot("tutorial_skip");
  // The instruction makes way for the dialog, and comes back when it has gone.
  EXPECT_FALSE(Sees("m_MessageText"));
  Tap("m_CloseBtn");
  WaitForNoPopup();
  Wait(0.6);
  EXPECT_TRUE(Sees("m_MessageText"));
  // Closing the dialog resumes the step it interrupted, and nothing is saved as done until the
  // skip is confirmed.
  EXPECT_EQ(Text("m_StepText"), "2/3");
  EXPECT_FALSE(ReadSave().contains("HasGuided"));

  Tap("m_SkipBtn");
  Tap("m_ConfirmBtn");
  // The step's mask would darken the page that closes the tutorial.
  EXPECT_FALSE(Sees("m_MaskObj"));
  Tap("m_NewGameBtn");
  WaitForPlay();
  EXPECT_EQ(Text("m_TitleText"), "Level 1");
  EXPECT_THAT(ReportedStages(), ElementsAre("0 Start", "1 ClickCell", "2 Skip"));
}

TEST_F(TutorialJourney, TheDriverSolvesItFromAnyStep) {
  StartTutorial();
  // Moves on to the second step, so that the solver does not begin at the start.
  driver->Tap(CellAt(kCrossing));
  Solve();
  WaitForPopup("RuleUIPanel");
}

}  // namespace
}  // namespace sumweave
