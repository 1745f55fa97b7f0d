#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/audio_output.h"

namespace sumweave {

// Mixes the voices itself and plays them through the default sound device. Without one, nothing loads and the
// game is silent. While no voice plays, the sound thread sleeps, so a silent game costs nothing; it wakes as
// a voice starts, and the sound begins with the next buffer, as it would have anyway.
class MixerAudio : public AudioOutput {
 public:
  MixerAudio() = default;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;
  ~MixerAudio() override;

  // Opens the device, which can take a while, unless that has been tried. The first Load does it otherwise.
  bool Open();

  std::optional<ClipId> Load(const std::filesystem::path& file) override;
  float Length(ClipId clip) const override;
  void Play(int voice, ClipId clip, bool loop) override;
  void Stop(int voice) override;
  void SetPaused(int voice, bool paused) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;

  // Adds the voices into `out`, which holds `count` samples of the device's format. For the sound thread.
  void Mix(std::int16_t* out, int count);
  // For the sound thread, before each Mix: waits while no voice plays, unless the device is closing.
  void AwaitVoice();
  // Whether the sound thread is waiting in AwaitVoice.
  bool IsResting() const;

 private:
  using Samples = std::vector<std::int16_t>;
  struct Voice {
    const Samples* clip = nullptr;  // none when it is silent
    std::size_t position = 0;
    bool loops = false;
    bool isPaused = false;
    float volume = 1;
  };

  bool IsOpen() const { return m_IsOpen.value_or(false); }
  bool HasVoice() const;
  // Tells a resting sound thread that a voice may play now. Called with m_Mutex unlocked.
  void Wake() { m_VoiceStarted.notify_one(); }

  std::optional<bool> m_IsOpen;
  std::uint32_t m_Device = 0;  // none while 0
  // Keeps the sound thread and the game's apart over the voices. SDL's own lock can't be taken while the
  // thread sleeps in its callback.
  mutable std::mutex m_Mutex;
  std::condition_variable m_VoiceStarted;
  bool m_IsResting = false;
  bool m_IsClosing = false;
  // A deque, so that a clip that a voice plays stays where it is as others are loaded.
  std::deque<Samples> m_Clips;
  std::array<Voice, kVoiceCount> m_Voices;
  std::vector<std::int32_t> m_Sum;  // the sound thread's
};

}  // namespace sumweave
