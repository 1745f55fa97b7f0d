/*
 * Keeps the install and launch facts in the preferences and answers questions about the app's age
 * from them. SessionStart must run first in a launch: it writes the first-open record and the
 * active-day counters that the other functions read. The age tests build on two measures, elapsed
 * time and calendar days, which both give nothing when the record does not read. A per-launch
 * status object holds the flags and also owns callbacks.
 */
#include "nuvolo/status/status_manager.h"

#include <cmath>
#include <limits>

#include "common/md5.h"
#include "engine/core/engine.h"
#include "engine/core/utf8.h"
#include "nuvolo/conversion/conversion_events.h"
#include "nuvolo/sdk/nuvo_logger.h"
#include "nuvolo/status/counters.h"
#include "nuvolo/status/feedback_mail.h"

namespace sumweave::Nuvolo::StatusManager {
namespace {

constexpr int kUnknownAge = std::numeric_limits<int>::max();
constexpr int kBrokenRun = -1;
constexpr int kFeedbackBlankLines = 2;

// Derives from Object so that LaunchOwner can hand it out as the owner of callbacks.
struct LaunchStatus : Object {
  bool isInitialized = false;
  bool isFirstOpen = false;
  int checkTimes = 0;
};

LaunchStatus& Status() { return PerLaunch<LaunchStatus>(); }

// Falls back to the older key, so that installs which have just that one keep their record. An
// empty text counts as absent.
std::string FirstStoredText(std::string_view key, std::string_view deprecatedKey) {
  std::string text = Prefs().GetString(key);
  return text.empty() ? Prefs().GetString(deprecatedKey) : text;
}

std::optional<DateTime> StoredFirstOpen() { return DateTime::ParseBinary(AppFirstOpen()); }

std::optional<TimeSpan> TimeSinceFirstOpen() {
  const auto firstOpen = StoredFirstOpen();
  return firstOpen ? std::optional(DateTime::Now() - *firstOpen) : std::nullopt;
}

std::optional<int> DaysSinceFirstOpen() {
  const auto firstOpen = StoredFirstOpen();
  return firstOpen ? std::optional(DaysBetween(*firstOpen, DateTime::Now())) : std::nullopt;
}

// If the clock was set back to before the first open, the age is negative and passes any positive
// limit.
bool IsYoungerThan(TimeSpan limit) {
  const auto age = TimeSinceFirstOpen();
  return age && *age < limit;
}

// Unpadded, so 11 January and 1 November share a sign. Installed copies have it stored in this form.
std::string DaySign(DateTime date) { return fmt::format("{}{}{}", date.Year(), date.Month(), date.Day()); }

void UpdateActiveDays() {
  const DateTime now = DateTime::Now();
  // Read before it is overwritten below, because the test for yesterday needs the old sign.
  const std::string lastSign = Prefs().GetString(StatusConst::ActiveDaySign);
  if (lastSign == DaySign(now)) return;

  Prefs().SetString(StatusConst::ActiveDaySign, DaySign(now));
  IncrementCounter(StatusConst::ActiveDays);

  const int run = ConsecutiveActiveDays();
  // The run >= 0 test keeps a broken run broken, since IncrementCounter would read -1 as 0 and
  // start again at 1. Playing on days 1 to 3 gives 3; skipping day 4 gives -1 on day 5; on day 6
  // the sign matches yesterday's, but the run stays -1.
  const bool isConsecutive = lastSign.empty() || (lastSign == DaySign(now.AddDays(-1)) && run >= 0);
  if (isConsecutive) {
    IncrementCounter(StatusConst::ConsecutiveActiveDays);
  } else if (run > 0) {
    Prefs().SetInt(StatusConst::ConsecutiveActiveDays, kBrokenRun);
  }
  EventManager::MarkActiveDay(isConsecutive);

  NuvoLogger::Log(fmt::format("累计登录天数：{}", ActiveDays()));
  NuvoLogger::Log(fmt::format("连续登录天数：{}", ConsecutiveActiveDays()));
}

}  // namespace

void SessionStart() {
  // Sets the flag before the work, so a nested call returns here too.
  if (std::exchange(Status().isInitialized, true)) return;

  IncrementCounter(StatusConst::AppOpenCount);
  // Both keys are tested, so that an install with just the older one is not taken for new.
  if (!Prefs().HasKey(StatusConst::AppFirstOpen) && !Prefs().HasKey(StatusConst::AppFirstOpenDeprecated)) {
    Status().isFirstOpen = true;
    Prefs().SetString(StatusConst::AppFirstOpen, std::to_string(DateTime::Now().ToBinary()));
    Prefs().SetString(StatusConst::AppFirstInstallVersion, TheDevice().Facts().appVersion);
  }
  UpdateActiveDays();
}

bool IsFirstOpen() { return Status().isFirstOpen; }

std::string AppFirstOpen() {
  return FirstStoredText(StatusConst::AppFirstOpen, StatusConst::AppFirstOpenDeprecated);
}

DateTime FirstOpenTime() { return StoredFirstOpen().value_or(DateTime::Now()); }

std::string FirstInstallVersion() {
  return FirstStoredText(StatusConst::AppFirstInstallVersion, StatusConst::AppFirstInstallVersionDeprecated);
}

int ActiveDays() { return Prefs().GetInt(StatusConst::ActiveDays); }
// Read directly, because ReadCounter would turn the -1 of a broken run into 0.
int ConsecutiveActiveDays() { return Prefs().GetInt(StatusConst::ConsecutiveActiveDays); }
int Interstitials() { return Prefs().GetInt(StatusConst::Interstitials); }
int RewardedAds() { return Prefs().GetInt(StatusConst::RewardedVideos); }
int Levels() { return Prefs().GetInt(StatusConst::Levels); }

int Days() {
  const auto days = DaysSinceFirstOpen();
  // Counts dates, not elapsed time: opened at 23:00, the app is on day 2 at 01:00, when Hours
  // gives 2.
  return days ? *days + 1 : kUnknownAge;
}

int Hours() {
  const auto age = TimeSinceFirstOpen();
  // Floor rounds downwards below zero too, so half an hour before the recorded time gives -1, not
  // 0.
  return age ? static_cast<int>(std::floor(static_cast<float>(age->TotalHours()))) : kUnknownAge;
}

bool InDay(int day) { return IsYoungerThan(TimeSpan::FromDays(day)); }
bool InHours(int hours) { return IsYoungerThan(TimeSpan::FromHours(hours)); }
// Without a record the second test is true, and it is the first that makes the range false.
bool InHoursRange(int beginHours, int endHours) { return InHours(endHours) && !InHours(beginHours); }

bool InDayRange(int beginDay, int endDay) {
  const auto days = DaysSinceFirstOpen();
  return days && beginDay <= *days && *days < endDay;
}

const Object& LaunchOwner() { return Status(); }

void ContinueWithOnMainThread(const Object& owner, Action action) {
  if (Status().isInitialized) {
    Engine::Get().Post(owner, std::move(action));
  } else {
    Call(std::move(action));
  }
}

RoutineHandle Invoke(const Object& owner, Action action, float seconds) {
  return CallAfter(owner, seconds, [action = std::move(action)] { Call(action); });
}

void CancelInvoke(RoutineHandle handle) { handle.Stop(); }

void OnNetwork(const Object& owner, Action callback, float timeSeconds, int checkCount) {
  // The number of checks is shared by all callers and not reset within the launch. With a
  // checkCount of 3, three earlier checks for other callbacks let this one run at once while
  // offline.
  if (TheDevice().IsOnline() || (checkCount > 0 && Status().checkTimes >= checkCount)) {
    return Call(std::move(callback));
  }
  ++Status().checkTimes;
  // Holds the owner by reference, so the owner must still be alive when the check runs.
  const auto checkAgain = [&owner, callback] { OnNetwork(owner, callback); };
  Invoke(owner, checkAgain, timeSeconds);
}

int64_t CurrentTimeMillis() {
  return std::chrono::floor<std::chrono::milliseconds>(TheClock().Now()).time_since_epoch().count();
}

std::string Md5(std::string_view input) {
  std::string ascii;
  // Goes by characters, not bytes: "é" is two bytes in UTF-8 but adds a single "?".
  for (const char32_t character : DecodeUtf8(input))
    ascii += character < 0x80 ? static_cast<char>(character) : '?';

  // The format applies to each byte of the digest, so 0x0A gives "0A" and the length stays fixed.
  return fmt::format("{:02X}", fmt::join(Md5Digest(ascii), ""));
}

std::string GetCountry() { return TheDevice().Facts().country; }

void Feedback() { SendFeedbackMail("[USERFEED] " + TheDevice().Facts().productName, kFeedbackBlankLines); }

}  // namespace sumweave::Nuvolo::StatusManager
