/*
 * Clips are converted to 16-bit mono as they load, and the voices that play them are summed in
 * SDL's audio callback. The game's thread changes the voices and the sound thread reads and
 * advances them, both under m_Mutex. Before each buffer the callback waits until some voice can be
 * heard, and Play, an unpausing SetPaused or the destructor wakes it. The device is opened once,
 * on the first need, and a failure is remembered.
 */
#include "engine/platform/system/mixer_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/geometry.h"
#include "engine/core/log.h"

namespace sumweave {
namespace {

// The clips are mono, and are kept in the device's format.
constexpr int kSampleRate = 44100;
constexpr int kChannels = 1;
constexpr int kSamplesPerBuffer = 1024;

// SDL calls this on its sound thread with a size in bytes; 2048 bytes are 1024 samples.
void MixVoices(void* audio, Uint8* stream, int bytes) {
  auto& mixer = *static_cast<MixerAudio*>(audio);
  mixer.AwaitVoice();
  mixer.Mix(reinterpret_cast<std::int16_t*>(stream), bytes / static_cast<int>(sizeof(std::int16_t)));
}

using VoicesLock = std::lock_guard<std::mutex>;

}  // namespace

MixerAudio::~MixerAudio() {
  if (!IsOpen()) return;
  {
    // Closing the device waits for the callback to return. A callback asleep in AwaitVoice would
    // never do so, hence the flag and the wake come first.
    const VoicesLock lock(m_Mutex);
    m_IsClosing = true;
  }
  Wake();
  SDL_CloseAudioDevice(m_Device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::Open() {
  if (m_IsOpen) return *m_IsOpen;
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = kChannels;
  wanted.samples = kSamplesPerBuffer;
  wanted.callback = MixVoices;
  wanted.userdata = this;
  // SDL converts to whatever the device wants.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    m_Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!m_Device) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  m_IsOpen = m_Device != 0;
  if (*m_IsOpen) {
    // SDL opens a device paused, and the callback doesn't run until this.
    SDL_PauseAudioDevice(m_Device, 0);
  } else {
    LogInfo("There is no sound device, so the game is silent");
  }
  return *m_IsOpen;
}

std::optional<AudioOutput::ClipId> MixerAudio::Load(const std::filesystem::path& file) {
  if (!Open()) return std::nullopt;
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.c_str(), &spec, &data, &bytes)) {
    LogWarning("The sound {} cannot be read: {}", file.string(), SDL_GetError());
    return std::nullopt;
  }
  SDL_AudioCVT convert;
  const int needed = SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                                       kChannels, kSampleRate);
  std::vector<Uint8> buffer;
  if (needed >= 0) {
    // SDL converts in place, so the buffer needs room for the largest intermediate size, which is
    // `len_mult` times the input.
    buffer.resize(static_cast<std::size_t>(bytes) * std::max(convert.len_mult, 1));
    std::copy(data, data + bytes, buffer.begin());
    convert.buf = buffer.data();
    convert.len = static_cast<int>(bytes);
    if (needed > 0 && SDL_ConvertAudio(&convert) != 0) buffer.clear();
    buffer.resize(needed > 0 ? static_cast<std::size_t>(convert.len_cvt) : bytes);
  }
  SDL_FreeWAV(data);
  if (buffer.empty() && bytes > 0) {
    LogWarning("The sound {} cannot be converted: {}", file.string(), SDL_GetError());
    return std::nullopt;
  }

  // The division drops an odd last byte, which can't make a sample.
  Samples samples(buffer.size() / sizeof(std::int16_t));
  std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(std::int16_t));
  // Reading and converting are done by now, so the sound thread is kept waiting just for the
  // insertion.
  const VoicesLock lock(m_Mutex);
  m_Clips.push_back(std::move(samples));
  return static_cast<ClipId>(m_Clips.size() - 1);
}

float MixerAudio::Length(ClipId clip) const {
  return static_cast<float>(m_Clips[clip].size()) / (kSampleRate * kChannels);
}

// Replaces whatever the voice was playing and starts from the beginning, but keeps the voice's
// volume.
void MixerAudio::Play(int voice, ClipId clip, bool loop) {
  {
    const VoicesLock lock(m_Mutex);
    Voice& playing = m_Voices[voice];
    playing.clip = &m_Clips[clip];
    playing.position = 0;
    playing.loops = loop;
    playing.isPaused = false;
  }
  Wake();
}

void MixerAudio::Stop(int voice) {
  const VoicesLock lock(m_Mutex);
  m_Voices[voice].clip = nullptr;
  m_Voices[voice].isPaused = false;
}

void MixerAudio::SetPaused(int voice, bool paused) {
  {
    const VoicesLock lock(m_Mutex);
    m_Voices[voice].isPaused = paused;
  }
  if (!paused) Wake();
}

void MixerAudio::SetVolume(int voice, float volume) {
  const VoicesLock lock(m_Mutex);
  m_Voices[voice].volume = Clamp01(volume);
}

bool MixerAudio::IsPlaying(int voice) const {
  const VoicesLock lock(m_Mutex);
  return m_Voices[voice].clip && !m_Voices[voice].isPaused;
}

// Takes no lock, so the caller must hold m_Mutex.
bool MixerAudio::HasVoice() const {
  return std::ranges::any_of(m_Voices, [](const Voice& voice) { return voice.clip && !voice.isPaused; });
}

void MixerAudio::AwaitVoice() {
  std::unique_lock lock(m_Mutex);
  if (m_IsClosing || HasVoice()) return;
  m_IsResting = true;
  // The wait releases m_Mutex, so the game can change voices meanwhile. The condition is checked
  // again on each wake, since unpausing a voice that has no clip wakes the thread too.
  m_VoiceStarted.wait(lock, [this] { return m_IsClosing || HasVoice(); });
  m_IsResting = false;
}

bool MixerAudio::IsResting() const {
  const VoicesLock lock(m_Mutex);
  return m_IsResting;
}

void MixerAudio::Mix(std::int16_t* out, int count) {
  const VoicesLock lock(m_Mutex);
  // Summed at a higher precision, then clipped once.
  constexpr int kUnity = 1 << 12;
  std::vector<std::int32_t>& sum = m_Sum;
  sum.assign(static_cast<std::size_t>(count), 0);
  for (Voice& voice : m_Voices) {
    if (!voice.clip || voice.isPaused) continue;
    const Samples& clip = *voice.clip;
    // Volume 0.5 gives a gain of 2048, so a sample of 1000 adds 2048000, which is 500 after the
    // division by 4096. One voice adds at most 32768 * 4096 = 134217728 in size, so 32 bits have
    // room for fifteen voices at full scale.
    const auto gain = static_cast<std::int32_t>(std::lround(voice.volume * kUnity));
    for (int i = 0; i < count && voice.clip; ++i) {
      // The end is noticed when the next sample is wanted, so a clip that ends exactly with a
      // buffer counts as playing until the next Mix. An empty clip must not loop, as it has no
      // sample to read.
      if (voice.position >= clip.size()) {
        if (!voice.loops || clip.empty()) {
          voice.clip = nullptr;
          break;
        }
        voice.position = 0;
      }
      sum[i] += clip[voice.position++] * gain;
    }
  }
  constexpr std::int32_t kLowest = std::numeric_limits<std::int16_t>::min();
  constexpr std::int32_t kHighest = std::numeric_limits<std::int16_t>::max();
  for (int i = 0; i < count; ++i)
    out[i] = static_cast<std::int16_t>(std::clamp(sum[i] / kUnity, kLowest, kHighest));
}

}  // namespace sumweave
