#pragma once

#include "engine/core/component.h"
#include "engine/core/geometry.h"
#include "engine/core/tween.h"

namespace sumweave {

class Animator;
class NumItem;
class SampleCellItem;

// The hand that shows the player what to do. A gesture loops until it is hidden or replaced, and takes no
// touches. Positions are in the world.
class GuideHandUI : public Component {
 public:
  // The triggers of the hand's animator.
  static constexpr char kTap[] = "Tap", kCarry[] = "Carry", kDrop[] = "Drop";
  // In a drag, how long the hand rests on the tile, and then carries it.
  static constexpr float kPressTime = 0.5f, kCarryTime = 1;

  // A tap. Every pass begins with the delay.
  void Show(Vec2 pos, bool hasCircle, float delayTime);
  // A drag that carries a likeness of `numItem`; without one, of the tile carried last.
  void Show(const NumItem* numItem, Vec2 startPos, Vec2 endPos);
  void Hide();

  // Set by the template.
  Node* m_MoveRect = nullptr;
  Node* m_NumRect = nullptr;
  SampleCellItem* m_NumCopy = nullptr;
  Animator* m_HandAni = nullptr;
  Node* m_CircleObj = nullptr;

 private:
  Sequence& BeginGesture(Vec2 pos);
  void ShowHand(const char* trigger);

  Sequence m_Ani;
};

// Adds the hand, hidden. It is drawn in its place in the tree, so add it after what it points at.
GuideHandUI& BuildGuideHandUI(Node& parent);

}  // namespace sumweave
