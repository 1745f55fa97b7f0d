/*
 * Plays short effects on a pool of voices and background music on one voice of its own. Effects
 * pick a voice by the time left on each, read from m_EffectAudioSourceList; music goes through
 * StartMusic and a volume fade. Clips are cached in AudioDic, and the voice records and the
 * fade-in routine hold pointers into it, so its entries must stay in place while in use.
 */
#include "game/frame/audio_manager.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/core/engine.h"
#include "game/frame/asset_bundle_manager.h"
#include "game/frame/status_manager.h"
#include "game/frame/vibrate_util.h"

namespace sumweave {
namespace {

constexpr auto kEffectSources = std::views::iota(0, AudioManager::MaxEffectAudioNum);
// The voice just after the effects' voices, so no effect can take it from the music.
constexpr int kMusicVoice = AudioManager::MaxEffectAudioNum;
static_assert(kMusicVoice < AudioOutput::kVoiceCount);

constexpr float kMusicFadeInSeconds = 5;
constexpr float kMusicFadeSeconds = 2;

AudioOutput& Output() { return Engine::Get().GetHost().audio; }

}  // namespace

const AudioClip* AudioManager::GetAudioClip(std::string_view sound, bool isBGM) {
  // The cache is shared by effects and music and is asked before the bundles. A failed load isn't
  // remembered, so the next request tries again.
  if (const auto cached = AudioDic.find(sound); cached != AudioDic.end()) return &cached->second;
  AssetBundleManager& bundles = AssetBundleManager::Instance();
  const auto clip = isBGM ? bundles.LoadMusic() : bundles.LoadSound(sound);
  return clip ? &AudioDic.emplace(clip->name, *clip).first->second : nullptr;
}

void AudioManager::PlayAudioEffect(std::string_view audioName, bool isLoop) {
  if (audioName.empty() || !StatusManager::SoundState()) return;
  const AudioClip* clip = GetAudioClip(audioName, false);
  if (!clip) return;
  const int source = ChooseEffectSource();
  m_EffectAudioSourceList[source] = {clip, Engine::Get().RealTime()};
  Output().Play(source, clip->id, isLoop);
}

int AudioManager::ChooseEffectSource() const {
  // Idle voices count as 0 and the first minimum wins, so the lowest idle voice is taken. When all
  // are busy, the effect nearest its end is cut off.
  return std::ranges::min(kEffectSources, {}, [this](int source) { return RemainingTime(source); });
}

// Of the current pass, for a looping effect.
double AudioManager::RemainingTime(int source) const {
  const auto& [clip, startedAt] = m_EffectAudioSourceList[source];
  // The length check also keeps fmod from dividing by zero, which would give NaN and spoil the
  // comparison of voices.
  if (!clip || clip->length <= 0 || !Output().IsPlaying(source)) return 0;
  // A clip of 2 seconds that started 5 seconds ago is 1 second into its third pass and has 1
  // second left.
  return clip->length - std::fmod(Engine::Get().RealTime() - startedAt, clip->length);
}

void AudioManager::StopAudioEffect(std::string_view audioName) {
  for (const int source : kEffectSources) {
    const AudioClip* clip = m_EffectAudioSourceList[source].clip;
    // A voice keeps its record after the sound has ended, so the name alone isn't enough. Only the
    // first voice playing the effect is stopped.
    if (clip && clip->name == audioName && Output().IsPlaying(source)) return Output().Stop(source);
  }
}

void AudioManager::StopAudioEffect() {
  for (const int source : kEffectSources) Output().Stop(source);
}

void AudioManager::PlayClickSound() {
  PlayAudioEffect("click");
  VibrateUtil::VibrateByType(HapticType::Selection);
}

void AudioManager::PlayPutSound(PutResult putResult) {
  const bool isWrong = putResult == PutResult::Invaild;
  PlayAudioEffect(isWrong ? "wrong" : putResult == PutResult::Correct ? "correct" : "put");
  // The vibration is requested even when the sound setting has silenced the effect.
  VibrateUtil::VibrateByType(isWrong ? HapticType::Failure : HapticType::MediumImpact);
}

void AudioManager::PlayBackgroundMusic(std::string_view audioName, float volume) {
  // Asking for the music already selected doesn't restart it but only moves its volume.
  if (audioName.empty() || audioName == m_CurSelectBackgroundName) {
    return FadeMusicTo(volume, kMusicFadeInSeconds);
  }
  StopBackgroundMusic();
  // Remembered even while music is switched off, so that the overload without arguments can start
  // it later.
  m_CurSelectBackgroundName = audioName;
  if (StatusManager::MusicState()) PlayBackgroundMusic(audioName, true, volume);
}

void AudioManager::PlayBackgroundMusic(std::string_view audioName, bool delay, float volume) {
  const AudioClip* clip = GetAudioClip(audioName, true);
  if (!clip) return;
  if (delay) {
    StartRoutine(FadeMusicIn(clip, volume));
  } else {
    StartMusic(*clip, volume);
  }
}

void AudioManager::PlayBackgroundMusic() {
  if (m_CurSelectBackgroundName.empty() || !StatusManager::MusicState()) return;
  PlayBackgroundMusic(m_CurSelectBackgroundName, true, 1);
}

void AudioManager::PauseBackgroundMusic() {
  if (Output().IsPlaying(kMusicVoice)) Output().SetPaused(kMusicVoice, true);
}

void AudioManager::ResumeBackgroundMusic() {
  if (StatusManager::MusicState()) Output().SetPaused(kMusicVoice, false);
}

void AudioManager::StopBackgroundMusic() { Output().Stop(kMusicVoice); }

void AudioManager::FadeBackgroundMusic(float value) {
  if (Output().IsPlaying(kMusicVoice)) FadeMusicTo(value, kMusicFadeSeconds);
}

void AudioManager::SetAudioPause() {
  // Music is paused and can be resumed, whereas effects are stopped for good.
  PauseBackgroundMusic();
  StopAudioEffect();
}

Routine AudioManager::FadeMusicIn(const AudioClip* clip, float volume) {
  co_await WaitForEndOfFrame{};
  // Must come before the fade: StartMusic kills any running fade, and the new one climbs from the
  // 0 set here.
  StartMusic(*clip, 0);
  FadeMusicTo(volume, kMusicFadeInSeconds);
}

void AudioManager::StartMusic(const AudioClip& clip, float volume) {
  m_MusicFade.Kill();
  SetMusicVolume(volume);
  Output().Play(kMusicVoice, clip.id, true);
}

void AudioManager::FadeMusicTo(float volume, float seconds) {
  // Two fades at once would both write the volume. The new one starts from the current value, so
  // there is no jump.
  m_MusicFade.Kill();
  m_MusicFade = TweenValue(*this, m_MusicVolume, volume, seconds, [this](float now) { SetMusicVolume(now); });
}

void AudioManager::SetMusicVolume(float volume) {
  m_MusicVolume = volume;
  Output().SetVolume(kMusicVoice, volume);
}

}  // namespace sumweave
