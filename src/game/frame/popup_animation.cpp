/*
 * Adds the steps of a popup's opening or closing to a caller's Sequence. Opening has two stages: a
 * callback puts the body and the popup in a starting pose, then tweens chosen by the same type
 * bring them to rest, so the two switches must agree on each type. Closing adds tweens towards the
 * hidden pose. ResetPopIn and PopIn are a separate pair for single nodes.
 */
#include "game/frame/popup_animation.h"

#include "common/extension_method_motix.h"

namespace sumweave {
namespace {

using ExtensionMethodMotix::DORectOffsetMin;

constexpr Vec2 kAboveScreen{0, 2000};
constexpr float kShrunkScale = 0.3f;

constexpr float kDropTime = 1;
constexpr float kScaleTime = 0.3f;
constexpr float kFadeTime = 0.4f;
constexpr float kQuickFadeTime = 0.1f;
constexpr float kSlideTime = 0.2f;

constexpr float kPopInTime = Frames(12);
constexpr float kPopInFadeTime = Frames(7);

void SetLeftOffset(Node& body, float x) { body.SetOffsetMin({x, body.OffsetMin().y}); }

void TakeOpeningPose(PanelShowType type, Node& popup, Node& body, Vec2 restPosition) {
  // BottomMove also tweens this alpha to 1, but from whatever value the popup has by then.
  if (type == PanelShowType::Largen || type == PanelShowType::Fade) popup.SetAlpha(0);
  switch (type) {
    case PanelShowType::InOutBack: body.SetLocalPosition(kAboveScreen); break;
    case PanelShowType::Largen:
    case PanelShowType::FastPop: body.SetScale(kShrunkScale); break;
    // Only the horizontal scale is tweened afterwards, so the vertical one has to be 1 from here
    // on.
    case PanelShowType::Spread: body.SetScale({0, 1}); break;
    // One body height below its rest: resting at y 100 with a height of 600, it starts at -500.
    case PanelShowType::BottomMove: body.SetAnchoredPosition(restPosition - Vec2{0, body.Height()}); break;
    case PanelShowType::LeftMove: SetLeftOffset(body, -body.Width()); break;
    default: break;
  }
}

}  // namespace

void AppendShowAnimation(Sequence& sequence, PanelShowType type, Node& popup, Node& body, Vec2 restPosition) {
  // The pose is taken when the sequence reaches this step, not while it is being built, so the
  // body's size is measured at that moment too.
  sequence.AppendCallback(
      body.Guard([=, &popup, &body] { TakeOpeningPose(type, popup, body, restPosition); }));
  switch (type) {
    case PanelShowType::None: break;
    case PanelShowType::InOutBack:
      sequence.Append(TweenLocalPosition(body, {}, kDropTime).SetEase(Ease::InOutBack));
      break;
    case PanelShowType::Largen:
      sequence.Append(TweenScale(body, 1, kScaleTime).SetEase(Ease::OutBack));
      sequence.Join(TweenAlpha(popup, 1, kQuickFadeTime));
      break;
    case PanelShowType::Spread:
      sequence.Append(TweenScaleX(body, 1, kScaleTime).SetEase(Ease::OutBack));
      break;
    case PanelShowType::Fade: sequence.Append(TweenAlpha(popup, 1, kFadeTime)); break;
    case PanelShowType::FastPop:
      sequence.Append(TweenScale(body, 1, kScaleTime).SetEase(Ease::OutBack));
      break;
    case PanelShowType::BottomMove:
      sequence.Append(TweenAnchoredPosition(body, restPosition, kSlideTime).SetEase(Ease::InOutSine));
      sequence.Join(TweenAlpha(popup, 1, kQuickFadeTime));
      break;
    case PanelShowType::LeftMove: sequence.Append(DORectOffsetMin(body, 0, kSlideTime)); break;
  }
}

void AppendCloseAnimation(Sequence& sequence, PanelCloseType type, Node& popup, Node& body) {
  switch (type) {
    case PanelCloseType::None: break;
    case PanelCloseType::InOutBack:
      sequence.Append(TweenLocalPosition(body, kAboveScreen, kDropTime).SetEase(Ease::InOutBack));
      break;
    case PanelCloseType::Largen:
      sequence.Append(TweenScale(body, kShrunkScale, kScaleTime).SetEase(Ease::InBack));
      // The fade covers the end of the shrink: it starts at 0.3 - 0.1 = 0.2 s, so both end at 0.3
      // s if the sequence was empty before.
      sequence.Insert(kScaleTime - kQuickFadeTime, TweenAlpha(popup, 0, kQuickFadeTime));
      break;
    case PanelCloseType::Spread:
      sequence.Append(TweenScaleX(body, 0, kScaleTime).SetEase(Ease::InBack));
      break;
    case PanelCloseType::Fade: sequence.Append(TweenAlpha(popup, 0, kFadeTime)); break;
    case PanelCloseType::BottomMove:
      sequence.Append(TweenAnchoredPosition(body, {0, -body.Height()}, kSlideTime).SetEase(Ease::InOutSine));
      sequence.Join(TweenAlpha(popup, 0, kSlideTime));
      break;
    case PanelCloseType::LeftMove:
      sequence.AppendCallback(body.Guard([&body] { SetLeftOffset(body, 0); }));
      // The width is read while the sequence is built, before the callback above has run.
      sequence.Append(DORectOffsetMin(body, -body.Width(), kSlideTime));
      break;
  }
}

void ResetPopIn(Node& node) { node.SetScale(kShrunkScale).SetAlpha(0); }

Tween PopIn(Node& node) {
  // The fade takes 7 frames of the 12, so the node is opaque before it is full size. Without
  // ResetPopIn first, a node already at rest has nothing to animate.
  return Sequence(node).Append(TweenScale(node, 1, kPopInTime)).Join(TweenAlpha(node, 1, kPopInFadeTime));
}

}  // namespace sumweave
