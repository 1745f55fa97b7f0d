#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace sumweave {

// Which side of a label's node follows its text.
enum class LabelFit { None, Width, Height };

// Shows a UTF-8 text, with RichText's markup, in the node's rectangle. Its colour is that of the letters.
class Label : public Graphic {
 public:
  explicit Label(const TextStyle& style = {}, std::string_view text = "");

  const std::string& Text() const { return m_Text; }
  Label& SetText(std::string_view text);
  // Shows the text as it stands. For whatever a player may have typed.
  Label& SetPlainText(std::string_view text);

  const TextStyle& Style() const { return m_Style; }
  // Also resets the colour to the style's.
  Label& SetStyle(const TextStyle& style);
  Label& SetFontSize(float size);
  Label& SetAlignment(Vec2 alignment);
  Label& SetWraps(bool wraps);
  Label& SetOutlineColor(const Color& color);
  // Between the node's rectangle and the text's box.
  Label& SetMargins(const Edges& margins);
  // From now on, resizes the node whenever the text or style changes, though not beyond `limit`.
  Label& SetFit(LabelFit fit, float limit = kNoLimit);

  // The room that the text needs at its full size: unwrapped, or wrapped at the node's width.
  float PreferredWidth() const;
  float PreferredHeight() const;
  // Where the text lies in the node's local space.
  Rect TextBounds() const;
  // The id of the link at a world position.
  std::optional<std::string> LinkAt(Vec2 world) const;

  // Without the markup.
  std::string ShownText() const;
  // The text doesn't fit, or has a character that no font can draw.
  bool Overflows() const;

  void Draw(const Painter& painter) const override;
  bool KeepsLook() const override { return true; }

 private:
  static constexpr float kNoLimit = 1e6f;

  Label& Changed();
  Vec2 FullSizeIn(Vec2 room) const;
  const TextLayout& LayoutIn(const Rect& bounds) const;

  std::string m_Text;
  RichText m_RichText;
  TextStyle m_Style;
  Edges m_Margins;
  LabelFit m_Fit = LabelFit::None;
  float m_FitLimit = kNoLimit;

  mutable std::optional<Rect> m_LaidOutIn;
  mutable TextLayout m_Layout;
};

}  // namespace sumweave
