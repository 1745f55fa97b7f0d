/*
 * Builds the node trees of the message bar and the prop bar, and stores the parts that matter in
 * the public fields of their components. Those components use the fields without null checks, so
 * each one has to be filled here. The views come back without listeners, which their Init methods
 * add.
 */
#include "screens/kit/kit.h"
#include "screens/play/bars/message_ui.h"
#include "screens/play/bars/prop_btn.h"
#include "screens/play/bars/prop_region.h"
#include "screens/play/rewards/fly_prop_ani.h"

namespace sumweave {

using namespace Kit;

namespace {

constexpr Vec2 kPropSize{304, 108};
// Slots sit at x = -340, 0 and 340. With buttons 304 wide that leaves a gap of 36 between
// neighbours.
constexpr float kPropPitch = 340;
constexpr float kPropY = -2;

Slot PropSlot(Node& bar, std::string name, float x) {
  return In(bar, std::move(name)).At(x, kPropY).Size(kPropSize.x, kPropSize.y);
}

// The outer node takes the touches and carries the PropBtn, while everything visible hangs under
// m_HintRect, the node that PropRegion moves for its tip.
void AddHintButton(Node& bar, PropRegion& view) {
  Node& button = PropSlot(bar, "m_HintBtn", kPropPitch).Make("", {});
  auto& hint = button.Add<PropBtn>();
  view.m_HintBtn = &hint;
  hint.m_Btn = &MakeButton(button);

  // Only the look hops, so that the button is where the finger expects it.
  Node& look = AddGroup(In(button, "m_HintRect").Fill());
  view.m_HintRect = &look;
  const Face face(In(look).Fill(), kCream);
  face.AddIcon("reward/hint").GetNode().SetSize({80, 80});
  face.AddLabel("k_hint");

  // The count badge and the price chip share the top right corner. PropBtn shows the badge when
  // the count is above zero and the chip otherwise, so they never overlap.
  hint.m_NumText = &AddCountBadge(In(look, "m_NumText").Right(-6).Top(-20));
  // The label's parent is the node to toggle, so that the whole badge goes and not just its
  // digits.
  hint.m_NumObj = &hint.m_NumText->GetNode().Parent()->SetName("m_NumObj");
  const ChipParts price =
      AddNumberChip(In(look, "m_PriceObj").Right(-8).Top(-24).Height(50), kTeal.base, "reward/coin_tiny");
  hint.m_PriceObj = &price.node;
  // The coin icon is only a start value: PropBtn::AddListener swaps in the sprite of the currency
  // set in the prop's config.
  hint.m_BuyCurrencyImage = price.icon;
  hint.m_PriceText = &price.label;
  price.label.GetNode().SetName("m_PriceText");
}

}  // namespace

MessageUI& BuildMessageUI(Node& parent) {
  Node& bar = AddGroup(In(parent, "m_MessageUI").Left(32).Right(24).Top(0).Height(kMessageBarHeight));
  auto& view = bar.Add<MessageUI>();
  view.m_LevelTypeText = &AddText(In(bar, "m_LevelTypeText").Left(0).Width(330), kBody.Sized(42).Left());

  view.m_HeartGroupObj = &AddRow(In(bar, "m_HeartGroupObj").X(-4), 12);
  // The order matters: UpdateErrorText takes index 0 for a life that is left and index 1 for a
  // lost one.
  view.m_HeartSprites = {FindSprite("heart/full"), FindSprite("heart/empty")};
  for (Image*& heart : view.m_HeartImages) {
    heart = &AddPicture(In(*view.m_HeartGroupObj, "Heart").Height(52), "heart/full");
  }

  Node& timer = AddGroup(In(bar, "Timer").Right(12).Size(260, kMessageBarHeight));
  view.m_TimerText = &AddText(In(timer, "m_TimerText").Right(0).Width(190), kNumber.Sized(42).Right());
  // With the pivot on the right edge, the x that UpdateGameMode sets places the end of the text,
  // whatever its width.
  view.m_TimerText->GetNode().SetPivot(Anchor::kRight);
  view.m_TimerBtn = AddRoundButton(In(timer, "m_TimerBtn").Right(-12).Y(3).Size(62), "glyph/pause");
  return view;
}

PropRegion& BuildPropRegion(Node& parent) {
  Node& bar = AddGroup(In(parent, "m_PropRegion").Fill());
  auto& view = bar.Add<PropRegion>();
  // Sort and undo share the left slot. Sort starts hidden and PropRegion::SetData keeps it
  // inactive, so only undo is seen there.
  view.m_SortBtn = AddIconButton(PropSlot(bar, "m_SortBtn", -kPropPitch).Hidden(), kCream, "icon/sort");
  view.m_UndoBtn = AddIconButton(PropSlot(bar, "m_UndoBtn", -kPropPitch), kCream, "icon/undo", "k_undo");

  const ButtonParts coins = AddBlankButton(PropSlot(bar, "m_FreeCoinsBtn", 0), kCream);
  view.m_FreeCoinsBtn = coins;
  coins.face.AddIcon("reward/coin");
  view.m_FreeCoinsText = &coins.face.AddNumber("m_FreeCoinsText");
  AddPicture(In(coins.node, "Video").Right(-6).Top(-24).Size(64), "icon/video");

  // Has to come before the fly-in is built, which takes the m_HintRect that this call sets.
  AddHintButton(bar, view);
  // Outside the bar, which hides at the end of a level, when the hints of a task reward are still to land.
  BuildFlyPropAni(parent, Anchor::kCenter, {kPropPitch, kPropY}, view.m_HintRect);
  return view;
}

}  // namespace sumweave
