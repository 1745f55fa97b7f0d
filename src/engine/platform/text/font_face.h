#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/platform/render/bitmap.h"

namespace sumweave {

class FontFace;

// Glyphs along a baseline that starts at the origin. Lengths are in ems.
struct ShapedLine {
  struct Glyph {
    const FontFace* face;
    unsigned index;
    Vec2 position;
  };

  std::vector<Glyph> glyphs;
  float advance = 0;
};

// One font file: HarfBuzz shapes with it and FreeType draws its outlines, unhinted, so that a text has the
// same proportions at every size.
class FontFace {
 public:
  // Null when the file is not a scalable font.
  static std::unique_ptr<FontFace> Open(const std::filesystem::path& file);
  FontFace();
  ~FontFace();

  bool HasGlyph(char32_t character) const;
  float CapHeight() const;
  void Append(std::u32string_view text, ShapedLine& line) const;

  // Draws a line in white at `size` pixels to the em, thickened all round by `spread` pixels.
  static Raster Rasterise(const ShapedLine& line, float size, float spread);

 private:
  struct Handles;

  std::unique_ptr<Handles> m_Handles;
};

}  // namespace sumweave
