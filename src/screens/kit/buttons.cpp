/*
 * Builds buttons in two layers: a node that takes the touches, and a face or disc that shows the
 * tone and sinks while pressed. MakeButton must run first, because SinkWhenPressed looks for the
 * Button above the sprite once, at construction. Measures follow the node's height, so a button of
 * another size keeps its proportions. The Add functions differ mainly in what they put into the
 * face's row.
 */
#include "screens/kit/buttons.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "screens/kit/layout.h"
#include "screens/kit/pictures.h"

namespace sumweave::Kit {
namespace {

// The sprites' own measures, which scale with the button.
constexpr float kFaceHeight = 140;
constexpr float kFaceSink = 9;
constexpr float kDiscSize = 100;
constexpr Edges kDiscOverhang{6, 3, 6, 17};
constexpr float kDiscSink = 5;

// Shares of a face's height.
constexpr float kLabelSize = 0.45f;
constexpr float kPaleLabelSize = 0.41f;
constexpr float kNumberSize = 0.38f;
constexpr float kIconSize = 0.6f;
constexpr float kPatchSize = 0.58f;  // of a price
constexpr float kSideMargin = 0.28f;

bool IsGlyph(std::string_view sprite) { return sprite.starts_with("glyph/"); }

// While the button around it is pressed, `backing` shows its "_down" sprite and `riders` lie `depth` lower.
void SinkWhenPressed(Image& backing, std::vector<Node*> riders, float depth) {
  // Without a Button above it, or without a sprite, the backing simply stays still.
  Button* button = backing.GetNode().GetInParents<Button>();
  const Sprite* rest = backing.GetSprite();
  if (!button || !rest) return;
  // `rest` is captured once, so releasing restores that very sprite and the "_down" name is always
  // built from the unpressed one.
  button->pressChanged.Connect(backing, [&backing, rest, riders = std::move(riders), depth](bool isPressed) {
    backing.SetSprite(isPressed ? FindSprite(rest->name + "_down") : rest);
    // Sets the whole position, so a rider must rest at (0, 0); any other offset would be lost at
    // the first press.
    for (Node* rider : riders) rider->SetAnchoredPosition({0, isPressed ? -depth : 0});
  });
}

// At the standard 560 by 132 this leaves 560 - 2 * 0.28 * 132 = 486.08.
float LetteringRoom(const Node& face) { return face.Width() - 2 * kSideMargin * face.Height(); }

}  // namespace

// The initialisers depend on the order in which the header declares the members: plate and content
// need node, and m_Row needs content.
Face::Face(const Slot& slot, const Tone& tone)
    : node(slot.Make("Face", kButtonSize)),
      plate(AddGroup(In(node, "Plate").Fill())),
      content(AddGroup(In(node, "Content").Fill())),
      m_Tone(tone),
      m_Row(AddRow(content, node.Height() * 0.15f)) {
  LimitWidth(m_Row, LetteringRoom(node));
  // At the standard height the scale is 132 / 140, about 0.94, and the face sinks by about 8.5
  // instead of 9.
  const float scale = node.Height() / kFaceHeight;
  Image& cloth = AddBacking(plate, fmt::format("button/{}", tone.name), kFaceOverhang, scale);
  std::vector<Node*> riders{&content};
  // Cream has no stitching. On other tones the stitching sinks with the content, or it would slide
  // over the cloth during a press.
  if (tone != kCream) {
    Image& stitching = AddBacking(plate, "button/stitch", {}, scale);
    stitching.SetColor((tone.isPale ? tone.dark : kWhite).WithAlpha(0.45f));
    riders.push_back(&stitching.GetNode());
  }
  // A grey face stays still, even inside a working button.
  if (tone != kGrey) SinkWhenPressed(cloth, std::move(riders), kFaceSink * scale);
}

Type Face::Lettering(const Type& type, float share) const {
  return type.Sized(node.Height() * share).On(m_Tone);
}

Label& Face::AddLabel(const Words& words, std::string name) const {
  // Pale tones get slightly smaller words: 54.12 instead of 59.4 on a face 132 high.
  const Type type = Lettering(kBody, m_Tone.isPale ? kPaleLabelSize : kLabelSize);
  return AddInlineText(In(m_Row, std::move(name)), type, words, LetteringRoom(node));
}

Label& Face::AddNumber(std::string name) const {
  return AddInlineText(In(m_Row, std::move(name)), Lettering(kNumber, kNumberSize));
}

Image& Face::AddIcon(std::string_view sprite, std::string name) const {
  // Glyphs are drawn smaller than icons: 63.36 against 79.2 on a face 132 high.
  const float size = node.Height() * kIconSize * (IsGlyph(sprite) ? 0.8f : 1);
  // Only the colour of this lettering is used. White leaves the colours of an "icon/" sprite
  // unchanged.
  const Color tint = IsGlyph(sprite) ? Lettering(kBody, kLabelSize).style.color : kWhite;
  return AddPicture(In(m_Row, std::move(name)).Height(size), sprite, tint);
}

PriceParts Face::AddPatch(std::string_view sprite, std::string name, const Type& type,
                          const Words& words) const {
  // The patch's parts are shares of this height: on a face 132 high it is 76.56, with an icon of
  // about 61.
  const float height = node.Height() * kPatchSize;
  Node& patch = AddRow(In(m_Row, "Price").Height(height), height * 0.14f);
  patch.Get<LayoutGroup>()->EditSettings().padding = {.left = height * 0.2f, .right = height * 0.36f};
  AddPill(In(patch, "Patch").Fill(), m_Tone.dark.WithAlpha(m_Tone.isPale ? 0.25f : 0.55f));
  Image& icon = AddPicture(In(patch, "Icon").Height(height * 0.8f), sprite);
  const Type lettering = type.Sized(height * 0.56f).Colored(m_Tone.isPale ? kInk : kWhite);
  return {patch, icon, AddInlineText(In(patch, std::move(name)), lettering, words)};
}

PriceParts Face::AddPrice(std::string_view sprite, std::string name) const {
  // The number starts without words; the caller fills it through the returned parts.
  return AddPatch(sprite, std::move(name), kNumber, {});
}

PriceParts Face::AddVideoPrice() const { return AddPatch("icon/video", "FreeText", kBody.Heavy(), "k_free"); }

ButtonTouchEffect& MakeButton(Node& node) {
  // Half the shortfall of the shorter side goes on each edge: a node 20 short of kTouchSize grows
  // by 10 all round. A node that is large enough gets 0, never a negative margin.
  node.Add<TouchArea>(std::max(0.0f, kTouchSize - std::min(node.Width(), node.Height())) / 2);
  // Added here, so that the faces find it while the template is still being assembled.
  node.Add<Button>();
  return node.Add<ButtonTouchEffect>();
}

ButtonParts AddBlankButton(const Slot& slot, const Tone& tone) {
  // The button is made before the face, which would otherwise find nothing to react to.
  Node& node = slot.Make("Button", kButtonSize);
  ButtonTouchEffect& button = MakeButton(node);
  return {node, button, Face(In(node).Fill(), tone)};
}

ButtonParts AddVideoOfferButton(const Slot& slot, const Words& what) {
  ButtonParts parts = AddBlankButton(slot, kVideoOffer);
  // The row keeps the order of adding, so the words come before the price.
  parts.label = &parts.face.AddLabel(what);
  parts.face.AddVideoPrice();
  return parts;
}

ButtonParts AddButton(const Slot& slot, const Tone& tone, const Words& words) {
  ButtonParts parts = AddBlankButton(slot, tone);
  parts.label = &parts.face.AddLabel(words);
  return parts;
}

ButtonParts AddIconButton(const Slot& slot, const Tone& tone, std::string_view icon, const Words& words) {
  ButtonParts parts = AddBlankButton(slot, tone);
  // Added before the words, so that the icon leads the row.
  parts.face.AddIcon(icon);
  parts.label = &parts.face.AddLabel(words);
  return parts;
}

ButtonParts AddVideoButton(const Slot& slot, const Tone& tone, const Words& words) {
  return AddIconButton(slot, tone, "icon/video", words);
}

RoundButtonParts AddRoundButton(const Slot& slot, std::string_view icon, const Tone& tone) {
  Node& node = slot.Make("Button", {kDiscSize, kDiscSize});
  ButtonTouchEffect& button = MakeButton(node);
  // A disc of 120 has scale 1.2, so its content sinks by 6 and its icon measures 84.
  const float scale = node.Height() / kDiscSize;
  Image& disc = AddBacking(node, fmt::format("button/round_{}", tone.name), kDiscOverhang, scale);
  Node& content = AddGroup(In(node, "Content").Fill());
  // A glyph needs a dark tint to show on a pale disc; "icon/" sprites keep their own colours.
  const Color tint = IsGlyph(icon) && tone.isPale ? kTeal.base : kWhite;
  Image& picture = AddPicture(In(content, "Icon").Size(node.Height() * 0.7f), icon, tint);
  SinkWhenPressed(disc, {&content}, kDiscSink * scale);
  return {node, button, picture};
}

ButtonTouchEffect& AddQuietButton(const Slot& slot, const Words& words, Color color) {
  // By default the height is kTouchSize already, though the words are lower. There is no face, so
  // nothing sinks when pressed.
  Node& node = slot.Make("Button", {kButtonSize.x, kTouchSize});
  AddText(In(node).Fill(), kBody.Colored(color), words);
  return MakeButton(node);
}

}  // namespace sumweave::Kit
