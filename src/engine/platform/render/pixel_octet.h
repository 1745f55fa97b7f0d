#pragma once

#include <cstring>

#include "engine/platform/render/bitmap.h"

namespace sumweave {

// Eight pixels side by side, and their channels in 16-bit lanes, for AVX2. Only for code that has checked
// that the processor has it.
using PixelOctet = Pixel __attribute__((vector_size(32)));
using OctetLanes = std::uint16_t __attribute__((vector_size(32)));
inline constexpr int kOctetLength = 8;

__attribute__((target("avx2"), always_inline)) inline PixelOctet LoadOctet(const Pixel* pixels) {
  PixelOctet octet;
  std::memcpy(&octet, pixels, sizeof octet);
  return octet;
}

// Multiply of pixel_quad.h, eight pixels at a time.
__attribute__((target("avx2"), always_inline)) inline PixelOctet MultiplyWidely(PixelOctet a, PixelOctet b) {
  const auto lanesA = reinterpret_cast<OctetLanes>(a);
  const auto lanesB = reinterpret_cast<OctetLanes>(b);
  const OctetLanes blueAndRed = (lanesA & 0xFF) * (lanesB & 0xFF) + 128;
  const OctetLanes greenAndAlpha = (lanesA >> 8) * (lanesB >> 8) + 128;
  return reinterpret_cast<PixelOctet>((blueAndRed + (blueAndRed >> 8)) >> 8 |
                                      ((greenAndAlpha + (greenAndAlpha >> 8)) >> 8) << 8);
}

// `above` laid over `below`, eight pixels at a time, as the four-pixel Blend lays over four.
__attribute__((target("avx2"), always_inline)) inline PixelOctet OverWidely(PixelOctet above,
                                                                            PixelOctet below) {
  return above + MultiplyWidely(below, (~above >> 24) * 0x01010101u);
}

}  // namespace sumweave
