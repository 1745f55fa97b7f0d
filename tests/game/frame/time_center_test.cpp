/*
 * Follows the game's notion of the current time as it weighs the saved last play time, the device
 * clock, a server's date header and a test offset. The tests arrange these sources first and then
 * call Center(), because the first call creates the singleton and starts its work. A relaunch
 * gives a fresh one while stored preferences stay.
 */
#include "game/frame/time_center.h"

#include "common/event_manager.h"
#include "common/player_prefs_util.h"
#include "game/frame/status_manager.h"
#include "support/engine_test.h"

namespace sumweave {
namespace {

using namespace std::chrono_literals;

// Noon puts midnight exactly 12 hours back and the end of the next day 36 hours ahead, the edges
// that the device clock test probes.
const DateTime kStart(2026, 3, 10, 12);

class TimeCenterTest : public EngineTest {
 protected:
  static TimeCenter& Center() { return TimeCenter::Instance(); }
  void ServeDate() {
    http.respond = [](const HttpRequest&) {
      return HttpResponse{.status = 200, .headers = {{"date", "Fri, 01 May 2026 08:00:00 GMT"}}};
    };
  }
};

TEST_F(TimeCenterTest, TicksAtOnceAndThenWithEachNewSecond) {
  Object listener;
  std::string heard;
  EventManager::Instance().RegisterEvent(EventName::TriggerOneSecond, listener, [&](const EventInfo& info) {
    heard += fmt::format("{}@{}", info.Value.As<int>().value(), Center().GetNowTime().Second());
  });
  // Both listeners must be registered before the first Center() call, or the tick it sends at once
  // would be missed.
  EventManager::Instance().RegisterEvent(EventName::UpdateCDUI, listener, [&] { heard += " "; });
  Center();
  // One frame of 2.5 seconds gives a single tick with the value 2, not two ticks. The further 0.6
  // seconds bring the total to 3.1 and so a tick with 3: the value is a running total.
  Step(2.5);
  Wait(0.6);
  EXPECT_EQ(heard, "0@0 2@2 3@3 ");
}

TEST_F(TimeCenterTest, WithoutAServerItFollowsTheDeviceOnlyIntoTheNextDay) {
  const struct {
    int hoursAway;
    bool follows;
    // From noon on March 10, -12 is still that day and -13 the day before; 35 is 23:00 on the next
    // day and 36 already the day after that. Outside this window time stays at the last play time.
    bool isNewDay;
  } cases[] = {{-12, true, false}, {-13, false, false}, {35, true, true}, {36, false, false}};
  const UtcTime start = clock.Now();
  for (const auto& each : cases) {
    SCOPED_TRACE(each.hoursAway);
    Relaunch();
    TimeCenter::SetLastPlayTime(kStart);
    clock.SetNow(start + std::chrono::hours(each.hoursAway));

    EXPECT_EQ(Center().GetNowTime(), each.follows ? kStart.AddHours(each.hoursAway) : kStart);
    EXPECT_EQ(Center().GetBackInterval().TotalHours(), each.follows ? each.hoursAway : 0);
    EXPECT_EQ(Center().IsBackCrossDay(), each.isNewDay);
  }
}

TEST_F(TimeCenterTest, SavesAtStartOnPauseAndOnLosingFocusButNotOnATick) {
  // Text that does not parse as a date must not block the start: the device time is taken and
  // saved in its place.
  PlayerPrefsUtil::SetString("LastPlayTime", "damaged");
  EXPECT_EQ(Center().GetNowTime(), kStart);
  Step(5);
  EXPECT_EQ(TimeCenter::LastPlayTime(), kStart);
  engine->SetFocused(false);
  EXPECT_EQ(TimeCenter::LastPlayTime(), kStart.AddSeconds(5));
  Step(5);
  Relaunch();
  EXPECT_EQ(TimeCenter::LastPlayTime(), kStart.AddSeconds(10));
}

TEST_F(TimeCenterTest, AServersDateEndsAFreezeAndOutranksTheDevice) {
  // A last play 30 days back lies outside the next-day window, so time would stand still there
  // until the server answers.
  TimeCenter::SetLastPlayTime(kStart.AddDays(-30));
  clock.SetUtcOffset(2h);
  ServeDate();
  Center();
  Step();
  // After the answer the device clock may jump without effect, while elapsed time still counts:
  // 08:00 GMT plus the 2 hour offset plus 60 seconds gives 10:01.
  clock.SetNow(clock.Now() - 1000h);
  clock.Advance(60);
  EXPECT_EQ(Center().GetNowTime(true), DateTime(2026, 5, 1, 10, 1));
  EXPECT_EQ(http.requests.size(), 1u);
}

TEST_F(TimeCenterTest, AsksEachAddressOnceAndNoneWhenOffline) {
  Center();
  Wait(5);
  std::set<std::string> addresses;
  for (const HttpRequest& request : http.requests) addresses.insert(request.url);
  EXPECT_EQ(addresses.size(), 4u);

  device.isOnline = false;
  Relaunch();
  Center();
  // The list carries over the relaunch, so an unchanged 4 means the offline run sent nothing, and
  // also that the online run asked each address once.
  EXPECT_EQ(http.requests.size(), 4u);
}

TEST_F(TimeCenterTest, TheTimeTestOutranksAServerButOnlyInATestBuild) {
  ServeDate();
  StatusManager::TurnTimeTest();
  // The first number picks the field and the second its value. Here 3 adds 5 days and 2 adds 24
  // hours, which takes March 10 to March 16; 60 for field 1 and 0 for field 4 are refused.
  EXPECT_TRUE(StatusManager::UpdateTimeTest(3, 5));
  EXPECT_TRUE(StatusManager::UpdateTimeTest(2, 24));
  EXPECT_FALSE(StatusManager::UpdateTimeTest(1, 60));
  EXPECT_FALSE(StatusManager::UpdateTimeTest(4, 0));

  for (const auto& [version, date] :
       {std::pair{"1.0.3", DateTime(2026, 3, 16)}, {"1.3.4", {2026, 5, 1}}, {"1.1a", {2026, 5, 1}}}) {
    device.facts.appVersion = version;
    Relaunch();
    StatusManager::Init();
    Center();
    Step();
    EXPECT_EQ(Center().GetNowDate(true), date) << version;
  }
}

}  // namespace
}  // namespace sumweave
