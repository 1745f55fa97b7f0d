/*
 * Builds the node tree of a season badge, hidden until BadgeUI::Show runs, and hands its parts to
 * the view. m_ScaleRect carries the scale given to Show and m_AniRect inside it that of the
 * animations, so a badge shown small still pulses around its own size.
 */
#include "engine/ui/mask.h"
#include "screens/battle/badge_ui.h"
#include "screens/kit/kit.h"

namespace sumweave {

using namespace Kit;

BadgeUI& BuildBadgeUI(Node& parent, const char* name) {
  constexpr Vec2 kSize = BadgeUI::Size;
  constexpr float kShineTilt = -18;
  Node& root = AddGroup(In(parent, name).At(0, 0).Size(kSize.x, kSize.y).Hidden());
  auto& view = root.Add<BadgeUI>();
  view.m_ScaleRect = &AddGroup(In(root, "m_ScaleRect").Size(kSize.x, kSize.y));
  Node& badge = AddGroup(In(*view.m_ScaleRect, "m_AniRect").Fill());
  view.m_AniRect = &badge;
  view.m_LightImage = &AddRays(In(badge, "m_LightImage").Size(620));
  view.m_LightImage->GetNode().SetAlpha(0.6f);
  view.m_BadgeImage = &AddPicture(In(badge, "m_BadgeImage").Size(kSize.x, kSize.y));
  view.m_LevelText = &AddText(In(badge, "m_LevelText").Size(150, 70), kNumber.Sized(58));
  Node& mask = AddGroup(In(badge, "m_BadgeMaskImage").Fill().Hidden());
  view.m_BadgeMaskImage = &mask.Add<Mask>();
  // The sweep is a child of the mask, which confines it to the badge's outline and, when hidden,
  // takes it away as well.
  view.m_SweepImage = &AddPicture(In(mask, "m_SweepImage"), "fx/sweep");
  view.m_SweepImage->GetNode().SetRotation(kShineTilt);
  return view;
}

}  // namespace sumweave
