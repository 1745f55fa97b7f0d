#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/tween.h"

namespace sumweave {

class Image;
struct Sprite;

// A reward chest, which hops when progress is made towards it and bursts open when it is earned.
class BoxAni : public Component {
 public:
  // Where the body rests in the widget.
  static constexpr Vec2 BoxUIDefaultPos{37.56f, -99};

  // `boxIndex` is 0 for the common chest and 1 to 3 for those of the first three places.
  void ShowUI(int boxIndex, bool isOpen, Vec2 anchoredPos, float scale);
  void ShowUIAtWorld(int boxIndex, bool isOpen, Vec2 worldPos, float scale);
  void HideUI();

  // Moves to the centre of its parent.
  Tween PlayMoveAni(float moveTime);
  // Both do nothing for an open chest. `openAction` runs as the lid opens; with `hasHide` the chest then
  // fades.
  Tween PlayProgressAni();
  Tween PlayOpenAni(bool hasHide, Action openAction);

  // Set by the template.
  Image* m_BoxImage = nullptr;
  std::vector<const Sprite*> m_BoxSprites;  // closed and open, kind by kind
  Node* m_BoxRect = nullptr;

 private:
  void ShowBoxUI();
  void SetDefaultState();

  int m_BoxIndex = 0;
  bool m_IsOpen = false;
};

// Adds a chest at the centre of `parent`. Its picture is `side` square, and the chest five sevenths as wide.
BoxAni& BuildBoxAni(Node& parent, float side = 280);

}  // namespace sumweave
