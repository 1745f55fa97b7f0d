#pragma once

#include "common/time_span.h"

// The player's settings and the switches of a test build. A setting is saved as it is set.
namespace sumweave::StatusManager {

void Init();

bool VibrateState();
void SetVibrateState(bool isOn);
bool SoundState();
void SetSoundState(bool isOn);
// Setting it also starts or pauses the music.
bool MusicState();
void SetMusicState(bool isOn);
// Setting it raises "UpdateTimerState".
bool TimerState();
void SetTimerState(bool isOn);
// The division sign: 0 "/", 1 ":", 2 "÷". Setting it raises "UpdateDiviSignIndex".
int DiviSignIndex();
void SetDiviSignIndex(int index);

// Whether this is a test build: one whose version ends in an odd digit.
bool IsTestMode();

// Off at every launch.
bool IsShowTestEntrance();
void SetIsShowTestEntrance(bool isShow);
bool IsShowLevelConfig();
void SetIsShowLevelConfig(bool isShow);

// The time test moves the game's clock ahead by AddTimeSpan, which is made of four saved parts.
bool IsTimeTest();
void SetIsTimeTest(bool isOn);
void TurnTimeTest();
// Whether the offset applies, which it never does outside a test build.
bool CheckIsTimeTest();
TimeSpan AddTimeSpan();
void SetAddTimeSpan(TimeSpan span);
int TimeTest_Day();
int TimeTest_Hour();
int TimeTest_Minute();
int TimeTest_Second();
// Rebuilds the offset from its saved parts.
void InitTimeTest();
// Sets one part: level 0 the seconds, 1 the minutes, 2 the hours, 3 the days. False when out of range.
bool UpdateTimeTest(int level, int value);

}  // namespace sumweave::StatusManager
