/*
 * Composes the paper pieces that hold content: cards, wells, bubbles, ribbons, chips and counters.
 * Most make a node from the slot and stretch a sliced backing over it, which follows the node when
 * its size changes. Pieces with parts that a view needs later return them together in a struct of
 * references.
 */
#include "screens/kit/surfaces.h"

#include <array>

#include <fmt/format.h>

#include "screens/kit/layout.h"
#include "screens/kit/pictures.h"

namespace sumweave::Kit {
namespace {

// Indexed by CardLook, so the order must match the enum's and a new look needs a sprite here.
constexpr std::array kCardSprites{"ui/card", "ui/card_gold", "ui/card_teal", "ui/card_plum"};
constexpr Vec2 kRibbonSize{888, 240};
constexpr float kChipHeight = 58;

// Weighs the channels by how bright they look. Pure green comes to 0.59 and counts as dark, yellow
// to 0.89 and counts as light.
bool IsDark(Color color) { return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b < 0.62f; }

ChipParts BuildChip(const Slot& slot, Color color, std::string_view icon, const Type& type,
                    const Words& words) {
  // Every measure of a chip is a share of its height. At 58 the lettering is about 36, the icon 41
  // and the gap 10; the left padding is 24, or 14 when an icon stands there.
  const float height = slot.GivenHeight().value_or(kChipHeight);
  Node& node = AddRow(Slot(slot).Height(height), height * 0.18f);
  node.Get<LayoutGroup>()->EditSettings().padding = {.left = height * (icon.empty() ? 0.42f : 0.24f),
                                                     .right = height * 0.42f};
  // Filling the node places the pill, which keeps it out of the row's flow; it widens with the row
  // as the text changes.
  Image& background = AddPill(In(node).Fill(), color);
  Image* picture = icon.empty() ? nullptr : &AddPicture(In(node, "Icon").Height(height * 0.7f), icon);
  const float maxWidth = slot.HasWidth() ? slot.Room() - height * (picture ? 1.6f : 0.6f) : kContentWidth;
  const Type lettering = type.Sized(height * 0.62f).Colored(IsDark(color) ? kWhite : kInk);
  return {node, background, picture, AddInlineText(node, lettering, words, maxWidth)};
}

}  // namespace

Image& AddCardBacking(Node& node, CardLook look) {
  return AddBacking(node, kCardSprites[static_cast<int>(look)], kCardOverhang);
}

Node& AddCard(const Slot& slot, CardLook look) {
  Node& node = slot.Make("Card", {slot.Room(), kRowHeight});
  AddCardBacking(node, look);
  return node;
}

Node& AddCardColumn(const Slot& slot, float gap, const Edges& padding, CardLook look) {
  Node& node = AddColumn(slot, gap, padding);
  AddCardBacking(node, look);
  return node;
}

Node& AddCardHead(const Slot& slot) {
  Node& node = slot.Make("Head", {slot.Room(), 350});
  AddBacking(node, "ui/card_head", Edges::All(2));
  AddStitching(node);
  return node;
}

Node& AddWell(const Slot& slot) {
  Node& node = slot.Make("Well", {slot.Room(), kRowHeight});
  AddBacking(node, "ui/well", {2, 2, 2, 4});
  return node;
}

Node& AddBubble(const Slot& slot) {
  constexpr float kTailLength = 28;
  Node& node = slot.Make("Bubble", {300, 130});
  AddBacking(node, "ui/bubble", kCardOverhang);
  AddPicture(In(node, "Tail").Bottom(-kTailLength - 2), "ui/bubble_tail");
  const Vec2 min = node.OffsetMin();
  const Vec2 max = node.OffsetMax();
  // A pivot is a share of the node's size, so the tail's 28 is divided by the height: at 130 that
  // is about -0.215, below the face. It is worked out once, for the height at this moment. Writing
  // the offsets back keeps the bubble where the slot put it.
  return node.SetPivot({0.5f, -kTailLength / node.Height()}).SetOffsets(min, max);
}

RibbonParts AddRibbon(const Slot& slot, const Tone& tone, const Words& words) {
  // One scale serves the sprite, the lettering and the text's place. A slot 444 wide gives 0.5: a
  // ribbon 120 high, with text 305 wide and 19 above the centre.
  const float scale = slot.HasWidth() ? slot.Room() / kRibbonSize.x : 1;
  Node& node = slot.Make("Ribbon", kRibbonSize * scale);
  Image& image = AddPicture(In(node).Fill(), fmt::format("ui/ribbon_{}", tone.name));
  const Type type = kBanner.Sized(kBanner.style.size * scale).On(tone);
  return {node, image, AddText(In(node).Y(38 * scale).Width(610 * scale), type, words)};
}

ChipParts AddChip(const Slot& slot, Color color, std::string_view icon, const Words& words) {
  return BuildChip(slot, color, icon, kBody, words);
}

ChipParts AddNumberChip(const Slot& slot, Color color, std::string_view icon) {
  return BuildChip(slot, color, icon, kNumber, {});
}

Label& AddCountBadge(const Slot& slot) {
  Node& node = AddRow(Slot(slot).Height(60));
  node.Get<LayoutGroup>()->EditSettings().padding = {.left = 20, .right = 20};
  AddBacking(node, "ui/count_badge");
  return AddInlineText(node, kNumber.Sized(34).Colored(kWhite));
}

CounterParts AddCounter(const Slot& slot, std::string_view icon) {
  Node& node = slot.Make("Counter", {270, 74});
  Image& background = AddBacking(node, "ui/counter_dark");
  Image& picture = AddPicture(In(node, "Icon").Left(-24).Size(90), icon);
  // The margins clear the neighbours: the icon runs from -24 to 66, and the plus takes 4 to 62
  // from the right. In a counter 270 wide that leaves 138 for the number.
  Label& number = AddText(In(node, "m_NumText").Left(70).Right(62), kNumber.Sized(38).Colored(kWhite));
  Node& plus = AddPicture(In(node, "Plus").Right(4).Y(-1).Width(58), "button/round_teal").GetNode();
  AddPicture(In(plus).Y(3.5f).Size(40), "glyph/plus");
  return {node, background, picture, number, plus};
}

}  // namespace sumweave::Kit
