/*
 * Flies one prop icon to its parent's centre and then destroys it. PlayAni sets the pictures and
 * the start, then runs four tracks in one sequence: position and scale of the item, and the same
 * for its shadow. The shadow is a child of the item, so its tracks are relative to the moving
 * icon.
 */
#include "screens/play/rewards/fly_prop_item.h"

#include <fmt/format.h>

#include <array>

#include "common/event_manager.h"
#include "common/extension_method_motix.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/frame/asset_manager.h"

namespace sumweave {
namespace {

constexpr float kFlyTime = 0.5133334f;
constexpr float kArriveTime = 0.495f;
// The shadow's tracks last 0.495 s and start about 0.018 s late, so they end together with the
// icon's at 0.5133334 s.
constexpr float kShadowLag = kFlyTime - kArriveTime;
// At the end of the flight, when the icon vanishes into its target.
constexpr float kDiveTime = 0.165f;

constexpr float kSwerve = 100;
constexpr float kPeakScale = 1.4765f;
constexpr Color kShadowColor = Color::Hex(0x000000, 96 / 255.0f);
constexpr Vec2 kShadowOffset{-58, -125};
constexpr float kShadowOutTime = 0.23833f;
constexpr float kShadowScale = 0.66412f;

}  // namespace

void FlyPropItem::PlayAni(float waitTime, PropType propType, int num, Vec2 startPos, Action triggerAction) {
  for (Image* image : {m_PropImage, m_ShadowImage}) {
    image->SetSprite(AssetManager::Instance().GetPropSprite(propType)).SetNativeSize();
  }
  m_ShadowImage->SetColor(kShadowColor);
  // A single prop shows no number.
  m_NumText->SetText(fmt::format("+{}", num)).GetNode().SetActive(num > 1);
  // Must come before PlayContentPos, which reads the anchored position that results from this to
  // shape the path.
  GetNode().SetWorldPosition(startPos);

  Sequence(*this)
      .Insert(waitTime, PlayContentPos())
      .Insert(waitTime, PlayContentScale())
      .Insert(waitTime + kShadowLag, PlayShadowPos())
      .Insert(waitTime + kShadowLag, PlayShadowScale())
      .InsertCallback(waitTime + kArriveTime, std::move(triggerAction))
      .OnComplete([this, propType] {
        EventManager::Instance().TriggerEvent(EventName::UpdatePropNum, propType);
        GetNode().Destroy();
      });
}

Tween FlyPropItem::PlayContentPos() {
  const Vec2 start = GetNode().AnchoredPosition();
  // Both control points share this x, which bends the path sideways. From (200, 500) it is 200 / 2
  // + 100 = 200, giving (200, 400) and (200, 300) before the end at (0, 0).
  const float x = start.x / 2 + kSwerve;
  const std::array path{Vec2{x, start.y / 5 * 4}, Vec2{x, start.y / 5 * 3}, Vec2{}};
  return ExtensionMethodMotix::DOAnchorBezierPath(GetNode(), start, path, kFlyTime).SetEase(Ease::InSine);
}

Tween FlyPropItem::PlayContentScale() {
  return Sequence(*this)
      .Append(TweenScale(GetNode(), kPeakScale, kFlyTime - kDiveTime).SetEase(Ease::InOutSine))
      .Append(TweenScale(GetNode(), 0, kDiveTime).SetEase(Ease::InSine));
}

Tween FlyPropItem::PlayShadowPos() {
  Node& shadow = m_ShadowImage->GetNode();
  return Sequence(*this)
      .Append(TweenAnchoredPosition(shadow, kShadowOffset, kShadowOutTime).SetEase(Ease::InOutSine))
      .Append(TweenAnchoredPosition(shadow, {}, kArriveTime - kShadowOutTime).SetEase(Ease::InOutSine));
}

Tween FlyPropItem::PlayShadowScale() {
  Node& shadow = m_ShadowImage->GetNode();
  return Sequence(*this)
      .Append(TweenScale(shadow, kShadowScale, kArriveTime - kDiveTime).SetEase(Ease::InOutSine))
      .Append(TweenScale(shadow, 1, kDiveTime).SetEase(Ease::InOutSine));
}

}  // namespace sumweave
