#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/geometry.h"

namespace sumweave {

// An SVG file under `assets/sprites`, as far as its root element describes it.
struct Sprite {
  std::string name;  // such as "icons/back"
  std::filesystem::path file;
  Vec2 size;                   // the viewBox, in UI units
  std::optional<Edges> slice;  // data-slice="left top right bottom": the borders that never stretch
  bool isTiled = false;  // data-tile="true": what lies between the borders repeats instead of stretching
};

// The sprite lives as long as the launch. Null for an empty name; null and a warning, once, for a bad one.
const Sprite* FindSprite(std::string_view name);

}  // namespace sumweave
