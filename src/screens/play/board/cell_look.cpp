/*
 * Builds the pictures and text of a cell, and paints them by colour index or value. The Add
 * functions make each part once; the Paint and Show functions can then be called again on the same
 * part as the cell changes. The index must be one of the four constants in the header, as it goes
 * straight into the colour tables.
 */
#include "screens/play/board/cell_look.h"

#include "puzzle/game_const.h"
#include "screens/kit/kit.h"

namespace sumweave::CellLook {
namespace {

using Kit::In;

constexpr float kShadowDrop = 0.09f;  // of the side
constexpr float kGlossHeight = 0.12f;
// Two digits have their full size; more shrink into the same width.
constexpr float kTextWidth = 87;
constexpr Kit::Type kDigits = Kit::kNumber.Sized(54);
constexpr Kit::Type kOperator = Kit::kBody.Sized(72);

// A typeface draws its operators for running text. In a cell they are enlarged to one common width.
Vec2 OperatorScale(std::string_view glyph) {
  // The glyph is matched by its exact text, and any other sign takes the last scale.
  if (glyph == "-") return {1.75f, 1.15f};
  if (glyph == "×") return {1.35f, 1.35f};
  if (glyph == "/") return {1, 0.85f};
  return {1.22f, 1.22f};
}

}  // namespace

Image& AddShadow(Node& cell, const char* name, Color color) {
  Image& shadow = Kit::AddPicture(In(cell, name).Fill(), "board/shadow", color);
  // Both anchors shift down by the same share, so the shadow keeps the cell's size: on a side of
  // 100 it spans -9 to 91.
  shadow.GetNode().SetAnchors({0, -kShadowDrop}, {1, 1 - kShadowDrop});
  return shadow;
}

Image& AddFill(Node& cell) {
  Image& fill = Kit::AddPicture(In(cell, "m_BGImage").Fill(), "board/cell");
  Kit::AddPicture(In(fill.GetNode(), "Gloss").Fill(), "board/gloss")
      .GetNode()
      .SetAnchors({0, 1 - kGlossHeight}, {1, 1});
  return fill;
}

Image& AddOutline(Node& cell) { return Kit::AddPicture(In(cell, "m_OutlineImage").Fill(), "board/outline"); }

Label& AddText(Node& parent) {
  return Kit::AddText(In(parent, "m_ShowText").Size(kTextWidth, GameConst::DefaultSide), kDigits);
}

void PaintFill(Image& fill, int index) { fill.SetColor(GameConst::CellBGColors[index]); }

void PaintOutline(Image& outline, int index) {
  outline.SetSprite(index == kEmpty ? "board/outline_blank" : "board/outline");
  outline.SetColor(GameConst::CellOutlineColors[index]);
}

void ShowNumber(Label& text, int value) {
  // A style carries a colour, so the label's present one is put into it; otherwise changing the
  // text would recolour it.
  text.SetStyle(kDigits.Colored(text.GetColor()).style).SetText(std::to_string(value));
  // The label may have shown an operator before, so its offset and stretch are undone.
  text.GetNode().SetAnchoredPosition({}).SetScale(1);
}

void ShowOperator(Label& text, int operatorCode, int diviSignIndex) {
  const OperatorGlyph glyph = GameConst::GetOperator(operatorCode, diviSignIndex);
  text.SetStyle(kOperator.Colored(text.GetColor()).style).SetText(glyph.text);
  text.GetNode().SetAnchoredPosition({0, glyph.posY}).SetScale(OperatorScale(glyph.text));
}

}  // namespace sumweave::CellLook
