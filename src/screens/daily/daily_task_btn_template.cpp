/*
 * Builds a round button with an icon over its own shadow, a done stamp, a red point and, below the
 * disc, a tag with a locked and an unlocked chip. It only lays out the nodes and hands their
 * pointers to the DailyTaskBtn on the disc's node.
 */
#include "screens/daily/daily_task_btn.h"
#include "screens/kit/kit.h"

namespace sumweave {

using namespace Kit;

namespace {

constexpr float kDiscSide = 128;
constexpr float kTagDrop = 46;
constexpr float kTagHeight = 52;
constexpr float kIconSide = 92;
constexpr Vec2 kShadowOffset{0, -5};
constexpr float kDoneSide = 70;
constexpr Vec2 kDonePosition{34, -30};

}  // namespace

DailyTaskBtn& BuildDailyTaskBtn(Node& parent, Vec2 anchor, Vec2 position) {
  const RoundButtonParts disc = AddRoundButton(In(parent, "m_DailyTaskBtn").Size(kDiscSide), "", kCream);
  Node& root = disc.node;
  root.Place(anchor, position, {kDiscSide, kDiscSide});
  auto& view = root.Add<DailyTaskBtn>();
  view.m_Btn = disc;

  // The disc's own icon is the shadow, below the icon proper.
  Node& content = *disc.icon.GetNode().Parent();
  disc.icon.SetSprite("icon/tasks");
  disc.icon.SetColor(kShadow.WithAlpha(0.22f));
  view.m_IconShadowRect = &disc.icon.GetNode()
                               .SetName("m_IconShadowRect")
                               .SetSize({kIconSide, kIconSide})
                               .SetAnchoredPosition(kShadowOffset);
  // Added after the shadow and to the same parent, so it lies over it. Both have the same sprite
  // and size; the offset of 5 is what lets the shadow show.
  view.m_IconRect = &AddPicture(In(content, "m_IconRect").Size(kIconSide), "icon/tasks").GetNode();
  view.m_DoneRect = &AddPicture(
      In(content, "m_DoneRect").At(kDonePosition.x, kDonePosition.y).Size(kDoneSide).Hidden(), "stamp/done");
  view.m_RedPointObj = &AddRedPoint(root, "m_RedPointObj", 18);

  // Half the height is added so that kTagDrop measures to the tag's centre: 46 + 26 = 72 for its
  // lower edge.
  Node& progress =
      AddGroup(In(root, "m_ProgressObj").Bottom(-kTagDrop - kTagHeight / 2).Size(200, kTagHeight));
  const ChipParts locked = AddChip(In(progress, "m_LockedObj").Height(kTagHeight), kTeal.dark, "icon/lock");
  view.m_LockedObj = &locked.node;
  view.m_LockedText = &locked.label;
  const ChipParts unlocked = AddChip(In(progress, "m_UnlockedObj").Height(kTagHeight), kTeal.dark);
  view.m_UnlockedObj = &unlocked.node;
  view.m_CDText = &unlocked.label;
  view.m_ProgressObj = &progress;
  return view;
}

}  // namespace sumweave
