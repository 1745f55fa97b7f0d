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

// Sets `out[i]` to `combine(in[i], out[i])` for `count` pixels, four at a time. `in` may be `out`.
inline void CombineQuads(const Pixel* in, Pixel* out, int count, auto combine) {
  const auto step = [&](int start, int length) __attribute__((always_inline)) {
    PixelQuad incoming{};
    PixelQuad present{};
    std::memcpy(&incoming, in + start, length * sizeof(Pixel));
    std::memcpy(&present, out + start, length * sizeof(Pixel));
    const PixelQuad result = combine(incoming, present);
    std::memcpy(out + start, &result, length * sizeof(Pixel));
  };
  int done = 0;
  for (; done + kQuadLength <= count; done += kQuadLength) step(done, kQuadLength);
  if (done < count) step(done, count - done);
}

}  // namespace sumweave
