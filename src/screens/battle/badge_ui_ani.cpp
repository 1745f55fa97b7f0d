/*
 * Plays the rise of a season level, using one BadgeUI for the badge on show and a second for its
 * successor. PlayLevelUpAni compares with the level and badge stored last: the same badge only
 * gets its new number, another one goes through PlayMedalUpAni. When that ends, the first badge
 * takes on the new look and the second is hidden again.
 */
#include "screens/battle/badge_ui_ani.h"

#include "game/frame/audio_manager.h"
#include "screens/battle/badge_ui.h"
#include "screens/kit/kit.h"

namespace sumweave {
namespace {

// Matches PlaySweepAni, whose last step is at frame 80: a shorter time would hide the incoming
// badge before its shine is through.
constexpr float kMedalUpTime = Frames(80);
constexpr float kNewBadgeDelay = Frames(5);

}  // namespace

void BadgeUIAni::Show(int level, int badgeID, float scale, bool isShow) {
  m_Level = level;
  m_BadgeID = badgeID;
  GetNode().SetAlpha(isShow ? 1 : 0).SetAnchoredPosition({}).SetScale(scale);
  m_BadgeUI->Show(level, badgeID, true);
  m_BadgeUI1->Hide();
  m_LevelUpParticleObj->SetActive(false);
  InitAni(false);
}

Tween BadgeUIAni::PlayShowAni(float time) { return InitAni(true).Append(TweenAlpha(GetNode(), 1, time)); }

void BadgeUIAni::PlayLevelUpAni(int level, int badgeID) {
  if (level == m_Level) return;
  m_Level = level;
  if (badgeID == m_BadgeID) {
    AudioManager::Instance().PlayAudioEffect("levelup");
    m_BadgeUI->Show(level, badgeID, true);
    return;
  }
  m_BadgeID = badgeID;
  PlayMedalUpAni();
}

void BadgeUIAni::PlayMedalUpAni() {
  Sequence& ani = InitAni(true);
  m_BadgeUI->InitLevelUpAni(false);
  m_BadgeUI1->Show(m_Level, m_BadgeID, true);
  // Must follow Show, which makes the badge opaque and full size.
  m_BadgeUI1->InitLevelUpAni(true);
  m_LevelUpParticleObj->SetActive(false);
  ani.InsertCallback(0, [] { AudioManager::Instance().PlayAudioEffect("levelup"); })
      .Insert(0, m_BadgeUI->PlayLevelUpOldAni())
      .Insert(0, m_BadgeUI1->PlaySweepAni())
      .InsertCallback(kNewBadgeDelay,
                      [this] {
                        AudioManager::Instance().PlayAudioEffect("medalup");
                        m_LevelUpParticleObj->SetActive(true);
                      })
      .Insert(kNewBadgeDelay, m_BadgeUI1->PlayLevelUpNewAni())
      .InsertCallback(kMedalUpTime, [this] {
        // Level and badge are read when the callback fires, so a level reached during the change
        // is shown too.
        m_BadgeUI->Show(m_Level, m_BadgeID, true);
        m_BadgeUI1->Hide();
        m_LevelUpParticleObj->SetActive(false);
      });
}

Sequence& BadgeUIAni::InitAni(bool isInit) {
  // The running sequence is killed in both cases, but only isInit makes m_Ani ready to take new
  // steps.
  m_Ani.Kill();
  if (isInit) m_Ani.Restart(*this);
  return m_Ani;
}

BadgeUIAni& BuildBadgeUIAni(Node& parent, const char* name) {
  using namespace Kit;
  Node& root = AddGroup(In(parent, name).Size(BadgeUI::Size.x, BadgeUI::Size.y));
  auto& view = root.Add<BadgeUIAni>();
  view.m_BadgeUI = &BuildBadgeUI(root, "m_BadgeUI");
  view.m_BadgeUI1 = &BuildBadgeUI(root, "m_BadgeUI1");
  view.m_LevelUpParticleObj = &AddBurst(In(root, "m_LevelUpParticleObj").Size(200), 360);
  return view;
}

}  // namespace sumweave
