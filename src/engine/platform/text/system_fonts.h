#pragma once

#include <array>
#include <filesystem>
#include <memory>

#include "engine/platform/opened.h"
#include "engine/platform/text/font_face.h"
#include "engine/ui/fonts.h"

namespace sumweave {

// The installed fonts. Each file is opened when a text first needs it.
class SystemFonts : public Fonts {
 public:
  // A family that isn't installed is replaced by the nearest that is.
  static Opened<SystemFonts> Open();

  float Width(std::u32string_view text, Typeface typeface) override;
  float CapHeight(Typeface typeface) override;
  bool HasGlyph(char32_t character) override;

  // One line in white at `size` pixels to the em, thickened all round by `spread` pixels.
  Raster Rasterise(std::u32string_view text, Typeface typeface, float size, float spread);

 private:
  // The first two are the typefaces, in their order. What one lacks comes from the first that has it.
  static constexpr std::array kFamilies = {"Quicksand", "M PLUS 1", "NanumSquareRound", "NanumGothic"};

  struct Slot {
    std::filesystem::path file;  // emptied once it has been tried
    std::unique_ptr<FontFace> face;
    float capHeight = 0;
  };

  Slot& OpenSlot(std::size_t index);
  const FontFace& FaceFor(char32_t character, Typeface typeface);
  ShapedLine Shape(std::u32string_view text, Typeface typeface);

  std::array<Slot, kFamilies.size()> m_Slots;
};

}  // namespace sumweave
