/*
 * Shows a badge whose shape and light colour follow from its id, and animates its replacement and
 * its shine. Show puts the parts in their resting state and must come first, since it supplies the
 * sprite that the sweep later copies to its mask. InitLevelUpAni then sets the starting pose for
 * either half of a badge change. The change plays in m_Ani, which Show and Hide kill, while the
 * sweep has a sequence of its own.
 */
#include "screens/battle/badge_ui.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "game/battle/badge_config.h"
#include "game/frame/asset_manager.h"

namespace sumweave {
namespace {

// Three badges in a row share a shape, in bronze, silver and gold. The last stands alone, in gold.
struct BadgeShape {
  float width;
  Vec2 levelPos;
};

constexpr std::array kMetalLights{Color::Hex(0xD2A584), Color::Hex(0xA8B2CE), Color::Hex(0xF2B124)};
constexpr std::array<BadgeShape, 8> kBadgeShapes{{{327, {1, -155}},
                                                  {408, {0, -155}},
                                                  {400, {0, -155}},
                                                  {400, {0, -155}},
                                                  {400, {1, -155}},
                                                  {460, {0, -155}},
                                                  {518, {0, -155}},
                                                  {582, {1, -160}}}};

constexpr float kAbsentBadgeScale = 0.5f;
constexpr Color kShineColor = Color::Hex(0xFFE594, 0.4f);
constexpr Vec2 kShineStart{-71, -229};
constexpr Vec2 kShineEnd{95, 268};
constexpr Vec2 kNarrowShine{1.3634f, 0.74712f};
constexpr Vec2 kBroadShine{1.3634f, 0.91793f};

const BadgeShape& ShapeOf(int badgeID) {
  // Whole division by the three metals picks the shape, after the clamp has brought stray ids into
  // range: badge 4 gives 4 / 3 = 1, the shape 408 wide.
  return kBadgeShapes[std::clamp(badgeID, 0, BadgeConfig::MaxBadgeID) / kMetalLights.size()];
}

Color LightOf(int badgeID) {
  // The last badge is gold whatever its remainder would be. Below it the remainder picks the
  // metal: badge 4 gives 4 % 3 = 1, silver.
  if (badgeID >= BadgeConfig::MaxBadgeID) return kMetalLights.back();
  return kMetalLights[std::max(badgeID, 0) % kMetalLights.size()];
}

}  // namespace

Vec2 BadgeUI::GetNowSize(int badgeID) { return {ShapeOf(badgeID).width, Size.y}; }

Vec2 BadgeUI::GetLevelPos(int badgeID) { return ShapeOf(badgeID).levelPos; }

void BadgeUI::Show(int level, int badgeID, Vec2 showPos, float scale, bool hasLight, bool isShow) {
  m_Ani.Kill();
  // The node gets the scaled size but no scale, which goes to m_ScaleRect instead: badge 4 at 0.5
  // makes a node of 204 by 223.
  GetNode().SetAnchoredPosition(showPos).SetSize(GetNowSize(badgeID) * scale).SetActive(true);
  GetNode().SetAlpha(isShow ? 1 : 0);
  m_ScaleRect->SetScale(scale);
  // An animation killed midway may have left this node and the light at another scale.
  m_AniRect->SetScale(1);
  m_LightImage->SetColor(LightOf(badgeID));
  m_LightImage->GetNode().SetActive(hasLight).SetScale(1);
  m_BadgeImage->SetSprite(AssetManager::Instance().GetBadgeSprite(badgeID));
  m_LevelText->SetText(std::to_string(level)).GetNode().SetAnchoredPosition(GetLevelPos(badgeID));
  m_BadgeMaskImage->GetNode().SetActive(false);
}

void BadgeUI::Hide() {
  m_Ani.Kill();
  GetNode().SetActive(false);
}

void BadgeUI::InitLevelUpAni(bool isNew) {
  m_Ani.Kill();
  GetNode().SetAlpha(isNew ? 0 : 1);
  m_AniRect->SetScale(isNew ? kAbsentBadgeScale : 1);
  m_LightImage->GetNode().SetScale(1);
}

Tween BadgeUI::PlayLevelUpOldAni() {
  return m_Ani.Restart(*this)
      .Append(TweenAlpha(GetNode(), 0, Frames(20)))
      .Join(TweenScale(*m_AniRect, kAbsentBadgeScale, Frames(20)));
}

Tween BadgeUI::PlayLevelUpNewAni() {
  Node& light = m_LightImage->GetNode();
  // The badge overshoots to 1.2, dips to 0.98 and settles after 37 frames. The light starts 10
  // frames later with a smaller swing, so the whole takes 46.
  return m_Ani.Restart(*this)
      .Append(TweenAlpha(GetNode(), 1, Frames(20)))
      .Join(TweenScale(*m_AniRect, 1.2f, Frames(20)))
      .Append(TweenScale(*m_AniRect, 0.98f, Frames(10)))
      .Append(TweenScale(*m_AniRect, 1, Frames(7)))
      .Insert(Frames(10), TweenScale(light, 1.1f, Frames(20)))
      .Insert(Frames(30), TweenScale(light, 0.98f, Frames(8)))
      .Insert(Frames(38), TweenScale(light, 1, Frames(8)));
}

Tween BadgeUI::PlaySweepAni() {
  Node& shine = m_SweepImage->GetNode();
  const auto begin = [this] {
    // The sprite is read when the shine begins, 30 frames in, so the mask has the outline of the
    // badge shown at that moment.
    m_BadgeMaskImage->SetSprite(m_BadgeImage->GetSprite());
    m_BadgeMaskImage->GetNode().SetActive(true);
    m_SweepImage->SetColor(kShineColor);
    m_SweepImage->GetNode().SetAnchoredPosition(kShineStart).SetScale(kNarrowShine).SetActive(true);
  };
  // Once it has faded out, the shine goes on moving unseen until the mask goes: hidden, it asks for no
  // frames.
  const auto faded = [this] { m_SweepImage->GetNode().SetActive(false); };
  // The sweep runs together with PlayLevelUpNewAni on the same badge, so it cannot share m_Ani,
  // and killing m_Ani does not stop it. The shine crosses from frame 30 to 80, is broadest at 55
  // and has faded out by 69.
  return Sequence(*this)
      .InsertCallback(Frames(30), begin)
      .Insert(Frames(30), TweenAnchoredPosition(shine, kShineEnd, Frames(50)))
      .Insert(Frames(36), TweenScale(shine, kBroadShine, Frames(19)))
      .Insert(Frames(55), TweenScale(shine, kNarrowShine, Frames(18)))
      .Insert(Frames(40), TweenOpacity(*m_SweepImage, 0.3f, Frames(7)))
      .Insert(Frames(47), TweenOpacity(*m_SweepImage, 0.4f, Frames(8)))
      .Insert(Frames(55), TweenOpacity(*m_SweepImage, 0.11247f, Frames(8)))
      .Insert(Frames(63), TweenOpacity(*m_SweepImage, 0, Frames(6)))
      .InsertCallback(Frames(69), faded)
      .InsertCallback(Frames(80), [this] { EndSweep(); });
}

void BadgeUI::EndSweep() { m_BadgeMaskImage->GetNode().SetActive(false); }

}  // namespace sumweave
