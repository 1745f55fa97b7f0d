/*
 * Keeps the settings in PlayerPrefsUtil under fixed keys: a getter reads the store each time, so
 * there is no cached copy to keep in step. The two display switches and the clock offset live in
 * TestSwitches instead and are not saved. The offset is derived from four saved parts, so Init has
 * to run before AddTimeSpan is of use, and UpdateTimeTest rebuilds it after each change.
 */
#include "game/frame/status_manager.h"

#include <array>

#include "common/event_manager.h"
#include "common/player_prefs_util.h"
#include "engine/core/engine.h"
#include "game/frame/audio_manager.h"

namespace sumweave::StatusManager {
namespace {

using namespace PlayerPrefsUtil;

// These keys name values already saved on players' devices; a renamed key would read as its
// default.
constexpr char kVibrateKey[] = "VibrateState";
constexpr char kSoundKey[] = "SoundState";
constexpr char kMusicKey[] = "MusicState";
constexpr char kTimerKey[] = "TimerState";
constexpr char kDiviSignKey[] = "DiviSignIndex";
constexpr char kTimeTestKey[] = "IsTimeTest";
constexpr int kLastDiviSignIndex = 2;

struct OffsetPart {
  const char* key;
  // The highest value accepted, itself included.
  int max;
};
constexpr OffsetPart kSeconds{"TimeTest_Second", 59};
constexpr OffsetPart kMinutes{"TimeTest_Minute", 59};
constexpr OffsetPart kHours{"TimeTest_Hour", 24};
constexpr OffsetPart kDays{"TimeTest_Day", 1000};
// The position is the `level` that UpdateTimeTest takes, so the order must stay.
constexpr std::array kOffsetParts = {kSeconds, kMinutes, kHours, kDays};

struct TestSwitches {
  bool isShowTestEntrance = false;
  bool isShowLevelConfig = false;
  TimeSpan addTimeSpan;
};

TestSwitches& Switches() { return PerLaunch<TestSwitches>(); }

}  // namespace

void Init() { InitTimeTest(); }

// Off until the player turns it on, unlike sound, music and the timer, which start on.
bool VibrateState() { return GetBool(kVibrateKey, false); }
void SetVibrateState(bool isOn) { SetBool(kVibrateKey, isOn); }

bool SoundState() { return GetBool(kSoundKey, true); }
void SetSoundState(bool isOn) { SetBool(kSoundKey, isOn); }

bool MusicState() { return GetBool(kMusicKey, true); }
void SetMusicState(bool isOn) {
  SetBool(kMusicKey, isOn);
  if (isOn) {
    AudioManager::Instance().PlayBackgroundMusic();
  } else {
    AudioManager::Instance().PauseBackgroundMusic();
  }
}

bool TimerState() { return GetBool(kTimerKey, true); }
void SetTimerState(bool isOn) {
  SetBool(kTimerKey, isOn);
  // Raised after the value is stored, so a listener that calls TimerState gets the new one.
  EventManager::Instance().TriggerEvent(EventName::UpdateTimerState, isOn);
}

int DiviSignIndex() {
  const int index = GetInt(kDiviSignKey);
  // A stored value outside 0 to 2 reads as 0, so callers can use the result as an index into three
  // signs.
  return index >= 0 && index <= kLastDiviSignIndex ? index : 0;
}
void SetDiviSignIndex(int index) {
  SetInt(kDiviSignKey, index);
  EventManager::Instance().TriggerEvent(EventName::UpdateDiviSignIndex, index);
}

bool IsTestMode() {
  const std::string& version = TheDevice().Facts().appVersion;
  // "1.0.3" is a test build and "1.0.4" is not; nor is a version that is empty or ends in a
  // letter. The empty check must come first, as back() needs a character.
  return !version.empty() && std::string_view("13579").find(version.back()) != std::string_view::npos;
}

bool IsShowTestEntrance() { return Switches().isShowTestEntrance; }
void SetIsShowTestEntrance(bool isShow) { Switches().isShowTestEntrance = isShow; }
bool IsShowLevelConfig() { return Switches().isShowLevelConfig; }
void SetIsShowLevelConfig(bool isShow) { Switches().isShowLevelConfig = isShow; }

// Saved, so it outlasts a launch, unlike the switches above.
bool IsTimeTest() { return GetBool(kTimeTestKey); }
void SetIsTimeTest(bool isOn) { SetBool(kTimeTestKey, isOn); }
void TurnTimeTest() { SetIsTimeTest(!IsTimeTest()); }
bool CheckIsTimeTest() { return IsTestMode() && IsTimeTest(); }

// Gives the offset whether or not it applies; CheckIsTimeTest tells that.
TimeSpan AddTimeSpan() { return Switches().addTimeSpan; }
void SetAddTimeSpan(TimeSpan span) { Switches().addTimeSpan = span; }

int TimeTest_Day() { return GetInt(kDays.key); }
int TimeTest_Hour() { return GetInt(kHours.key); }
int TimeTest_Minute() { return GetInt(kMinutes.key); }
int TimeTest_Second() { return GetInt(kSeconds.key); }

void InitTimeTest() {
  SetAddTimeSpan(TimeSpan(TimeTest_Day(), TimeTest_Hour(), TimeTest_Minute(), TimeTest_Second()));
}

bool UpdateTimeTest(int level, int value) {
  if (level < 0 || level >= std::ssize(kOffsetParts)) return false;
  const OffsetPart& part = kOffsetParts[level];
  // Checked before anything is stored, so a refused value leaves the saved part and the offset as
  // they were. Level 0 takes 59 but refuses 60; level 2 with value 5 stores five hours.
  if (value < 0 || value > part.max) return false;
  SetInt(part.key, value);
  InitTimeTest();
  return true;
}

}  // namespace sumweave::StatusManager
