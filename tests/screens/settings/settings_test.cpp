/*
 * Drives the settings popups by tapping their buttons, and checks what is stored, which events are
 * raised and which analytics are sent. The fixture registers the templates first and forgets what
 * was sent until then, so that the tests see only their own reports. Recording of an event has to
 * start before the popup that raises it is used.
 */
#include "game/frame/status_manager.h"
#include "screens/load/load_templates.h"
#include "screens/settings/settings_templates.h"
#include "support/view_test.h"

namespace sumweave {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class SettingsTest : public ViewTest {
 protected:
  SettingsTest() {
    RegisterSettingsTemplates();
    RegisterLoadTemplates();
    ForgetSent();
  }

  void Open(auto popup, const BoxedList& param = {}) {
    UIManager::Instance().ShowUI(popup, param);
    Wait(0.5);
  }

  static bool Shows(std::string_view name) {
    return std::ranges::any_of(InspectStage(),
                               [&](const NodeReport& report) { return report.node->Name() == name; });
  }

  // The style buttons of the division-sign panel, "/", ":" and "÷".
  void TapStyle(int index) {
    // The index counts the tappable items in the order in which the stage reports them. A failed
    // assertion leaves only this helper, and the test that called it goes on.
    std::vector<Node*> items;
    for (const NodeReport& report : InspectStage()) {
      if (report.isTappable && report.node->Name() == "DiviSignItem") items.push_back(&*report.node);
    }
    ASSERT_EQ(items.size(), 3u);
    TapAt(*this, items[index]->WorldPosition() * TheStage().UnitsPerWorldUnit());
  }
};

TEST_F(SettingsTest, TheDivisionSignChangesOnlyOnOKAndOnlyWhenAnotherWasPicked) {
  const auto changes = Record(EventName::UpdateDiviSignIndex);
  Open(Panel::DiviSign);
  // Style 0 is the one already stored, so confirming it must raise no event and send nothing.
  TapStyle(0);
  Tap("m_OKBtn");
  Wait(0.5);
  EXPECT_THAT(*changes, IsEmpty());
  EXPECT_THAT(SentNames(), testing::Not(testing::Contains("division_style_set")));

  Open(Panel::DiviSign);
  TapStyle(1);
  // Closing without OK must drop the pick, so the stored index stays 0.
  UIManager::Instance().CloseUI(Panel::DiviSign);
  Wait(0.5);
  EXPECT_EQ(StatusManager::DiviSignIndex(), 0);

  Open(Panel::DiviSign);
  TapStyle(1);
  TapStyle(2);
  Tap("m_OKBtn");
  Wait(0.5);
  EXPECT_EQ(StatusManager::DiviSignIndex(), 2);
  EXPECT_EQ(changes->size(), 1u);
  // The report counts styles from 1: the change from index 0 to index 2 is sent as 1 and 3. The
  // passing pick of index 1 does not appear.
  EXPECT_THAT(SentParams("division_style_set"),
              ElementsAre(EndsWith(R"("before_division_id":1,"later_division_id":3})")));
}

TEST_F(SettingsTest, TheSwitchesAreStoredAndTheDialogReportsHowItWasOpened) {
  const auto timerStates = Record(EventName::UpdateTimerState);
  Open(Dialog::Setting);
  Tap("m_TimerSwitch");
  Tap("m_SoundSwitch");
  Tap("m_CloseBtn");
  Wait(0.5);
  Open(Dialog::Setting, {0});
  Tap("m_CloseBtn");
  Wait(0.5);

  EXPECT_FALSE(StatusManager::TimerState());
  EXPECT_FALSE(StatusManager::SoundState());
  EXPECT_EQ(timerStates->size(), 1u);
  // The second opening only taps close and still sends types 0 and 1, so these belong to opening
  // and closing, and the switches add no report. Without a parameter is_in_game is -1, otherwise
  // it is the number passed in.
  EXPECT_THAT(SentParams("click_set"),
              ElementsAre(EndsWith(R"("type":0,"is_in_game":-1})"), EndsWith(R"("type":1,"is_in_game":-1})"),
                          EndsWith(R"("type":0,"is_in_game":0})"), EndsWith(R"("type":1,"is_in_game":0})")));
}

TEST_F(SettingsTest, TheSettingsDialogOpensTheRulesAndTheDivisionSign) {
  Open(Dialog::Setting);
  Tap("m_HowToPlayBtn");
  Wait(0.5);
  EXPECT_TRUE(IsOpen(Panel::RuleUI));
  // The rules must close again before the settings dialog beneath them can take the next tap.
  Tap("m_OKBtn");
  Wait(0.5);
  Tap("m_DivisionStyleBtn");
  Wait(0.5);
  EXPECT_TRUE(IsOpen(Panel::DiviSign));
  EXPECT_FALSE(Shows("m_GuideTextObj"));
  Tap("m_OKBtn");
  Wait(0.5);

  // The tutorial's asks the player to choose.
  Open(Panel::DiviSign, {[] {}});
  EXPECT_TRUE(Shows("m_GuideTextObj"));
}

TEST_F(SettingsTest, TwoQuickTapsOnAcceptRunTheActionOnce) {
  int accepted = 0;
  Open(Dialog::PrivacyUI, {[&] { ++accepted; }});
  // The position is taken once, before the first tap, so that the second lands on the same spot
  // whatever the first did to the popup.
  const Vec2 accept = Tappable("m_AcceptBtn")->WorldPosition() * TheStage().UnitsPerWorldUnit();
  TapAt(*this, accept);
  TapAt(*this, accept);
  Wait(1);
  EXPECT_EQ(accepted, 1);
  EXPECT_FALSE(IsOpen(Dialog::PrivacyUI));
}

}  // namespace
}  // namespace sumweave
