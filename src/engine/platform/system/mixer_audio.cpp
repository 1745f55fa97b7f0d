#include "engine/platform/system/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/geometry.h"
#include "engine/core/log.h"

namespace sumweave {
namespace {

constexpr int kSampleRate = 44100;
// The clips are mono, and are kept in the device's format.
constexpr int kChannels = 1;
constexpr int kSamplesPerBuffer = 1024;

}  // namespace

MixerAudio::~MixerAudio() {
  if (!IsOpen()) return;
  for (Mix_Chunk* clip : m_Clips) Mix_FreeChunk(clip);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::Open() {
  if (m_IsOpen) return *m_IsOpen;
  m_IsOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
             Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kSamplesPerBuffer, nullptr, 0) == 0;
  if (*m_IsOpen) {
    Mix_AllocateChannels(kVoiceCount);
  } else {
    LogInfo("There is no sound device, so the game is silent");
  }
  return *m_IsOpen;
}

std::optional<AudioOutput::ClipId> MixerAudio::Load(const std::filesystem::path& file) {
  Mix_Chunk* clip = Open() ? Mix_LoadWAV(file.c_str()) : nullptr;
  if (!clip) return std::nullopt;
  m_Clips.push_back(clip);
  return static_cast<ClipId>(m_Clips.size() - 1);
}

float MixerAudio::Length(ClipId clip) const {
  return static_cast<float>(m_Clips[clip]->alen) / (kSampleRate * kChannels * sizeof(Sint16));
}

void MixerAudio::Play(int voice, ClipId clip, bool loop) {
  Mix_PlayChannel(voice, m_Clips[clip], loop ? -1 : 0);
}

void MixerAudio::Stop(int voice) {
  if (IsOpen()) Mix_HaltChannel(voice);
}

void MixerAudio::SetPaused(int voice, bool paused) {
  if (IsOpen()) (paused ? Mix_Pause : Mix_Resume)(voice);
}

void MixerAudio::SetVolume(int voice, float volume) {
  if (Open()) Mix_Volume(voice, static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)));
}

bool MixerAudio::IsPlaying(int voice) const { return IsOpen() && Mix_Playing(voice) && !Mix_Paused(voice); }

}  // namespace sumweave
