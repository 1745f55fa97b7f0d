#include <fmt/ranges.h>

#include <regex>

#include "engine/core/files.h"
#include "engine/ui/sprite.h"
#include "shipped_files.h"
#include "support/engine_test.h"

namespace sumweave {
namespace {

using SpritesTest = EngineTest;

TEST_F(SpritesTest, EverySpriteThatTheCodeNamesIsShipped) {
  const std::set<std::string> sprites = AssetNames("sprites", ".svg");
  std::set<std::string> groups;
  for (const std::string& sprite : sprites) groups.insert(sprite.substr(0, sprite.find('/')));

  // A name that is completed at run time, "badge/{}" or "badge/", must fit at least one sprite.
  const std::regex gap(R"(\{\d?\}|([/_])$)");
  const auto names = FindInSources(fmt::format(R"re("((?:{})/[\w{{}}]*)")re", fmt::join(groups, "|")));
  for (const std::string& name : names) {
    if (sprites.contains(name)) continue;
    EXPECT_THAT(sprites, testing::Contains(testing::MatchesRegex(std::regex_replace(name, gap, "$1.+"))));
  }
}

// The rasteriser skips these without a word.
TEST_F(SpritesTest, EverySpriteLoadsAndUsesOnlyWhatTheRasteriserDraws) {
  for (const std::string& name : AssetNames("sprites", ".svg")) {
    const Sprite* sprite = FindSprite(name);
    ASSERT_NE(sprite, nullptr) << name;
    const std::string svg = ReadFile(sprite->file).value();
    for (const char* element : {"<text", "<filter", "<mask", "<clipPath", "<use", "<image", "<pattern"}) {
      EXPECT_EQ(svg.find(element), std::string::npos) << name << " has " << element;
    }
  }
}

}  // namespace
}  // namespace sumweave
