#include "screens/play/rewards/button_entrance.h"

namespace sumweave {
namespace {

constexpr float kStartScale = 0.2f;
constexpr float kLabelLag = Frames(3);

Tween Grow(Node& node) {
  return Sequence(node).Append(TweenScale(node, 0.95f, Frames(6))).Append(TweenScale(node, 1, Frames(9)));
}

}  // namespace

void ResetBtnAni(Node& btnCG, Node& bgRect, Node& textRect) {
  btnCG.SetAlpha(0);
  bgRect.SetScale(kStartScale);
  textRect.SetScale(kStartScale);
}

Tween PlayBtnAni(Node& btnCG, Node& bgRect, Node& textRect) {
  return Sequence(btnCG)
      .Insert(0, TweenAlpha(btnCG, 1, Frames(7)))
      .Insert(0, Grow(bgRect))
      .Insert(kLabelLag, Grow(textRect));
}

}  // namespace sumweave
