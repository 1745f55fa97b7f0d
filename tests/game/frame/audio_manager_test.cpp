/*
 * Plays effects through the audio singleton and reads the outcome from the fixture's recorded
 * voices, clips and haptics. The tests cover how voices are shared out and stopped, and how the
 * sound and vibration settings act independently of each other.
 */
#include "game/frame/audio_manager.h"

#include "game/frame/status_manager.h"
#include "game/frame/vibrate_util.h"
#include "support/engine_test.h"

namespace sumweave {
namespace {

using testing::ElementsAre;

class AudioManagerTest : public EngineTest {
 protected:
  std::vector<std::string> Playing() const {
    std::vector<std::string> clips;
    for (const auto& voice : audio.voices) {
      if (voice.isPlaying) clips.push_back(voice.clip);
    }
    return clips;
  }

  AudioManager& sound = AudioManager::Instance();
};

TEST_F(AudioManagerTest, ANinthEffectCutsTheOneNearestToItsEnd) {
  // After 2.5 seconds "win" has 0.5 seconds left while each "put" has a full second. One "win" and
  // seven "put" fill eight voices, so "lose" takes over the first voice and heads the list.
  audio.lengths = {{"win", 3}, {"put", 1}};
  sound.PlayAudioEffect("win");
  Wait(2.5);
  for (int i = 0; i < 7; ++i) sound.PlayAudioEffect("put");
  sound.PlayAudioEffect("lose");
  EXPECT_THAT(Playing(), ElementsAre("lose", "put", "put", "put", "put", "put", "put", "put"));
  EXPECT_THAT(audio.clips, ElementsAre("win", "put", "lose"));
}

TEST_F(AudioManagerTest, EffectsStopByNameAndForGoodOnPause) {
  sound.PlayLoopSound("progress");
  sound.PlayAudioEffect("matching");
  sound.PlayAudioEffect("matching");
  // A stop by name ends one of the two "matching" voices, not both.
  sound.StopAudioEffect("matching");
  EXPECT_THAT(Playing(), ElementsAre("progress", "matching"));
  EXPECT_TRUE(audio.voices[0].isLooping);
  // Pausing drops even the looping voice, and resuming brings nothing back.
  engine->SetPaused(PauseReason::Ad, true);
  engine->SetPaused(PauseReason::Ad, false);
  EXPECT_THAT(Playing(), testing::IsEmpty());
}

TEST_F(AudioManagerTest, SoundAndHapticsEachFollowTheirSetting) {
  // An empty name, an unknown one and one that leaves the sound folder must leave no entry in the
  // played list checked below.
  for (const char* name : {"", "missing", "../sound/click"}) sound.PlayAudioEffect(name);
  for (const PutResult result : {PutResult::None, PutResult::Correct, PutResult::Invaild})
    sound.PlayPutSound(result);

  StatusManager::SetSoundState(false);
  StatusManager::SetVibrateState(true);
  sound.PlayPutSound(PutResult::Invaild);
  sound.PlayClickSound();
  // A strength of 9 comes out as the heavy impact, last in the expected list.
  VibrateUtil::Vibrate(9);
  EXPECT_THAT(audio.played, ElementsAre("put", "correct", "wrong"));
  EXPECT_THAT(device.haptics,
              ElementsAre(HapticType::Failure, HapticType::Selection, HapticType::HeavyImpact));
}

}  // namespace
}  // namespace sumweave
