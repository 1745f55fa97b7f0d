#pragma once

#include <string_view>

namespace sumweave {

// What a typeface lacks, such as Japanese and Korean, comes from the fallback fonts.
enum class Typeface { Words, Numbers };

// What text layout needs to know of the fonts. Lengths are for a font size (the em) of 1.
class Fonts {
 public:
  virtual ~Fonts() = default;

  // The advance of one shaped line.
  virtual float Width(std::u32string_view text, Typeface typeface) = 0;
  virtual float CapHeight(Typeface typeface) = 0;
  virtual bool HasGlyph(char32_t character) = 0;
};

}  // namespace sumweave
