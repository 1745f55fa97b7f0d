#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/core/files.h"
#include "engine/platform/system/environment.h"
#include "engine/platform/system/link_opener.h"
#include "engine/platform/system/mixer_audio.h"
#include "engine/platform/system/system_clock.h"
#include "engine/platform/window/frame_timer.h"
#include "support/temporary_folder.h"

namespace sumweave {
namespace {

using namespace std::chrono;

TEST(EnvironmentTest, TheFirstLocaleVariableThatIsSetGivesTheLanguage) {
  constexpr std::array kNames = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  const std::pair<std::array<const char*, 4>, std::string> cases[] = {
      {{"", "", "", ""}, "en/"},
      {{"", "", "", "pt_BR.UTF-8"}, "pt/BR"},
      {{"", "C.UTF-8", "ja_JP", "de_DE"}, "en/JP"},
      {{"", "", "ko_KR", "de_DE"}, "ko/KR"},
      {{"fr:de", "it_CH@euro", "", ""}, "fr/CH"},
      {{"../x", "", "", ""}, "en/"},
  };
  for (const auto& [values, expected] : cases) {
    for (std::size_t i = 0; i < kNames.size(); ++i) setenv(kNames[i], values[i], 1);
    const DeviceFacts facts = ReadDeviceFacts();
    EXPECT_EQ(facts.language + "/" + facts.country, expected);
  }
}

TEST(SystemClockTest, FollowsTheZoneThroughSummerTime) {
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  const SystemClock clock;
  EXPECT_EQ(clock.UtcOffset(sys_days(2026y / March / 29) + 59min), 1h);
  EXPECT_EQ(clock.UtcOffset(sys_days(2026y / March / 29) + 1h), 2h);
}

TEST(FrameTimerTest, CountsAPlannedSleepInFullAndCapsAStall) {
  ManualClock clock({});
  FrameTimer timer(clock);
  const auto frameAfter = [&](double planned, double passed) {
    timer.PlanSleep(planned);
    clock.Advance(passed);
    return timer.BeginFrame();
  };
  constexpr double kTick = FrameTimer::kTick;
  EXPECT_NEAR(frameAfter(30, 30), 30, kTick);
  EXPECT_NEAR(frameAfter(30, 4), 4, kTick);
  EXPECT_NEAR(frameAfter(1, 3600), 1 + FrameTimer::kLongestStall, kTick);
  // What a stall has lost is not made up later.
  EXPECT_EQ(frameAfter(0, kTick), kTick);
}

TEST(FrameTimerTest, GivesWholeTicksThatKeepToTheRealTime) {
  ManualClock clock({});
  FrameTimer timer(clock);
  constexpr double kTick = FrameTimer::kTick;
  // Uneven frames, as a busy machine gives them: late, early, a hair short of a tick, a few at once.
  constexpr double kPassed[] = {0.0091, 0.0075, 0.0123, 0.0001, 0.0002, kTick - 1e-7, 0.0334,
                                0.0087, kTick,  0.0080, 0.0500, 0.0004, 0.0163,       0.0085};
  double real = 0;
  double game = 0;
  for (const double passed : kPassed) {
    timer.PlanSleep(kTick);
    clock.Advance(passed);
    real += passed;
    const double delta = timer.BeginFrame();
    game += delta;
    const double ticks = std::round(delta / kTick);
    EXPECT_EQ(delta, ticks * kTick) << passed;
    EXPECT_GE(real - game, -1e-9) << passed;
    EXPECT_LT(real - game, kTick) << passed;
    // Until the next tick is owed.
    EXPECT_NEAR(timer.Until(kTick), kTick - (real - game), 1e-9) << passed;
  }
}

TEST(FrameTimerTest, FramesAtTheTickRateAreAllTheSameLength) {
  ManualClock clock({});
  FrameTimer timer(clock);
  constexpr double kTick = FrameTimer::kTick;
  // Each wait overshoots what it was asked a little, as a sleep does, and the next one makes up for it.
  for (int frame = 0; frame < 1000; ++frame) {
    timer.PlanSleep(kTick);
    clock.Advance(timer.Until(kTick) + 1e-4);
    ASSERT_EQ(static_cast<float>(timer.BeginFrame()), static_cast<float>(kTick)) << frame;
  }
}

TEST(LinkOpenerTest, PassesALinkAsOneArgumentAndRefusesAnythingElse) {
  const TemporaryFolder folder;
  const std::string program = folder.Path() / "opener";
  std::ofstream(program) << "#!/bin/sh\nprintf '%s|' \"$@\" >\"$0.new\" && mv \"$0.new\" \"$0.seen\"\n";
  permissions(std::filesystem::path(program), std::filesystem::perms::owner_all);

  LinkOpener opener(program);
  for (const char* other : {"--help", "/bin/sh", "javascript:x", ""})
    EXPECT_FALSE(opener.Open(other)) << other;
  const std::string link = "mailto:a@example.org?body=$(id); two words";
  ASSERT_TRUE(opener.Open(link));
  while (!ReadFile(program + ".seen")) std::this_thread::sleep_for(2ms);
  EXPECT_EQ(ReadFile(program + ".seen"), link + "|");
  EXPECT_FALSE(LinkOpener(program + ".missing").Open(link));
}

TEST(MixerAudioTest, PlaysOnADeviceAndIsSilentWithoutOne) {
  const std::filesystem::path file = ProgramFolder() / "assets/AssetBundles/common/audio/sound/win.wav";
  setenv("SDL_AUDIODRIVER", "none at all", 1);
  MixerAudio silent;
  EXPECT_EQ(silent.Load(file), std::nullopt);
  silent.SetVolume(0, 1);
  silent.Stop(0);
  EXPECT_FALSE(silent.IsPlaying(0));

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  MixerAudio audio;
  const AudioOutput::ClipId clip = audio.Load(file).value();
  EXPECT_THAT(audio.Length(clip), testing::AllOf(testing::Gt(0.3), testing::Lt(10)));
  constexpr int kVoice = AudioOutput::kVoiceCount - 1;
  audio.Play(kVoice, clip, true);
  EXPECT_TRUE(audio.IsPlaying(kVoice));
  audio.SetPaused(kVoice, true);
  EXPECT_FALSE(audio.IsPlaying(kVoice));
}

// A clip of 10 ms at 8000 Hz in stereo, which the mixer turns into its own format.
// A clip of `frames` at 8000 a second, 10 ms unless told.
std::filesystem::path WriteShortWav(const std::filesystem::path& folder, std::uint32_t frames = 80) {
  constexpr std::uint16_t kChannels = 2;
  constexpr std::uint32_t kRate = 8000;
  const std::uint32_t dataBytes = frames * kChannels * 2;
  std::string bytes = "RIFF";
  const auto add = [&bytes](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
  };
  add(36 + dataBytes, 4);
  bytes += "WAVEfmt ";
  for (const auto& [value, size] : {std::pair<std::uint32_t, int>{16, 4},
                                    {1, 2},
                                    {kChannels, 2},
                                    {kRate, 4},
                                    {kRate * kChannels * 2, 4},
                                    {kChannels * 2, 2},
                                    {16, 2}})
    add(value, size);
  bytes += "data";
  add(dataBytes, 4);
  for (std::uint32_t i = 0; i < frames * kChannels; ++i) add(i % 2 ? 3000 : 65536 - 3000, 2);
  const std::filesystem::path file = folder / "short.wav";
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

// Waits up to a second for the sound thread to come to `resting`.
bool Rests(const MixerAudio& audio, bool resting) {
  for (int wait = 0; wait < 100 && audio.IsResting() != resting; ++wait) std::this_thread::sleep_for(10ms);
  return audio.IsResting() == resting;
}

TEST(MixerAudioTest, TheSoundThreadSleepsWhileNoVoicePlays) {
  const TemporaryFolder folder;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  MixerAudio audio;
  const AudioOutput::ClipId clip = audio.Load(WriteShortWav(folder.Path())).value();
  EXPECT_TRUE(Rests(audio, true));
  // A clip that ends by itself.
  audio.Play(3, clip, false);
  for (int wait = 0; wait < 100 && audio.IsPlaying(3); ++wait) std::this_thread::sleep_for(10ms);
  EXPECT_FALSE(audio.IsPlaying(3));
  const std::uint64_t buffersAtEnd = audio.MixedBuffers();
  EXPECT_TRUE(Rests(audio, true));
  // A few silent buffers first, which carry the clip's end through SDL's conversion to the device.
  EXPECT_GE(audio.MixedBuffers() - buffersAtEnd, 3u);

  // A loop, paused, resumed and stopped.
  audio.Play(5, clip, true);
  EXPECT_TRUE(Rests(audio, false));
  audio.SetPaused(5, true);
  EXPECT_TRUE(Rests(audio, true));
  audio.SetPaused(5, false);
  EXPECT_TRUE(Rests(audio, false));
  audio.Stop(5);
  EXPECT_TRUE(Rests(audio, true));
  // Closing wakes it, so that it can end.
}

TEST(MixerAudioTest, AClipEndsOnItsOwnUnlessItLoops) {
  const TemporaryFolder folder;
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  MixerAudio audio;
  // Long enough that the buffer mixed as it starts can't hold all of it.
  const AudioOutput::ClipId clip = audio.Load(WriteShortWav(folder.Path(), 2000)).value();
  EXPECT_NEAR(audio.Length(clip), 0.25, 1e-3);
  audio.Play(0, clip, false);
  audio.Play(1, clip, true);
  audio.SetVolume(1, 0.5f);
  EXPECT_TRUE(audio.IsPlaying(0));
  // The dummy device takes its buffers at the pace of a real one.
  for (int wait = 0; wait < 300 && audio.IsPlaying(0); ++wait) std::this_thread::sleep_for(10ms);
  EXPECT_FALSE(audio.IsPlaying(0));
  EXPECT_TRUE(audio.IsPlaying(1));
  audio.Stop(1);
  EXPECT_FALSE(audio.IsPlaying(1));
}

}  // namespace
}  // namespace sumweave
