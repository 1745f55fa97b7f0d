/*
 * Checks that the shipped texts, pages and sprites can be drawn on the machine that runs the
 * tests. The file names in the asset folders drive the loops, so a new language or sprite is
 * covered without a change here. Texts are decoded into code points that are looked up in the
 * installed fonts, while sprites go through the SVG rasteriser.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/utf8.h"
#include "engine/platform/render/image_files.h"
#include "engine/platform/text/system_fonts.h"
#include "engine/ui/sprite.h"
#include "shipped_files.h"
#include "support/engine_test.h"

namespace sumweave {
namespace {

using RenderingTest = EngineTest;

TEST_F(RenderingTest, EveryCharacterOfEveryLanguageHasAGlyph) {
  const Opened<SystemFonts> installed = SystemFonts::Open();
  ASSERT_TRUE(installed.value) << installed.error;
  for (const std::string& language : AssetNames("Languages", ".txt")) {
    for (const auto& [term, text] : TextsOf(language)) {
      // U+FFFD is Unicode's replacement character, so it is refused even where a font can draw it.
      for (const char32_t character : DecodeUtf8(text)) {
        EXPECT_TRUE(character != U'\uFFFD' && installed.value->HasGlyph(character))
            << language << ", " << term << ": " << EncodeUtf8({&character, 1});
      }
    }
  }
}

// Each language has both pages, with as many sections as the English ones, and a glyph for every character.
TEST_F(RenderingTest, EveryLanguageHasBothPagesInFull) {
  const Opened<SystemFonts> installed = SystemFonts::Open();
  ASSERT_TRUE(installed.value) << installed.error;
  // Counts every '#', not headings: a "##" heading adds two, so a changed heading level shows up
  // as well as a lost section.
  const auto sections = [](const std::string& page) { return std::ranges::count(page, '#'); };
  for (const std::string page : {"privacy.md", "terms.md"}) {
    const std::optional<std::string> english = ReadAsset("Pages/en/" + page);
    ASSERT_TRUE(english) << page;
    for (const std::string& language : AssetNames("Languages", ".txt")) {
      const std::optional<std::string> text = ReadAsset(fmt::format("Pages/{}/{}", language, page));
      ASSERT_TRUE(text) << language << ", " << page;
      EXPECT_EQ(sections(*text), sections(*english)) << language << ", " << page;
      for (const char32_t character : DecodeUtf8(*text)) {
        // A line feed needs no glyph. A carriage return has no such exception and must be found in
        // a font like other characters.
        EXPECT_TRUE(character == U'\n' || (character != U'\uFFFD' && installed.value->HasGlyph(character)))
            << language << ", " << page << ": " << EncodeUtf8({&character, 1});
      }
    }
  }
}

TEST_F(RenderingTest, EverySpriteDrawsSomething) {
  constexpr Vec2Int kSize = {48, 48};
  for (const std::string& name : AssetNames("sprites", ".svg")) {
    const Sprite* sprite = FindSprite(name);
    ASSERT_NE(sprite, nullptr) << name;
    const std::optional<Bitmap> bitmap = RasteriseSvg(sprite->file, kSize);
    // No bitmap at all and a bitmap equal to a newly made one of the same size both fail.
    EXPECT_TRUE(bitmap && *bitmap != Bitmap(kSize)) << name;
  }
}

}  // namespace
}  // namespace sumweave
