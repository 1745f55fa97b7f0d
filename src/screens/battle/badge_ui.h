#pragma once

#include "engine/core/component.h"
#include "engine/core/geometry.h"
#include "engine/core/tween.h"

namespace sumweave {

class Image;
class Label;
class Mask;

// One season badge with its level. Its node is as large as what can be seen of the badge.
class BadgeUI : public Component {
 public:
  static constexpr Vec2 Size{582, 446};

  // The visible part of `Size`.
  static Vec2 GetNowSize(int badgeID);
  static Vec2 GetLevelPos(int badgeID);

  // At full size, in the middle of its parent, with its light.
  void Show(int level, int badgeID, bool isShow) { Show(level, badgeID, {}, 1, true, isShow); }
  // `showPos` is the anchored position. Without `isShow` the badge is in place but transparent.
  void Show(int level, int badgeID, Vec2 showPos, float scale, bool hasLight, bool isShow);
  void Hide();

  // A change of badge: one goes out and a new one comes in, each after InitLevelUpAni.
  void InitLevelUpAni(bool isNew);
  Tween PlayLevelUpOldAni();
  Tween PlayLevelUpNewAni();
  // A shine that crosses the badge.
  Tween PlaySweepAni();
  // Takes the shine away, as at the end of its sweep, when the sweep is stopped midway.
  void EndSweep();

  // Set by the template.
  Node* m_ScaleRect = nullptr;
  Node* m_AniRect = nullptr;
  Image* m_LightImage = nullptr;
  Image* m_BadgeImage = nullptr;
  Label* m_LevelText = nullptr;
  Mask* m_BadgeMaskImage = nullptr;
  Image* m_SweepImage = nullptr;

 private:
  Sequence m_Ani;
};

// Adds a hidden badge, anchored in the middle of `parent`: put it in a small holder to place it.
BadgeUI& BuildBadgeUI(Node& parent, const char* name = "m_BadgeUI");

}  // namespace sumweave
