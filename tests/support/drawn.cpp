/*
 * Builds a new draw list of the stage on each call and counts the sprite commands in it that carry
 * the named sprite; commands of other kinds never count.
 */
#include "support/drawn.h"

#include <algorithm>

#include "engine/ui/draw_list.h"
#include "engine/ui/sprite.h"

namespace sumweave {

long CountDrawn(std::string_view sprite) {
  DrawList list;
  BuildDrawList(list);
  // The capture looks the sprite up once, before the counting, rather than once per command.
  return std::ranges::count_if(list, [wanted = FindSprite(sprite)](const DrawCommand& command) {
    const auto* drawn = std::get_if<SpriteDraw>(&command.content);
    return drawn && drawn->sprite == wanted;
  });
}

}  // namespace sumweave
