/*
 * Shows the simulated store sheet and web page, presses their buttons and checks that the texts
 * fit, appear and vanish again. Both tests go through the same two helpers, which run a frame
 * before they inspect the stage, so that a view just opened is included.
 */
#include "engine/core/node.h"
#include "engine/ui/inspection.h"
#include "screens/simulated/simulated_store_sheet.h"
#include "screens/simulated/simulated_web_page.h"
#include "support/services_test.h"
#include "support/touches.h"

namespace sumweave {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SimulatedViewsTest : public ServicesTest {
 protected:
  void Tap(std::string_view name) {
    Step();
    for (const NodeReport& report : InspectStage()) {
      if (report.node->Name() != name || !report.isTappable) continue;
      TapAt(*this, report.bounds.Center());
      // Leaves the loop at once, since the reports describe the stage as it was before the tap.
      // The half second lets the view close.
      return Wait(0.5);
    }
    ADD_FAILURE() << name << " cannot be tapped";
  }

  std::vector<std::string> ShownTexts() {
    Step();
    std::vector<std::string> texts;
    for (const NodeReport& report : InspectStage()) {
      // Each call doubles as a layout check, so a text that overflows fails the test even if its
      // words are right.
      EXPECT_FALSE(report.overflows) << report.node->Path();
      if (report.text) texts.push_back(*report.text);
    }
    return texts;
  }
};

TEST_F(SimulatedViewsTest, TheStoreSheetSaysThatNothingIsChargedAndGoesWithTheAnswer) {
  SimulatedStoreSheet view;
  std::vector<bool> answers;
  // One sheet is shown twice, which also checks that it can be used again after an answer.
  for (const char* button : {"StoreCancel", "StoreConfirm"}) {
    view.Show({.localizedTitle = "No Ads", .localizedPriceString = "$4.99"},
              [&](bool answer) { answers.push_back(answer); });
    EXPECT_THAT(ShownTexts(), AllOf(Contains("$4.99"), Contains(HasSubstr("No money is charged"))));
    Tap(button);
    EXPECT_THAT(ShownTexts(), IsEmpty());
  }
  EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(SimulatedViewsTest, EachShippedPageFitsAndCloses) {
  SimulatedWebPage view;
  Services().webView.SetView(view);
  for (const bool isPrivacyPolicy : {true, false}) {
    // Both rounds pass the same first argument, so the flag alone picks the page.
    Services().webView.OpenWebView("", isPrivacyPolicy);
    EXPECT_THAT(ShownTexts(), Contains(isPrivacyPolicy ? "Privacy Policy" : "Terms of Service"));
    Tap("PageClose");
    EXPECT_THAT(ShownTexts(), IsEmpty());
  }
}

}  // namespace
}  // namespace sumweave
