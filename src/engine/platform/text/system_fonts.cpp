/*
 * Asks fontconfig once for a file per family, then opens the files as characters call for them.
 * Shape cuts a text into runs of one face and joins them in a single line, from which both widths
 * and pictures are made. Slot 0 stands in for slots that cannot be opened, so Open fails unless
 * that one has a face.
 */
#include "engine/platform/text/system_fonts.h"

#include <fontconfig/fontconfig.h>

#include <utility>

#include "engine/platform/owned.h"

namespace sumweave {
namespace {

using Pattern = Owned<FcPattern, FcPatternDestroy>;

std::filesystem::path FindBoldFont(FcConfig* config, const char* family) {
  const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger,
                                      FC_WEIGHT_BOLD, FC_OUTLINE, FcTypeBool, FcTrue, nullptr));
  // Both substitutions must come before the match, which expects a completed pattern.
  FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result;
  const Pattern match(FcFontMatch(config, wanted.get(), &result));
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
  // The string belongs to `match`; the returned path copies it before the pattern is destroyed.
  return reinterpret_cast<const char*>(file);
}

}  // namespace

Opened<SystemFonts> SystemFonts::Open() {
  auto fonts = std::make_unique<SystemFonts>();
  if (const Owned<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()}) {
    for (std::size_t i = 0; i < kFamilies.size(); ++i)
      fonts->m_Slots[i].file = FindBoldFont(config.get(), kFamilies[i]);
  }
  if (!fonts->OpenSlot(0).face) return {.error = "no usable font is installed"};
  return {std::move(fonts)};
}

SystemFonts::Slot& SystemFonts::OpenSlot(std::size_t index) {
  Slot& slot = m_Slots[index];
  if (!slot.file.empty()) {
    // Emptying the path first means that a file that fails is not tried again.
    slot.face = FontFace::Open(std::exchange(slot.file, {}));
    if (slot.face) slot.capHeight = slot.face->CapHeight();
  }
  return slot.face ? slot : m_Slots[0];
}

const FontFace& SystemFonts::FaceFor(char32_t character, Typeface typeface) {
  const FontFace& preferred = *OpenSlot(static_cast<std::size_t>(typeface)).face;
  if (preferred.HasGlyph(character)) return preferred;
  for (std::size_t i = 0; i < m_Slots.size(); ++i) {
    if (const FontFace& face = *OpenSlot(i).face; face.HasGlyph(character)) return face;
  }
  // No font has the character, so the preferred one draws its missing-glyph shape.
  return preferred;
}

ShapedLine SystemFonts::Shape(std::u32string_view text, Typeface typeface) {
  ShapedLine line;
  while (!text.empty()) {
    const FontFace& face = FaceFor(text.front(), typeface);
    // Each slot keeps its face at one address, so equal addresses mean the same font. If the
    // preferred font has the first two of three characters but not the third, the runs are two and
    // one long.
    std::size_t length = 1;
    while (length < text.size() && &FaceFor(text[length], typeface) == &face) ++length;
    face.Append(text.substr(0, length), line);
    text.remove_prefix(length);
  }
  return line;
}

float SystemFonts::Width(std::u32string_view text, Typeface typeface) {
  return Shape(text, typeface).advance;
}

float SystemFonts::CapHeight(Typeface typeface) {
  return OpenSlot(static_cast<std::size_t>(typeface)).capHeight;
}

bool SystemFonts::HasGlyph(char32_t character) {
  // FaceFor searches every slot, so this holds if any font has the character, whichever typeface
  // is named.
  return FaceFor(character, Typeface::Words).HasGlyph(character);
}

Raster SystemFonts::Rasterise(std::u32string_view text, Typeface typeface, float size, float spread) {
  return FontFace::Rasterise(Shape(text, typeface), size, spread);
}

}  // namespace sumweave
