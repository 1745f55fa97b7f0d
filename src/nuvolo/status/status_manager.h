#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/date_time.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "nuvolo/status/status_const.h"

// The install and launch facts that the publisher layer decides by, and small services for the whole layer.
namespace sumweave::Nuvolo::StatusManager {

// Counts the launch and the day, and records the first open. Only the first call of a launch does anything.
void SessionStart();

// Whether this launch made the first-open record.
bool IsFirstOpen();
// The stored first-open time, in the binary date form.
std::string AppFirstOpen();
// Now, when the record does not read.
DateTime FirstOpenTime();
std::string FirstInstallVersion();

int ActiveDays();
// -1 for good once a day has been missed.
int ConsecutiveActiveDays();
int Interstitials();
int RewardedAds();
int Levels();

// Without a readable first-open record, these two give the largest integer and the tests below are false.
// Calendar days, 1 on the install day.
int Days();
// Whole hours since the first open.
int Hours();
bool InDay(int day);
bool InHours(int hours);
// A range includes its beginning and not its end. Here the install day is day 0.
bool InHoursRange(int beginHours, int endHours);
bool InDayRange(int beginDay, int endDay);

// Owns the callbacks of the layer's static classes, and so lives as long as the launch.
const Object& LaunchOwner();
// Runs `action` at the start of the next frame; before `SessionStart`, at once.
void ContinueWithOnMainThread(const Object& owner, Action action);
// Runs `action` after `seconds` of game time.
RoutineHandle Invoke(const Object& owner, Action action, float seconds);
void CancelInvoke(RoutineHandle handle);
// Runs `callback` now if the device is online, or if `checkCount` is above 0 and the launch has made that
// many checks. Otherwise it looks again after `timeSeconds`, and then every second without limit.
void OnNetwork(const Object& owner, Action callback, float timeSeconds = 1, int checkCount = -1);

int64_t CurrentTimeMillis();
// 32 upper-case hexadecimal digits. A character outside ASCII counts as "?".
std::string Md5(std::string_view input);
std::string GetCountry();
// This platform has no vendor device id.
inline std::string GetIDFV() { return ""; }
// The game always runs as a program of its own, never inside a development editor.
constexpr bool IsEditor() { return false; }

// Opens a mail to the feedback address.
void Feedback();

}  // namespace sumweave::Nuvolo::StatusManager
