#pragma once

#include <filesystem>
#include <optional>

#include "engine/platform/render/bitmap.h"

namespace sumweave {

// Draws an SVG file so that its view box fills exactly `size`. Absent when the file can't be read.
std::optional<Bitmap> RasteriseSvg(const std::filesystem::path& file, Vec2Int size);

// Writes an opaque bitmap. False when the file can't be written.
bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace sumweave
