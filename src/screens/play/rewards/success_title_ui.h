#pragma once

#include <array>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/tween.h"

namespace sumweave {

class Image;
class Label;
struct Sprite;

// The banner that announces a win or a loss. Each animation follows the call that sets its start state.
class SuccessTitleUI : public Component {
 public:
  // At the end of a level.
  void OnStartAni(bool isSuccess);
  Tween PlayAni();

  // On a battle's result screen, where it unfolds at the world position `startPos` and then goes to its
  // place.
  void OnStartResultAni(bool isSuccess, Vec2 startPos);
  Tween PlayBattleSuccessAni();
  Tween PlayBattleFailureAni();
  Tween PlayBattleAni(bool isSuccess) { return isSuccess ? PlayBattleSuccessAni() : PlayBattleFailureAni(); }

  // At rest.
  void ShowBattleUI(bool isSuccess);

  // A picture that differs between the two outcomes.
  struct Ornament {
    Image* image;
    std::array<const Sprite*, 2> sprites;  // success, failure
  };

  // Set by the template.
  Node* m_Content = nullptr;
  Node* m_BG1Rect = nullptr;  // the rosette and the sprigs behind the ribbon
  std::vector<Ornament> m_LeftRightImages;
  Ornament m_BG2Image{};  // the ribbon
  Label* m_TextImage = nullptr;
  std::array<Color, 2> m_TextOutlines;  // success, failure
  const char* m_SuccessTerm = nullptr;

 private:
  void UpdateUI(bool isSuccess);
  // The outer background, the inner one and the lettering.
  std::array<Node*, 3> Layers() const;
  Sequence Unfold(float fadeTime, float creaseTime, float openTime);
};

// Adds the banner with the centre of its ribbon at `position` from `anchor`. It is 888 wide, and reaches 290
// above that point and 120 below. `successTerm` is what it says for a win.
SuccessTitleUI& BuildSuccessTitleUI(Node& parent, Vec2 anchor, Vec2 position,
                                    const char* successTerm = "k_you_win");

}  // namespace sumweave
