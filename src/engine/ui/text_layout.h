#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/ui/fonts.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/shared_text.h"

namespace sumweave {

struct TextStyle {
  Typeface typeface = Typeface::Words;
  float size = 44;
  // The text shrinks as far as this share of its size in order to fit; 1 keeps it from shrinking.
  float minScale = 1;
  Color color;
  Vec2 alignment{0.5f, 0.5f};  // a point of the rectangle, such as Anchor::kLeft
  bool wraps = false;
  float lineSpacing = 1.25f;  // from baseline to baseline, in font sizes
  float weight = 0;           // thickens the letters all round, in font sizes
  float outlineWidth = 0;
  Color outlineColor;
  // A copy of the outlined text lies this far beneath it, in the outline's colour.
  float dropDepth = 0;

  bool operator==(const TextStyle&) const = default;
};

// A text broken into lines and placed in a rectangle. Each line is centred on its capitals.
struct TextLayout {
  // A stretch of one line in one style.
  struct Run {
    SharedText text;
    RichText::Style style;
    Rect box;  // its advance by the font size
    float baseline = 0;
  };

  static TextLayout Make(const RichText& text, const TextStyle& style, const Rect& bounds, Fonts& fonts);

  std::vector<Run> runs;
  float fontSize = 0;
  Vec2 size;
  bool fits = true;
};

}  // namespace sumweave
