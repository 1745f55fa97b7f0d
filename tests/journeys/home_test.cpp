#include "journeys/play_journey.h"

namespace sumweave {
namespace {

class HomeJourney : public PlayJourney {
 protected:
  void LaunchHome(int levelsWon) {
    WriteProgress(levelsWon);
    Launch();
    WaitForScene("Home");
  }

  // From the level-complete page.
  void WinAndGoHome() {
    Solve();
    WaitFor("m_NextBtn");
    Wait(3);
    if (HasPopup("RateDialog")) Tap("m_CloseBtn");
    Tap("m_BackBtn");
    WaitForScene("Home");
  }
};

TEST_F(HomeJourney, TheMainModesArePlayedFromHomeAtTheirLevelsAndLeadBackToIt) {
  LaunchHome(1);
  Shot("home");
  EXPECT_EQ(Text("m_RelaxModeBtn"), "Relax Lv.2");
  EXPECT_EQ(Text("m_ExpertModeBtn"), "Expert Lv.1");

  Tap("m_RelaxModeBtn");
  WaitForPlay();
  EXPECT_EQ(Text("m_TitleText"), "Level 2");
  WinAndGoHome();
  EXPECT_EQ(Text("m_RelaxModeBtn"), "Relax Lv.3");

  Tap("m_ExpertModeBtn");
  WaitForPlay();
  WinAndGoHome();
  EXPECT_EQ(Text("m_ExpertModeBtn"), "Expert Lv.2");
  EXPECT_EQ(Text("m_RelaxModeBtn"), "Relax Lv.3");
}

}  // namespace
}  // namespace sumweave
