#include "game/frame/rich_text_linker.h"

#include "engine/core/stage.h"
#include "engine/ui/label.h"
#include "nuvolo/sdk/nuvolo_settings.h"
#include "support/services_test.h"
#include "support/touches.h"

namespace sumweave {
namespace {

using testing::ElementsAre;
using RichTextLinkerTest = ServicesTest;

// At size 20 the fake font's characters are 10 wide, so each link covers a known stretch of the line.
TEST_F(RichTextLinkerTest, OnlyALinkNamedForPrivacyOpensThePrivacyPage) {
  Node& node = TheStage().Root().AddChild("PolicyText").SetSize({150, 20});
  node.Add<Label>(TextStyle{.size = 20})
      .SetText(R"(<link="privacy_policy">aaaaa</link> and <link="Privacy">bbbbb</link>)");
  node.Add<RichTextLinker>();
  const auto tapAt = [&](float x) {
    TapAt(*this, node.LocalToWorld({x, 0}) * TheStage().UnitsPerWorldUnit());
  };

  tapAt(-50);
  tapAt(0);
  tapAt(50);
  const auto& settings = Nuvolo::NuvoloSettings::Instance();
  EXPECT_THAT(device.openedUrls, ElementsAre(settings.PrivacyPolicyUrl, settings.TermsOfServiceUrl));
}

}  // namespace
}  // namespace sumweave
