#pragma once

#include "engine/core/component.h"
#include "engine/core/tween.h"

namespace sumweave {

class BadgeUI;

// A season badge that can rise a level in front of the player: the number changes in place, and a new badge
// takes the place of the old one.
class BadgeUIAni : public Component {
 public:
  // At the anchored position (0, 0), scaled; without `isShow` transparent until PlayShowAni.
  void Show(int level, int badgeID, float scale, bool isShow);
  Tween PlayShowAni(float time);
  // Nothing when the level is the one shown.
  void PlayLevelUpAni(int level, int badgeID);

  // Set by the template.
  BadgeUI* m_BadgeUI = nullptr;
  BadgeUI* m_BadgeUI1 = nullptr;  // the incoming badge, while the badge changes
  Node* m_LevelUpParticleObj = nullptr;

 private:
  void PlayMedalUpAni();
  Sequence& InitAni(bool isInit);

  int m_Level = 0;
  int m_BadgeID = 0;
  Sequence m_Ani;
};

BadgeUIAni& BuildBadgeUIAni(Node& parent, const char* name = "m_BadgeUIAni");

}  // namespace sumweave
