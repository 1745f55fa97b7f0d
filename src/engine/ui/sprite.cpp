/*
 * Finds sprites by name and reads their size, borders and tiling from the root tag of their SVG
 * files. FindSprite loads a name at its first request and keeps the outcome for the launch,
 * failures included, so later requests read no file.
 */
#include "engine/ui/sprite.h"

#include <array>
#include <charconv>
#include <map>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"

namespace sumweave {
namespace {

struct SpriteLibrary {
  // A map's elements stay where they are, so the pointers that FindSprite hands out survive later
  // insertions.
  std::map<std::string, std::optional<Sprite>, std::less<>> sprites;
};

std::string_view Attribute(std::string_view element, std::string_view name) {
  const std::string opening = std::string(name) + "=\"";
  const std::size_t start = element.find(opening);
  if (start == std::string_view::npos) return {};
  element.remove_prefix(start + opening.size());
  return element.substr(0, element.find('"'));
}

std::optional<std::array<float, 4>> FourNumbers(std::string_view text) {
  std::array<float, 4> numbers{};
  for (float& number : numbers) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    // Numbers are parted by spaces alone: a comma between them fails the whole. Text after the
    // fourth is ignored.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc()) return std::nullopt;
    text.remove_prefix(end - text.data());
  }
  return numbers;
}

std::optional<Sprite> LoadSprite(std::string_view name) {
  Sprite sprite{std::string(name), AssetPath(fmt::format("sprites/{}.svg", name))};
  const std::string content = ReadFile(sprite.file).value_or("");
  const std::size_t start = content.find("<svg");
  if (start == std::string::npos) return std::nullopt;
  const std::string_view root = std::string_view(content).substr(start, content.find('>', start) - start);

  const auto viewBox = FourNumbers(Attribute(root, "viewBox"));
  // Put this way round, the test turns away NaN as well as zero and negative sizes.
  if (!viewBox || !((*viewBox)[2] > 0 && (*viewBox)[3] > 0)) return std::nullopt;
  sprite.size = {(*viewBox)[2], (*viewBox)[3]};
  if (const auto slice = FourNumbers(Attribute(root, "data-slice"))) {
    sprite.slice = Edges{(*slice)[0], (*slice)[1], (*slice)[2], (*slice)[3]};
  }
  sprite.isTiled = Attribute(root, "data-tile") == "true";
  if (sprite.isTiled && !sprite.slice) sprite.slice = Edges{};
  return sprite;
}

}  // namespace

const Sprite* FindSprite(std::string_view name) {
  if (name.empty()) return nullptr;
  auto& sprites = PerLaunch<SpriteLibrary>().sprites;
  auto found = sprites.find(name);
  if (found == sprites.end()) {
    // A failure is stored as an empty optional, which keeps the warning to one for each name.
    found = sprites.emplace(name, LoadSprite(name)).first;
    if (!found->second) LogWarning("The sprite \"{}\" is missing or unreadable", name);
  }
  return found->second ? &*found->second : nullptr;
}

}  // namespace sumweave
