#include "screens/load/load_templates.h"
#include "screens/settings/settings_templates.h"
#include "support/view_test.h"

namespace sumweave {
namespace {

class BackdropTest : public ViewTest {
 protected:
  BackdropTest() {
    RegisterLoadTemplates();
    RegisterSettingsTemplates();
  }

  // Opens the popup, lets its show animation end and taps the dimmed corner above it.
  bool ClosesOnABackdropTap(auto popup, const BoxedList& param) {
    UIManager::Instance().ShowUI(popup, param);
    Wait(1);
    EXPECT_TRUE(IsOpen(popup));
    TapAt(*this, TheStage().CanvasSize() * Vec2{-0.45f, 0.45f});
    Wait(1);
    const bool isClosed = !IsOpen(popup);
    UIManager::Instance().CloseAllShowUI();
    return isClosed;
  }
};

// A popup that the flow goes on from only through its buttons stays when the dimmed screen around it is
// tapped.
TEST_F(BackdropTest, OnlyPopupsThatMayBeLeftFreelyCloseOnATapBesideThem) {
  const Action next = [] {};
  EXPECT_FALSE(ClosesOnABackdropTap(Dialog::PrivacyUI, {next}));
  EXPECT_FALSE(ClosesOnABackdropTap(Dialog::Rate, {}));
  EXPECT_FALSE(ClosesOnABackdropTap(Panel::RuleUI, {next}));
  EXPECT_FALSE(ClosesOnABackdropTap(Panel::DiviSign, {next}));

  EXPECT_TRUE(ClosesOnABackdropTap(Panel::RuleUI, {}));
  EXPECT_TRUE(ClosesOnABackdropTap(Panel::DiviSign, {}));
  EXPECT_TRUE(ClosesOnABackdropTap(Dialog::Setting, {}));
}

}  // namespace
}  // namespace sumweave
