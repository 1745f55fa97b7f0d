#pragma once

#include <filesystem>
#include <optional>

namespace sumweave {

// A fixed set of voices, numbered from 0, each of which plays one clip at a time.
class AudioOutput {
 public:
  using ClipId = int;
  static constexpr int kVoiceCount = 16;

  virtual ~AudioOutput() = default;

  // Reads a WAV file, which then stays in memory.
  virtual std::optional<ClipId> Load(const std::filesystem::path& file) = 0;
  // In seconds.
  virtual float Length(ClipId clip) const = 0;
  virtual void Play(int voice, ClipId clip, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetPaused(int voice, bool paused) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  // False for a paused voice.
  virtual bool IsPlaying(int voice) const = 0;
};

}  // namespace sumweave
