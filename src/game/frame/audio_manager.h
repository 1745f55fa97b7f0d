#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "common/singleton.h"
#include "engine/core/tween.h"
#include "game/frame/asset_bundle.h"
#include "puzzle/board/board_types.h"

namespace sumweave {

// Plays sound effects by clip name, and one looping music track, as far as the settings allow. A name without
// a clip plays nothing.
class AudioManager : public MonoSingleton<AudioManager> {
 public:
  static constexpr int MaxEffectAudioNum = 8;

  // With all sources busy, the effect that is nearest to its end gives way.
  void PlayAudioEffect(std::string_view audioName, bool isLoop = false);
  void PlayLoopSound(std::string_view audioName) { PlayAudioEffect(audioName, true); }
  // Stops one effect of that name.
  void StopAudioEffect(std::string_view audioName);
  void StopAudioEffect();
  // Each with its haptic.
  void PlayClickSound();
  void PlayPutSound(PutResult putResult);

  void PlayBGM(float volume) { PlayBackgroundMusic("bg_music", volume); }
  // Selects a track and fades it in; for the selected track, or none, only fades to `volume`.
  void PlayBackgroundMusic(std::string_view audioName, float volume);
  // Starts a track, with `delay` by fading it in from the end of this frame.
  void PlayBackgroundMusic(std::string_view audioName, bool delay, float volume);
  // Starts the selected track again.
  void PlayBackgroundMusic();
  void PauseBackgroundMusic();
  void ResumeBackgroundMusic();
  void StopBackgroundMusic();
  void FadeBackgroundMusic(float value);

  // What a return to the app and a pause do. Stopped effects do not come back.
  void SetAudioPlay() { ResumeBackgroundMusic(); }
  void SetAudioPause();

  // Loads a clip at its first use; null when there is none.
  const AudioClip* GetAudioClip(std::string_view sound, bool isBGM);

 private:
  // Effect source i plays on voice i.
  struct EffectSource {
    const AudioClip* clip = nullptr;
    double startedAt = 0;
  };

  void OnPause(bool paused) override { paused ? SetAudioPause() : SetAudioPlay(); }
  int ChooseEffectSource() const;
  double RemainingTime(int source) const;
  Routine FadeMusicIn(const AudioClip* clip, float volume);
  void StartMusic(const AudioClip& clip, float volume);
  void FadeMusicTo(float volume, float seconds);
  void SetMusicVolume(float volume);

  std::map<std::string, AudioClip, std::less<>> AudioDic;
  std::array<EffectSource, MaxEffectAudioNum> m_EffectAudioSourceList;
  std::string m_CurSelectBackgroundName;
  float m_MusicVolume = 1;
  Tween m_MusicFade;
};

}  // namespace sumweave
