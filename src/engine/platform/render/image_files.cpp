/*
 * Turns SVG text into a premultiplied bitmap of a requested size, and writes bitmaps out as PNG,
 * both through SDL_image.
 */
#include "engine/platform/render/image_files.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/platform/render/sdl_surface.h"
#include "engine/platform/render/spans.h"

namespace sumweave {

std::optional<Bitmap> RasteriseSvg(const std::filesystem::path& file, Vec2Int size) {
  std::string svg = ReadFile(file).value_or("");
  const std::size_t rootEnd = svg.find('>', svg.find("<svg"));
  // Without an svg tag the inner search gives npos, and the outer one, starting there, finds
  // nothing either.
  if (rootEnd == std::string::npos) return std::nullopt;
  // The reader can only scale evenly, but of two equal attributes it takes the later.
  svg.insert(rootEnd, fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", size.x, size.y));

  // The stream reads the string's own memory, so `svg` must stay unchanged until the image is
  // loaded.
  const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
  const SdlSurface surface(IMG_LoadSVG_RW(stream.get()));
  // A larger surface is cropped to its top left; a smaller one would be read past its end below.
  if (!surface || surface->w < size.x || surface->h < size.y) return std::nullopt;

  Bitmap bitmap(size);
  SDL_ConvertPixels(size.x, size.y, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_ARGB8888, bitmap.Row(0), size.x * sizeof(Pixel));
  // Works in place, taking all rows as one run.
  Spans::Premultiply(bitmap.Row(0), bitmap.Row(0), size.x * size.y);
  return bitmap;
}

bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  const SdlSurface surface = AsSurface(bitmap);
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace sumweave
