/*
 * Builds the bars, switches, inputs, dropdowns and list rows of the screens' forms. Each public
 * function makes a node in the slot it is given, dresses it with sprites and text, and hands these
 * to the component that drives it. List and link rows share AddDividedRow for the separator and
 * FillListRow for the icon and words; a switch row is a list row with a switch added.
 */
#include "screens/kit/controls.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/mask.h"
#include "screens/kit/layout.h"
#include "screens/kit/pictures.h"
#include "screens/kit/surfaces.h"

namespace sumweave::Kit {
namespace {

// The sprites' own measures, which scale with the bar.
constexpr float kTrackHeight = 54;
constexpr float kTrackRim = 4;

constexpr Vec2 kSwitchSize{156, 80};
constexpr float kKnobTravel = 38;
constexpr float kFieldHeight = 112;
constexpr float kRowMargin = 32;

// The fill is the only child of a groove, which lies in the track.
Image& AddTrackAndFill(Node& track, const Tone& tone) {
  // Rim and sprite corners scale with the height: a bar of 27 has scale 0.5 and a rim of 2.
  const float scale = track.Height() / kTrackHeight;
  AddBacking(track, "ui/bar_track", {2, 2, 2, 4}, scale);
  Node& groove = AddGroup(In(track, "Groove").Fill(kTrackRim * scale));
  return AddPicture(In(groove, "Fill").Fill(), fmt::format("ui/bar_{}", tone.name)).SetSliceScale(scale);
}

Node& AddField(const Slot& slot, std::string_view name) {
  Node& node = slot.Make(name, {slot.Room(), kFieldHeight});
  AddBacking(node, "ui/input");
  return node;
}

// Passed to the Dropdown by AddDropdown as the maker of its entries; the returned Button is what
// the player picks an entry with.
Button& AddOption(Node& list, const std::string& option) {
  Node& row = AddGroup(In(list, option).Height(kTouchSize));
  AddText(In(row).Left(kRowMargin).Right(kRowMargin), kBody.Left()).SetPlainText(option);
  return row.Add<Button>();
}

void FillListRow(Node& row, std::string_view glyph, const Words& words) {
  Node& disc = AddCircle(In(row, "Icon").Left(kRowMargin).Size(84), kMint).GetNode();
  AddPicture(In(disc).Size(60), glyph, kTeal.base);
  // The right side keeps 32 + 156 + 12 = 200 free for a switch, in link rows as well. On the left,
  // the disc ends at 32 + 84 = 116, which leaves a gap of 26.
  AddText(In(row).Left(142).Right(kRowMargin + kSwitchSize.x + 12), kBody.Sized(46).Left(), words);
}

Node& AddDividedRow(const Slot& slot) {
  Node& row = slot.Make("Row", {slot.Room(), kRowHeight});
  // The new row is already among its parent's children, so it must be left out. Siblings that the
  // layout ignores aren't rows and don't call for a divider either.
  const auto isEarlierRow = [&](const Node* sibling) {
    return sibling != &row && !sibling->Get<IgnoreLayout>();
  };
  if (std::ranges::any_of(row.Parent()->Children(), isEarlierRow)) {
    // The divider belongs to the lower row and sits 3 above its top edge, so the first row has
    // none.
    AddDivider(In(row).Top(-3).Left(kRowMargin).Right(kRowMargin));
  }
  return row;
}

}  // namespace

BarParts AddBar(const Slot& slot, const Tone& tone) {
  Node& node = slot.Make("Bar", {slot.Room(), kTrackHeight});
  Image& fill = AddTrackAndFill(node, tone);
  // The slider works on the fill inside the groove, so the track around it keeps its size.
  Slider& slider = node.Add<Slider>(fill.GetNode(), node.Height());
  return {node, slider, fill, AddText(node, kNumber.Sized(node.Height() * 0.62f))};
}

Image& AddFillBar(const Slot& slot, const Tone& tone) {
  // There is no Slider or number here; the caller drives the returned fill itself.
  return AddTrackAndFill(slot.Make("Bar", {slot.Room(), kTrackHeight}), tone);
}

SwitchAniButton& AddSwitch(const Slot& slot) {
  Node& node = slot.Make("Switch", kSwitchSize);
  // Grows the touch area to the height of a list row, though the switch is only 80 high.
  node.Add<TouchArea>((kRowHeight - kSwitchSize.y) / 2);
  auto& toggle = node.Add<SwitchAniButton>();
  toggle.m_BgOn = FindSprite("ui/switch_on");
  toggle.m_BgOff = FindSprite("ui/switch_off");
  toggle.m_Backgroud = &AddBacking(node, "ui/switch_off");
  // The marks lie opposite the knob: with the knob at 38 for on, this one at -34 is uncovered on
  // the left.
  toggle.m_OnMark = &AddPicture(In(node, "m_OnMark").X(-34).Size(42), "glyph/check").GetNode();
  toggle.m_OffMark = &AddPicture(In(node, "m_OffMark").X(36).Size(30), "glyph/off", kGrey.dark).GetNode();
  toggle.m_Handler = &AddPicture(In(node, "m_Handler"), "ui/switch_knob").GetNode();
  toggle.m_HandlerOnPos = {kKnobTravel, 0};
  return toggle;
}

TextInput& AddInput(const Slot& slot, const Words& placeholder) {
  Node& node = AddField(slot, "Input");
  Node& window = AddGroup(In(node, "Window").Fill(16));
  // The mask cuts off text that is longer than the field, 16 inside its edges.
  window.Add<Mask>();
  const Type type = kBody.Sized(node.Height() * 0.46f);
  // The placeholder and the typed text share the same inset and size, so one replaces the other
  // without a jump.
  Label& hint = AddText(In(window, "Placeholder").Fill(8), type.Colored(kGrey.base), placeholder);
  return node.Add<TextInput>(AddText(In(window).Fill(8), type), &hint.GetNode());
}

Dropdown& AddDropdown(const Slot& slot) {
  Node& node = AddField(slot, "Dropdown");
  // The arrow takes 24 + 56 = 80 on the right, so a margin of 88 keeps the caption clear of it.
  Label& caption = AddText(In(node, "Caption").Left(kRowMargin).Right(88), kBody.Left());
  AddPicture(In(node).Right(24).Size(56), "glyph/down", kCream.dark);
  // Placed by the field's actual height: a field of 112 has its list start at 120, a gap of 8.
  Node& list = AddCardColumn(In(node, "List").Top(node.Height() + 8));
  return node.Add<Dropdown>(caption, list, AddOption);
}

Node& AddListRow(const Slot& slot, std::string_view glyph, const Words& words) {
  Node& row = AddDividedRow(slot);
  FillListRow(row, glyph, words);
  return row;
}

ButtonTouchEffect& AddLinkRow(Node& card, std::string name, std::string_view glyph, const Words& words) {
  // The button is a child that fills the row, so the divider stays outside it and the row itself
  // keeps its plain name.
  Node& link = AddGroup(In(AddDividedRow(card), std::move(name)).Fill());
  FillListRow(link, glyph, words);
  AddPicture(In(link, "Arrow").Right(24).Size(62), "glyph/next", kCream.dark);
  return MakeButton(link);
}

SwitchAniButton& AddSwitchRow(Node& card, std::string name, std::string_view glyph, const Words& words) {
  // `name` goes to the switch, not to the row, and only the switch is returned.
  return AddSwitch(In(AddListRow(card, glyph, words), std::move(name)).Right(kRowMargin));
}

}  // namespace sumweave::Kit
