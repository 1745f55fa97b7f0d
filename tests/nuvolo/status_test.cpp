/*
 * Checks the install's age and activity counters, the feedback mail, the debug log and the
 * settings asset. The counters live in the preferences, so the tests either relaunch with time
 * passing or write a stored value and read the results back.
 */
#include "nuvolo/publisher_test.h"
#include "nuvolo/sdk/nuvo_logger.h"
#include "nuvolo/sdk/nuvolo_settings.h"
#include "nuvolo/status/status_manager.h"

namespace sumweave::Nuvolo {
namespace {

using StatusTest = PublisherTest;

TEST_F(StatusTest, CountsLaunchesAndDaysUntilTheRunBreaksForGood) {
  // Days go by the calendar: the third launch comes 13 hours after the first and is already day 2.
  // The gap of two days adds one active day only and sets the run to -1, where it stays although
  // the next launch follows a day later.
  const struct {
    double secondsAway;
    int days, activeDays, consecutiveDays;
  } launches[] = {{0, 1, 1, 1},    {kHour, 1, 1, 1},     {12 * kHour, 2, 2, 2},
                  {kDay, 3, 3, 3}, {2 * kDay, 5, 4, -1}, {kDay, 6, 5, -1}};
  int launchCount = 0;
  for (const auto& launch : launches) {
    Relaunch(launch.secondsAway);
    StatusManager::SessionStart();
    // The repeated call must not count: the open count still rises by one for each launch.
    StatusManager::SessionStart();
    SCOPED_TRACE(++launchCount);
    EXPECT_EQ(Prefs().GetInt("AppOpenCount"), launchCount);
    EXPECT_EQ(StatusManager::IsFirstOpen(), launchCount == 1);
    EXPECT_EQ(StatusManager::Days(), launch.days);
    EXPECT_EQ(StatusManager::ActiveDays(), launch.activeDays);
    EXPECT_EQ(StatusManager::ConsecutiveActiveDays(), launch.consecutiveDays);
  }
  // Year, month and day run together without padding.
  EXPECT_EQ(Prefs().GetString("NuvoloActiveDaySign"), "2026315");
}

TEST_F(StatusTest, AnOlderInstallKeepsItsAgeAndADamagedOneHasNone) {
  // A stored first opening makes this an existing install. Of the 30.5 hours only whole ones
  // count, giving 30.
  Prefs().SetString("AppFirstOpen", std::to_string(DateTime::Now().AddHours(-30.5).ToBinary()));
  StatusManager::SessionStart();
  EXPECT_FALSE(StatusManager::IsFirstOpen());
  EXPECT_EQ(StatusManager::Hours(), 30);
  EXPECT_TRUE(StatusManager::InHoursRange(30, 31));
  EXPECT_FALSE(StatusManager::InHoursRange(31, INT32_MAX));
  EXPECT_TRUE(StatusManager::InDayRange(1, 2));
  EXPECT_FALSE(StatusManager::InDay(1));

  // An unreadable time gives the largest age, yet no range holds it, not even one that ends at
  // that same number.
  Prefs().SetString("AppFirstOpen", "yesterday");
  EXPECT_EQ(StatusManager::Days(), INT32_MAX);
  EXPECT_EQ(StatusManager::Hours(), INT32_MAX);
  EXPECT_FALSE(StatusManager::InHoursRange(0, INT32_MAX));
  EXPECT_FALSE(StatusManager::InDayRange(0, INT32_MAX));
}

TEST_F(StatusTest, Md5IsUpperCaseAndTakesForeignCharactersAsQuestionMarks) {
  EXPECT_EQ(StatusManager::Md5("abc"), "900150983CD24FB0D6963F7D28E17F72");
  // The foreign character is three bytes in UTF-8 but becomes a single question mark, so the
  // replacement goes by character.
  EXPECT_EQ(StatusManager::Md5("a数c"), StatusManager::Md5("a?c"));
}

TEST_F(StatusTest, NothingInTheDeviceReportCanChangeTheMail) {
  // Left unescaped, the "&" would start another mail field and the "#" would cut off the rest of
  // the body.
  device.facts.deviceName = "A&cc=x@y#z";
  StatusManager::Feedback();
  EXPECT_THAT(device.openedUrls,
              ElementsAre("mailto:feedback@example.org?subject=%5BUSERFEED%5D%20Sumweave&body=%0A%0A"
                          "----------------------%0AVersion%3A%201.0.0%0ACountry%3A%20US%0A"
                          "Language%3A%20English%0ADevice%3A%20A%26cc%3Dx%40y%23z%0AOS%3A%20Test%20OS%0A"
                          "Screen%3A%20540%20x%20960%20%40%2060Hz%0A"));
}

TEST_F(StatusTest, TheLogIsSilentUnlessVerbose) {
  NuvoLogger::LogError("unheard");
  // Errors too are dropped until this is on.
  NuvoloSdk::SetDebugMode(true);
  NuvoLogger::Log("plain");
  NuvoLogger::Log("", "tagged");
  EXPECT_THAT(logLines, ElementsAre("[NVLog] plain ", "[NVLog] [] tagged "));
}

TEST_F(StatusTest, WithoutTheSettingsAssetEverySettingIsEmpty) {
  EXPECT_THAT(NuvoloSettings::Instance().TopAdsConfig(), HasSubstr(R"({"interstitial":[{"ecpm":350,)"));

  assetsDir = dataDir;
  // The settings are looked up anew after the relaunch, now in a directory without the asset. The
  // nullable accessor shows that, while the other still gives an object with empty texts.
  Relaunch();
  EXPECT_EQ(NuvoloSettings::NullableInstance(), nullptr);
  EXPECT_EQ(NuvoloSettings::Instance().TopAdsConfig(), "");
}

}  // namespace
}  // namespace sumweave::Nuvolo
