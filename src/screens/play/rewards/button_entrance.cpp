/*
 * Prepares and builds a button's entrance. The tweens have no start values, so ResetBtnAni must
 * run before the sequence from PlayBtnAni plays.
 */
#include "screens/play/rewards/button_entrance.h"

namespace sumweave {
namespace {

constexpr float kButtonStartScale = 0.2f;
constexpr float kLabelLag = Frames(3);

Tween GrowButtonPart(Node& node) {
  return Sequence(node).Append(TweenScale(node, 0.95f, Frames(6))).Append(TweenScale(node, 1, Frames(9)));
}

}  // namespace

void ResetBtnAni(Node& btnCG, Node& bgRect, Node& textRect) {
  btnCG.SetAlpha(0);
  bgRect.SetScale(kButtonStartScale);
  textRect.SetScale(kButtonStartScale);
}

Tween PlayBtnAni(Node& btnCG, Node& bgRect, Node& textRect) {
  // The background is full size at frame 6 + 9 = 15, and the label, three frames behind, at 18.
  return Sequence(btnCG)
      .Insert(0, TweenAlpha(btnCG, 1, Frames(7)))
      .Insert(0, GrowButtonPart(bgRect))
      .Insert(kLabelLag, GrowButtonPart(textRect));
}

}  // namespace sumweave
