#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/platform/render/bitmap.h"
#include "engine/platform/render/pixel_quad.h"

// The steps that a run of `count` pixels goes through on its way to the frame. `in` may be `out`.
namespace sumweave::Spans {

// A plain tint as the TintOvers take it, premultiplied, a byte to each channel: made once for the many rows
// of a layer.
Pixel PackedTint(const Color& tint);

// From 0xAARRGGBB with independent channels.
void Premultiply(const Pixel* in, Pixel* out, int count);
// An `amount` of 1 takes all colour out.
void Grey(const Pixel* in, Pixel* out, int count, float amount);
// The tint runs from `first` at the first pixel to `last` just after the last one.
void Tint(const Pixel* in, Pixel* out, int count, const Color& first, const Color& last);
// Multiplies `out` by the alpha of `mask`.
void Mask(const Pixel* mask, Pixel* out, int count);
// Lays `in` over `out`.
void Blend(const Pixel* in, Pixel* out, int count, Vectors vectors = Vectors::kWidest);
// Lays `in` tinted over `out`, as Tint and then Blend would, in one pass.
void TintOver(const Pixel* in, Pixel* out, int count, Pixel tint, Vectors vectors = Vectors::kWidest);
// Lays `in` tinted and then faded by the alphas of `mask` over `out`, as Tint, Mask and Blend would, in one
// pass.
void TintMaskOver(const Pixel* in, const Pixel* mask, Pixel* out, int count, Pixel tint,
                  Vectors vectors = Vectors::kWidest);
// The same for pixels of white faded by `alphas`, each channel of which is its alpha.
void TintOver(const std::uint8_t* alphas, Pixel* out, int count, Pixel tint,
              Vectors vectors = Vectors::kWidest);
// The same over `under` and into `out`: where the alphas leave `under` as it is, it is copied.
void TintOver(const std::uint8_t* alphas, const Pixel* under, Pixel* out, int count, Pixel tint,
              Vectors vectors = Vectors::kWidest);

}  // namespace sumweave::Spans
