#pragma once

#include <cstdint>
#include <cstring>

#include "engine/platform/render/bitmap.h"

namespace sumweave {

// Four pixels side by side. The compiler maps this onto whatever vector unit the processor has.
using PixelQuad = Pixel __attribute__((vector_size(16)));
// The same bits as eight lanes, each with room for the product of two channels.
using ChannelLanes = std::uint16_t __attribute__((vector_size(16)));

inline constexpr int kQuadLength = 4;

inline ChannelLanes AsLanes(PixelQuad quad) { return reinterpret_cast<ChannelLanes>(quad); }
inline ChannelLanes BlueAndRed(PixelQuad quad) { return AsLanes(quad) & 0xFF; }
inline ChannelLanes GreenAndAlpha(PixelQuad quad) { return AsLanes(quad) >> 8; }
inline PixelQuad Interleave(ChannelLanes blueAndRed, ChannelLanes greenAndAlpha) {
  return reinterpret_cast<PixelQuad>(blueAndRed | greenAndAlpha << 8);
}
// One factor for each pixel, in both of its lanes.
inline ChannelLanes Spread(PixelQuad factors) { return AsLanes(factors | factors << 16); }

// a * b / 255, rounded.
inline ChannelLanes Multiply(ChannelLanes a, ChannelLanes b) {
  const ChannelLanes product = a * b + 128;
  return (product + (product >> 8)) >> 8;
}

inline PixelQuad Multiply(PixelQuad a, PixelQuad b) {
  return Interleave(Multiply(BlueAndRed(a), BlueAndRed(b)), Multiply(GreenAndAlpha(a), GreenAndAlpha(b)));
}

// Each pixel times its factor, from 0 to 255.
inline PixelQuad Fade(PixelQuad quad, PixelQuad factors) {
  const ChannelLanes lanes = Spread(factors);
  return Interleave(Multiply(BlueAndRed(quad), lanes), Multiply(GreenAndAlpha(quad), lanes));
}

// Each weight runs from 0, all `from`, to 256, all `to`.
inline PixelQuad Mix(PixelQuad from, PixelQuad to, PixelQuad weights) {
  const ChannelLanes share = Spread(weights);
  const ChannelLanes rest = 256 - share;
  return Interleave((BlueAndRed(from) * rest + BlueAndRed(to) * share) >> 8,
                    (GreenAndAlpha(from) * rest + GreenAndAlpha(to) * share) >> 8);
}

// The vectors that a span may be worked on with: the widest that this processor has, or those that every one
// has. Both give the same pixels.
enum class Vectors { kWidest, kCommon };

// Copies fewer than four pixels in at most two moves of a known length, which the compiler does in place
// rather than by a call.
__attribute__((always_inline)) inline void CopyFewPixels(void* to, const void* from, int count) {
  auto* const bytesTo = static_cast<char*>(to);
  const auto* const bytesFrom = static_cast<const char*>(from);
  if (count & 2) std::memcpy(bytesTo, bytesFrom, 2 * sizeof(Pixel));
  if (count & 1)
    std::memcpy(bytesTo + (count & 2) * sizeof(Pixel), bytesFrom + (count & 2) * sizeof(Pixel),
                sizeof(Pixel));
}

// Sets `out[i]` to `combine(in[i], out[i])` for `count` pixels, four at a time. `in` may be `out`.
inline void CombineQuads(const Pixel* in, Pixel* out, int count, auto combine) {
  const auto step = [&](int start, int length) __attribute__((always_inline)) {
    PixelQuad incoming{};
    PixelQuad present{};
    if (length == kQuadLength) {
      std::memcpy(&incoming, in + start, sizeof incoming);
      std::memcpy(&present, out + start, sizeof present);
      const PixelQuad result = combine(incoming, present);
      std::memcpy(out + start, &result, sizeof result);
      return;
    }
    CopyFewPixels(&incoming, in + start, length);
    CopyFewPixels(&present, out + start, length);
    const PixelQuad result = combine(incoming, present);
    CopyFewPixels(out + start, &result, length);
  };
  int done = 0;
  for (; done + kQuadLength <= count; done += kQuadLength) step(done, kQuadLength);
  if (done < count) step(done, count - done);
}

}  // namespace sumweave
