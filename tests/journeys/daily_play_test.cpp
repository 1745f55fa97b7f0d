#include "driver/solver.h"
#include "engine/ui/image.h"
#include "journeys/play_journey.h"
#include "screens/play/board/board_base.h"

namespace sumweave {
namespace {

class DailyPlayJourney : public PlayJourney {
 protected:
  // Such as "+-" for full, empty.
  std::string Hearts() const {
    std::string hearts;
    for (const SeenNode& heart : FindAll("m_HeartGroupObj/Heart")) {
      hearts += heart.node->Get<Image>()->GetSprite()->name == "heart/full" ? '+' : '-';
    }
    return hearts;
  }
};

TEST_F(DailyPlayJourney, EachWrongPutCostsAHeartAndTheLastEndsTheChallengeAsItsTileLands) {
  LaunchIntoTodaysChallenge();
  EXPECT_EQ(Hearts(), "+++");
  for (const std::string_view hearts : {"++-", "+--"}) {
    PutWrong();
    Wait(1);
    EXPECT_EQ(Hearts(), hearts);
  }
  Shot("daily_one_life");

  PutWrong();
  Wait(0.1);
  EXPECT_EQ(FindBoard()->State(), GameState::Start);
  Wait(0.1);
  EXPECT_EQ(FindBoard()->State(), GameState::Over);
  EXPECT_EQ(Hearts(), "---");
  // The failure dialog belongs to the daily screens, which may not be there yet.
  Wait(1);
  EXPECT_THAT(TakeProblems(), testing::Each(testing::HasSubstr("DailyFailureDialog")));
}

}  // namespace
}  // namespace sumweave
