#pragma once

#include <SDL_surface.h>

#include "engine/platform/owned.h"
#include "engine/platform/render/bitmap.h"

namespace sumweave {

using SdlSurface = Owned<SDL_Surface, SDL_FreeSurface>;

// Shows SDL the pixels of a bitmap, for reading only. The default format ignores the alpha.
inline SdlSurface AsSurface(const Bitmap& bitmap, SDL_PixelFormatEnum format = SDL_PIXELFORMAT_XRGB8888) {
  const Vec2Int size = bitmap.Size();
  return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Row(0)), size.x, size.y, 32,
                                                       size.x * sizeof(Pixel), format));
}

}  // namespace sumweave
