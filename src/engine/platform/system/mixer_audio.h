#pragma once

#include <optional>
#include <vector>

#include "engine/core/audio_output.h"

struct Mix_Chunk;

namespace sumweave {

// Plays through the default sound device. Without one, nothing loads and the game is silent.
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

 private:
  bool IsOpen() const { return m_IsOpen.value_or(false); }

  std::optional<bool> m_IsOpen;
  std::vector<Mix_Chunk*> m_Clips;
};

}  // namespace sumweave
