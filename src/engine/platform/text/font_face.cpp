/*
 * Shapes text into glyphs with HarfBuzz and draws them with FreeType. Append adds a run to a line
 * measured in ems, and Rasterise later scales the outlines to pixels and merges them into one
 * bitmap. A line may mix fonts, since each glyph points to its face, so the faces must outlive the
 * line. Calls to Append on one face share a buffer and must not overlap.
 */
#include "engine/platform/text/font_face.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/platform/owned.h"

namespace sumweave {
namespace {

using GlyphOutline = Owned<FT_GlyphRec, FT_Done_Glyph>;

// FreeType counts outline coordinates in 64ths of a pixel and matrix entries in 65536ths.
constexpr float kSubpixels = 64;
constexpr float kFixedOne = 65536;

FT_Outline& OutlineOf(const GlyphOutline& glyph) {
  return reinterpret_cast<FT_OutlineGlyph>(glyph.get())->outline;
}

// `position` is in pixels, y up.
GlyphOutline LoadOutline(FT_Face face, unsigned index, float size, Vec2 position) {
  FT_Glyph glyph = nullptr;
  // Unscaled loading keeps the points in font units, unhinted. A space has no points and gives
  // null, which Rasterise skips.
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE ||
      face->glyph->outline.n_points == 0 || FT_Get_Glyph(face->glyph, &glyph)) {
    return nullptr;
  }
  // At 32 pixels and 1000 units to the em this is 2.048 in fixed point, so a height of 700 units
  // becomes about 1434 subpixels, or 22.4 pixels. The offset is added after scaling and so is in
  // subpixels already.
  const FT_Fixed scale = std::lround(size * kSubpixels / face->units_per_EM * kFixedOne);
  FT_Matrix matrix{scale, 0, 0, scale};
  FT_Vector offset{std::lround(position.x * kSubpixels), std::lround(position.y * kSubpixels)};
  FT_Glyph_Transform(glyph, &matrix, &offset);
  return GlyphOutline(glyph);
}

GlyphOutline Thicken(const GlyphOutline& outline, float spread) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(outline->library, &stroker)) return nullptr;
  FT_Stroker_Set(stroker, std::lround(spread * kSubpixels), FT_STROKER_LINECAP_ROUND,
                 FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph border = outline.get();
  // Without `destroy`, the result is a new glyph and the original stays with its owner. After an
  // error `border` may still name the original, so it must not be owned.
  const FT_Error error = FT_Glyph_StrokeBorder(&border, stroker, /*inside=*/false, /*destroy=*/false);
  FT_Stroker_Done(stroker);
  return GlyphOutline(error ? nullptr : border);
}

// In pixels from the origin, y down.
PixelRect InkOf(const GlyphOutline& outline) {
  FT_BBox box;
  FT_Glyph_Get_CBox(outline.get(), FT_GLYPH_BBOX_PIXELS, &box);
  return {static_cast<int>(box.xMin), static_cast<int>(-box.yMax), static_cast<int>(box.xMax),
          static_cast<int>(-box.yMin)};
}

void AddCoverage(int y, int count, const FT_Span* spans, void* user) {
  Raster& raster = *static_cast<Raster*>(user);
  // FreeType's rows count upwards, the bitmap's downwards. With an anchor.y of 11, scanline 10
  // lands in row 0 and scanline -3 in row 13.
  Pixel* origin = raster.bitmap.Row(raster.anchor.y - 1 - y) + raster.anchor.x;
  for (const FT_Span* span = spans; span != spans + count; ++span) {
    // Coverage is repeated in all four bytes, 0x80 giving 0x80808080, so comparing whole pixels
    // compares coverage. The maximum keeps overlapping shapes from overflowing.
    const Pixel white = span->coverage * 0x01010101u;
    for (int x = span->x; x < span->x + span->len; ++x) origin[x] = std::max(origin[x], white);
  }
}

}  // namespace

// Members are destroyed last to first, so the face goes before the library that it belongs to.
struct FontFace::Handles {
  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  Owned<FT_FaceRec, FT_Done_Face> face;
  Owned<hb_font_t, hb_font_destroy> shaper;
  Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

FontFace::FontFace() : m_Handles(std::make_unique<Handles>()) {}
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& file) {
  auto font = std::make_unique<FontFace>();
  Handles& handles = *font->m_Handles;
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library)) return nullptr;
  handles.library.reset(library);
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.c_str(), 0, &face)) return nullptr;
  handles.face.reset(face);
  if (!FT_IS_SCALABLE(face)) return nullptr;

  const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
  const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
  // HarfBuzz counts references, so the blob and the face live on in the font. Its scale defaults
  // to the font's units per em, which is why Append divides by that figure.
  handles.shaper.reset(hb_font_create(tables.get()));
  return font;
}

bool FontFace::HasGlyph(char32_t character) const {
  return FT_Get_Char_Index(m_Handles->face.get(), character) != 0;
}

float FontFace::CapHeight() const {
  // Measured, because the figure that a font declares is often not that of its bold weight.
  const FT_Face face = m_Handles->face.get();
  FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE);
  return static_cast<float>(face->glyph->metrics.horiBearingY) / face->units_per_EM;
}

void FontFace::Append(std::u32string_view text, ShapedLine& line) const {
  hb_buffer_t* buffer = m_Handles->buffer.get();
  hb_buffer_clear_contents(buffer);
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()),
                      static_cast<int>(text.size()), 0, -1);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(m_Handles->shaper.get(), buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  const float em = m_Handles->face->units_per_EM;
  for (unsigned i = 0; i < count; ++i) {
    line.glyphs.push_back(
        {this, glyphs[i].codepoint, {line.advance + places[i].x_offset / em, places[i].y_offset / em}});
    line.advance += places[i].x_advance / em;
  }
}

Raster FontFace::Rasterise(const ShapedLine& line, float size, float spread) {
  std::vector<GlyphOutline> outlines;
  for (const auto& [font, index, position] : line.glyphs) {
    // The line's middle becomes x = 0: a line of 4 ems starts at -2.
    const Vec2 fromMiddle = position - Vec2{line.advance / 2, 0};
    GlyphOutline outline = LoadOutline(font->m_Handles->face.get(), index, size, fromMiddle * size);
    if (!outline) continue;
    // The glyph is drawn as well as its border, so it still shows if thickening fails.
    if (GlyphOutline border = spread > 0 ? Thicken(outline, spread) : nullptr)
      outlines.push_back(std::move(border));
    outlines.push_back(std::move(outline));
  }

  PixelRect ink;
  for (const GlyphOutline& outline : outlines) ink = ink.Union(InkOf(outline));
  if (ink.IsEmpty()) return {};
  Raster raster{.bitmap = Bitmap(ink.Size()), .anchor = ink.Corner() * -1};
  // Direct rendering has no bitmap to bound it, so the clip box, with y up again, keeps the spans
  // inside `raster`.
  FT_Raster_Params target{.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP,
                          .gray_spans = AddCoverage,
                          .user = &raster,
                          .clip_box = {ink.left, -ink.bottom, ink.right, -ink.top}};
  for (const GlyphOutline& outline : outlines)
    FT_Outline_Render(outline->library, &OutlineOf(outline), &target);
  return raster;
}

}  // namespace sumweave
