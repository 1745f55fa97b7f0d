/*
 * Lays out the sprite folder as sheets of labelled tiles, 40 to a sheet. The names are read and
 * sorted up front, but a sheet's nodes are made only when its build function runs. That function
 * holds its own copy of the names and the index it starts from, so it can run after ArtSheets has
 * returned.
 */
#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "contact_sheet/sheet.h"
#include "engine/core/files.h"
#include "screens/kit/kit.h"

namespace sumweave {
namespace {

using namespace Kit;

constexpr int kColumns = 5;
constexpr std::size_t kSpritesPerSheet = 8 * kColumns;
constexpr Vec2 kTileSize{204, 226};
constexpr Vec2 kPictureRoom{188, 176};
// Dark enough for the white sprites that are tinted in use.
constexpr Color kTileColor = Color::Hex(0xE2CFAA);

std::vector<std::string> SpriteNames() {
  const std::filesystem::path folder = AssetPath("sprites");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".svg") continue;
    // `icon/coin.svg` under the folder becomes `icon/coin`, the form in which FindSprite and
    // AddPicture are given it.
    names.push_back(entry.path().lexically_relative(folder).replace_extension().generic_string());
  }
  std::ranges::sort(names);
  return names;
}

void AddTile(Node& grid, const std::string& name) {
  Node& tile = AddPlate(In(grid).Size(kTileSize.x, kTileSize.y), kTileColor, 20).GetNode();
  AddText(In(tile).Bottom(8).Width(kPictureRoom.x), kBody.Sized(22), Verbatim(name));
  const Sprite* sprite = FindSprite(name);
  if (!sprite) return;
  // Shrinks to fit the room but enlarges by 1.5 at most: a 100x100 sprite is drawn at 150x150, a
  // 376x176 one at half size, 188x88.
  const float scale = std::min({1.5f, kPictureRoom.x / sprite->size.x, kPictureRoom.y / sprite->size.y});
  AddPicture(In(tile).Y(16).Size(sprite->size.x * scale, sprite->size.y * scale), name).SetSliceScale(scale);
}

}  // namespace

std::vector<Sheet> ArtSheets() {
  const std::vector<std::string> names = SpriteNames();
  std::vector<Sheet> sheets;
  // With 95 names the sheets start at 0, 40 and 80, and the last one holds 15.
  for (std::size_t first = 0; first < names.size(); first += kSpritesPerSheet) {
    const auto build = [names, first](Node& root) {
      AddFill(In(root).Fill(), kPaper);
      Node& grid = AddGrid(In(root).Top(20), kColumns, {10, 10});
      for (const std::string& name :
           std::span(names).subspan(first, std::min(kSpritesPerSheet, names.size() - first))) {
        AddTile(grid, name);
      }
    };
    sheets.push_back({fmt::format("art-{}", sheets.size() + 1), build});
  }
  return sheets;
}

}  // namespace sumweave
