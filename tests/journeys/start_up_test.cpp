/*
 * Follows a first start and a second one through the loading screen, comparing the loading steps
 * that each writes to the analytics log.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "common/json_fields.h"
#include "journeys/journey.h"

namespace sumweave {
namespace {

using testing::ElementsAre;

class StartUpJourney : public Journey {
 protected:
  // Without those of the publisher's start, which goes on at its own pace.
  std::vector<int> TakeLoadingSteps() {
    const auto log = options.dataDir / "analytics.jsonl";
    std::vector<int> steps;
    std::ifstream file(log);
    for (std::string line; std::getline(file, line);) {
      const Json record = ParseJson(line);
      if (record.at("to") != "analytics" || record.at("name") != "Loading") continue;
      if (const int step = record.at("params").at("loading_step_id"); step < 100) steps.push_back(step);
    }
    // Removing the log makes each call return only the steps since the call before, so the second
    // start is not mixed with the first.
    std::filesystem::remove(log);
    return steps;
  }
};

TEST_F(StartUpJourney, OnlyAFirstStartWaitsForThePrivacyDialog) {
  Launch();
  EXPECT_EQ(Text("m_ProgressText"), "0%");
  Wait(3);
  EXPECT_FALSE(HasPopup("PrivacyUIDialog"));
  Wait(1);
  EXPECT_EQ(Text("m_ProgressText"), "100%");

  // Touches the screen away from the button: neither that nor five more seconds may get past the
  // dialog.
  driver->Tap({10, 10});
  Wait(5);
  EXPECT_EQ(driver->Scene(), "Load");
  Tap("m_AcceptBtn");
  WaitForScene("Guide");
  EXPECT_THAT(TakeLoadingSteps(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17));

  Relaunch();
  WaitForScene("Guide");
  // With no dialog to wait for, steps 15 and 16 drop out, while 17 still closes the list.
  EXPECT_THAT(TakeLoadingSteps(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17));
}

}  // namespace
}  // namespace sumweave
