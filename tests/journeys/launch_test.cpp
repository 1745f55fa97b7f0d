/*
 * Accepts the privacy policy, kills the app at the Guide scene, and relaunches into it.
 */
#include "journeys/journey.h"

namespace sumweave {
namespace {

using LaunchJourney = Journey;

TEST_F(LaunchJourney, AcceptingThePrivacyPolicySurvivesAKill) {
  Launch();
  Tap("m_AcceptBtn");
  WaitForScene("Guide");
  Kill();

  Relaunch(60);
  WaitForScene("Guide");
}

}  // namespace
}  // namespace sumweave
