/*
 * Shows a parsed text from a layout that is kept for the last rectangle asked for. Setters that
 * affect the layout end in Changed, which drops it, notes the new look and refits the node.
 * LayoutIn makes it again on demand for drawing, link hits and bounds, while the preferred sizes
 * are measured afresh each time.
 */
#include "engine/ui/label.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/utf8.h"

namespace sumweave {
namespace {

// In font sizes.
constexpr float kInkOverhang = 0.35f;
constexpr float kUnderlineDepth = 0.16f;
constexpr float kUnderlineWidth = 0.07f;
constexpr float kLinkTouchMargin = 0.4f;

Fonts& TheFonts() { return Engine::Get().GetHost().fonts; }

}  // namespace

Label::Label(const TextStyle& style, std::string_view text)
    : m_Text(text), m_RichText(RichText::Parse(text)), m_Style(style) {
  SetColor(style.color);
}

Label& Label::SetText(std::string_view text) {
  if (text == m_Text) return *this;
  m_Text = text;
  m_RichText = RichText::Parse(m_Text);
  return Changed();
}

Label& Label::SetPlainText(std::string_view text) {
  m_Text = text;
  m_RichText = RichText::Plain(m_Text);
  return Changed();
}

Label& Label::SetStyle(const TextStyle& style) {
  m_Style = style;
  SetColor(style.color);
  return Changed();
}

Label& Label::SetFontSize(float size) {
  m_Style.size = size;
  return Changed();
}

Label& Label::SetAlignment(Vec2 alignment) {
  m_Style.alignment = alignment;
  return Changed();
}

Label& Label::SetWraps(bool wraps) {
  m_Style.wraps = wraps;
  return Changed();
}

Label& Label::SetOutlineColor(const Color& color) {
  // The outline's colour doesn't move any letter, so the layout stays and only the look is noted.
  m_Style.outlineColor = color;
  NoteLookChange();
  return *this;
}

Label& Label::SetMargins(const Edges& margins) {
  m_Margins = margins;
  return Changed();
}

Label& Label::SetFit(LabelFit fit, float limit) {
  m_Fit = fit;
  m_FitLimit = limit;
  return Changed();
}

Label& Label::Changed() {
  // LayoutIn compares nothing but rectangles, so without this reset a new text in an unchanged
  // node would keep the old layout.
  m_LaidOutIn.reset();
  NoteLookChange();
  // A preferred width of 340 with a limit of 300 sets the node to 300.
  if (m_Fit == LabelFit::Width) GetNode().SetWidth(std::min(PreferredWidth(), m_FitLimit));
  if (m_Fit == LabelFit::Height) GetNode().SetHeight(std::min(PreferredHeight(), m_FitLimit));
  return *this;
}

Vec2 Label::FullSizeIn(Vec2 room) const {
  TextStyle style = m_Style;
  // Keeps the layout from shrinking the text to fit, so that the result is the size at full scale.
  style.minScale = 1;
  return TextLayout::Make(m_RichText, style, {{}, room}, TheFonts()).size;
}

float Label::PreferredWidth() const { return FullSizeIn({kNoLimit, kNoLimit}).x; }

float Label::PreferredHeight() const { return FullSizeIn({GetNode().Width(), kNoLimit}).y; }

const TextLayout& Label::LayoutIn(const Rect& bounds) const {
  // Stores the new bounds and compares the old ones in one step. An empty optional differs from
  // every rectangle, so a reset always leads to a new layout. A call with other bounds overwrites
  // the layout that earlier references point to.
  if (std::exchange(m_LaidOutIn, bounds) != bounds) {
    m_Layout = TextLayout::Make(m_RichText, m_Style, bounds.Inset(m_Margins), TheFonts());
  }
  return m_Layout;
}

Rect Label::TextBounds() const {
  const Rect bounds = GetNode().LocalRect();
  const Vec2 size = LayoutIn(bounds).size;
  // Puts the same fraction of the text at that fraction of the box. In a box 100 wide, a text 40
  // wide with alignment 0.5 starts at 50 - 20 = 30 and ends at 70.
  const Vec2 min = bounds.Inset(m_Margins).At(m_Style.alignment) - size * m_Style.alignment;
  return {min, min + size};
}

std::optional<std::string> Label::LinkAt(Vec2 world) const {
  const TextLayout& layout = LayoutIn(GetNode().LocalRect());
  const Vec2 local = GetNode().WorldToLocal(world);
  // A near miss counts, but only once no link was hit squarely.
  for (float margin : {0.0f, kLinkTouchMargin * layout.fontSize}) {
    // At a font size of 20, the second pass grows the boxes by 8 units on each side.
    for (const TextLayout::Run& run : layout.runs) {
      if (run.style.link && run.box.Inset(Edges::All(-margin)).Contains(local)) {
        return m_RichText.links[*run.style.link];
      }
    }
  }
  return std::nullopt;
}

std::string Label::ShownText() const { return EncodeUtf8(m_RichText.characters); }

bool Label::Overflows() const {
  // A line break is never drawn, so it needs no glyph.
  const auto isDrawable = [](char32_t c) { return c == U'\n' || TheFonts().HasGlyph(c); };
  return !LayoutIn(GetNode().LocalRect()).fits || !std::ranges::all_of(m_RichText.characters, isDrawable);
}

void Label::Draw(const Painter& painter) const {
  const TextLayout& layout = LayoutIn(painter.Bounds());
  if (layout.runs.empty()) return;
  const float em = layout.fontSize;
  // The layout may have picked a smaller font, and the outline and drop shrink with it: 30 instead
  // of 40 gives 0.75, so an outline of 4 becomes 3.
  const float shrink = em / m_Style.size;
  const float opacity = GetColor().a;

  const auto drawRun = [&](const TextLayout::Run& run, float spread, float drop, Color color) {
    // Letters may reach beyond their box, and the spread and drop take them further. Painter::Draw
    // culls by this rectangle, so too small a margin would lose runs whose ink still shows at the
    // edge of the clip.
    const float margin = kInkOverhang * em + spread;
    painter.Draw(TextDraw{run.text, m_Style.typeface, em, {run.box.Center().x, run.baseline - drop}, spread},
                 run.box.Inset({-margin, -margin, -margin, -margin - drop}), color);
  };

  const Color outlineColor = m_Style.outlineColor.WithAlpha(m_Style.outlineColor.a * opacity);
  const float spread = m_Style.outlineWidth * shrink;
  // All outlines go down before any letters, since the outline of one run would otherwise cover
  // the letters of its neighbour.
  for (const TextLayout::Run& run : layout.runs) {
    if (m_Style.dropDepth > 0) drawRun(run, spread, m_Style.dropDepth * shrink, outlineColor);
    if (spread > 0) drawRun(run, spread, 0, outlineColor);
  }

  for (const TextLayout::Run& run : layout.runs) {
    // A run's own colour replaces the label's but still fades with the label's opacity: alpha 0.5
    // at opacity 0.5 gives 0.25.
    const Color color =
        run.style.color ? run.style.color->WithAlpha(run.style.color->a * opacity) : GetColor();
    drawRun(run, m_Style.weight * em, 0, color);
    if (run.style.isUnderlined) {
      // At a font size of 50, the line's centre lies 8 units below the baseline and the line is
      // 3.5 thick.
      const Vec2 center{run.box.Center().x, run.baseline - kUnderlineDepth * em};
      painter.Draw(SpriteDraw{}, Rect::Around(center, {run.box.Width(), kUnderlineWidth * em}), color);
    }
  }
}

}  // namespace sumweave
