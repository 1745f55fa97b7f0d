#include <string>
#include <vector>

#include "common/enum_util.h"
#include "common/templates.h"
#include "game/frame/ui_path.h"
#include "journeys/journey.h"

namespace sumweave {
namespace {

using PopupTemplatesJourney = Journey;

// The managers open a popup by its enumeration alone, so one without a template would be found only when it
// fails to open in front of a player.
TEST_F(PopupTemplatesJourney, EveryPopupHasOne) {
  Launch();
  std::vector<std::string> missing;
  const auto check = [&](const std::string& path) {
    if (!Templates::Find(path)) missing.push_back(path);
  };
  for (const Dialog dialog : EnumMembers<Dialog>()) check(UIPath::GetPath(dialog));
  for (const Panel panel : EnumMembers<Panel>()) check(UIPath::GetPath(panel));
  EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
}  // namespace sumweave
