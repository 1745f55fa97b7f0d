#include "engine/platform/render/spans.h"

#include "engine/platform/render/pixel_quad.h"

#include <cstring>

namespace sumweave::Spans {
namespace {

constexpr Pixel kAlphaBits = 0xFF000000;

Pixel ToByte(float channel) {
  return static_cast<Pixel>((channel > 0 ? std::min(channel, 1.0f) : 0) * 255 + 0.5f);
}

Pixel Pack(const Color& color) {
  return ToByte(color.a) << 24 | ToByte(color.r) << 16 | ToByte(color.g) << 8 | ToByte(color.b);
}

PixelQuad Premultiplied(PixelQuad quad) { return Fade(quad | kAlphaBits, quad >> 24); }

// What four pixels of a layer do to what lies beneath them.
enum class Cover { kNone, kPart, kAll };

Cover CoverOf(const Pixel* quad) {
  constexpr std::uint64_t kOpaquePair = std::uint64_t{kAlphaBits} << 32 | kAlphaBits;
  std::uint64_t pairs[2];
  std::memcpy(pairs, quad, sizeof pairs);
  if ((pairs[0] | pairs[1]) == 0) return Cover::kNone;
  return (pairs[0] & pairs[1] & kOpaquePair) == kOpaquePair ? Cover::kAll : Cover::kPart;
}

// What a tint that PackedTint made makes of a pixel laid over another, as TintOver does it.
auto OverTinted(Pixel tint) {
  const PixelQuad factors = PixelQuad{} + tint;
  return [factors](PixelQuad quad, PixelQuad below) __attribute__((always_inline)) {
    const PixelQuad above = Multiply(quad, factors);
    return above + Fade(below, ~above >> 24);
  };
}

// Eight pixels side by side, and their channels in 16-bit lanes, for AVX2.
using PixelOctet = Pixel __attribute__((vector_size(32)));
using OctetLanes = std::uint16_t __attribute__((vector_size(32)));
using EightAlphas = std::uint8_t __attribute__((vector_size(8)));

// Multiply of pixel_quad.h, eight pixels at a time.
__attribute__((target("avx2"), always_inline)) inline PixelOctet MultiplyWidely(PixelOctet a, PixelOctet b) {
  const auto lanesA = reinterpret_cast<OctetLanes>(a);
  const auto lanesB = reinterpret_cast<OctetLanes>(b);
  const OctetLanes blueAndRed = (lanesA & 0xFF) * (lanesB & 0xFF) + 128;
  const OctetLanes greenAndAlpha = (lanesA >> 8) * (lanesB >> 8) + 128;
  return reinterpret_cast<PixelOctet>((blueAndRed + (blueAndRed >> 8)) >> 8 |
                                      ((greenAndAlpha + (greenAndAlpha >> 8)) >> 8) << 8);
}

// TintOver of white faded by alphas over `under` into `out`, eight pixels at a time with AVX2, as far as
// whole eights go. Returns how many pixels it did.
__attribute__((target("avx2"))) int TintOverWidely(const std::uint8_t* alphas, const Pixel* under, Pixel* out,
                                                   int count, Pixel tint) {
  constexpr int kWidth = 8;
  const PixelOctet factors = PixelOctet{} + tint;
  int done = 0;
  for (; done + kWidth <= count; done += kWidth) {
    EightAlphas eight;
    std::memcpy(&eight, alphas + done, sizeof eight);
    std::uint64_t bits;
    std::memcpy(&bits, &eight, sizeof bits);
    if (bits == 0) {
      if (under != out) std::memcpy(out + done, under + done, kWidth * sizeof(Pixel));
      continue;
    }
    const PixelOctet above =
        MultiplyWidely(__builtin_convertvector(eight, PixelOctet) * 0x01010101u, factors);
    const PixelOctet rest = ~above >> 24;
    PixelOctet below;
    std::memcpy(&below, under + done, sizeof below);
    const PixelOctet result = above + MultiplyWidely(below, rest | rest << 8 | rest << 16 | rest << 24);
    std::memcpy(out + done, &result, sizeof result);
  }
  return done;
}

// As CombineQuads, for a `combine` that, when `isOver`, leaves `out` as it is under a transparent quad of
// `in` and replaces it with an opaque one, or else leaves a transparent one transparent. Most pixels of a
// sprite or of text are transparent or opaque, and skipping their arithmetic more than pays for telling them
// apart.
void CombineCoveringQuads(const Pixel* in, Pixel* out, int count, bool isOver, auto combine) {
  int done = 0;
  for (; done + kQuadLength <= count; done += kQuadLength) {
    const Cover cover = CoverOf(in + done);
    // Laid over `out`, a transparent quad leaves it and an opaque one replaces it; otherwise, what is
    // transparent stays so.
    if (isOver && cover == Cover::kNone) continue;
    if (cover != (isOver ? Cover::kAll : Cover::kNone)) {
      CombineQuads(in + done, out + done, kQuadLength, combine);
    } else if (in != out) {
      std::memcpy(out + done, in + done, kQuadLength * sizeof(Pixel));
    }
  }
  if (done < count) CombineQuads(in + done, out + done, count - done, combine);
}

}  // namespace

void Premultiply(const Pixel* in, Pixel* out, int count) {
  CombineQuads(in, out, count, [](PixelQuad quad, PixelQuad) { return Premultiplied(quad); });
}

void Grey(const Pixel* in, Pixel* out, int count, float amount) {
  const PixelQuad weights = PixelQuad{} + ToByte(amount) * 256 / 255;
  CombineQuads(in, out, count, [&](PixelQuad quad, PixelQuad) {
    const PixelQuad luma = ((quad >> 16 & 0xFF) * 77 + (quad >> 8 & 0xFF) * 150 + (quad & 0xFF) * 29) >> 8;
    return Mix(quad, (quad & kAlphaBits) | luma << 16 | luma << 8 | luma, weights);
  });
}

void Tint(const Pixel* in, Pixel* out, int count, const Color& first, const Color& last) {
  const PixelQuad from = PixelQuad{} + Pack(first);
  const PixelQuad to = PixelQuad{} + Pack(last);
  if (from[0] == to[0]) {
    const PixelQuad tint = Premultiplied(from);
    return CombineCoveringQuads(in, out, count, false,
                                [&](PixelQuad quad, PixelQuad) { return Multiply(quad, tint); });
  }

  const Pixel step = (256 << 16) / count;
  PixelQuad progress = PixelQuad{0, 1, 2, 3} * step;
  CombineQuads(in, out, count, [&](PixelQuad quad, PixelQuad) {
    const PixelQuad tint = Premultiplied(Mix(from, to, progress >> 16));
    progress += step * kQuadLength;
    return Multiply(quad, tint);
  });
}

void Mask(const Pixel* mask, Pixel* out, int count) {
  CombineQuads(mask, out, count, [](PixelQuad cover, PixelQuad quad) { return Fade(quad, cover >> 24); });
}

void Blend(const Pixel* in, Pixel* out, int count) {
  CombineCoveringQuads(in, out, count, true,
                       [](PixelQuad above, PixelQuad below) { return above + Fade(below, ~above >> 24); });
}

void TintOver(const Pixel* in, Pixel* out, int count, const Color& tint) {
  const auto over = OverTinted(PackedTint(tint));
  int done = 0;
  // Tinted, what is transparent stays so, and leaves what lies beneath as it is.
  for (; done + kQuadLength <= count; done += kQuadLength) {
    if (CoverOf(in + done) != Cover::kNone) CombineQuads(in + done, out + done, kQuadLength, over);
  }
  if (done < count) CombineQuads(in + done, out + done, count - done, over);
}

void TintOver(const std::uint8_t* alphas, Pixel* out, int count, const Color& tint) {
  TintOver(alphas, out, out, count, PackedTint(tint));
}

Pixel PackedTint(const Color& tint) { return Premultiplied(PixelQuad{} + Pack(tint))[0]; }

void TintOver(const std::uint8_t* alphas, const Pixel* under, Pixel* out, int count, Pixel tint) {
  const int wide = __builtin_cpu_supports("avx2") ? TintOverWidely(alphas, under, out, count, tint) : 0;
  alphas += wide;
  under += wide;
  out += wide;
  count -= wide;
  const auto over = OverTinted(tint);
  const auto step = [&](int start, int length) __attribute__((always_inline)) {
    std::uint32_t four = 0;
    std::memcpy(&four, alphas + start, length);
    // Transparent, they leave what lies beneath as it is.
    if (four == 0) {
      if (under != out) std::memcpy(out + start, under + start, length * sizeof(Pixel));
      return;
    }
    const PixelQuad white =
        PixelQuad{four & 0xFF, four >> 8 & 0xFF, four >> 16 & 0xFF, four >> 24} * 0x01010101u;
    PixelQuad below{};
    std::memcpy(&below, under + start, length * sizeof(Pixel));
    const PixelQuad result = over(white, below);
    std::memcpy(out + start, &result, length * sizeof(Pixel));
  };
  int done = 0;
  for (; done + kQuadLength <= count; done += kQuadLength) step(done, kQuadLength);
  if (done < count) step(done, count - done);
}

}  // namespace sumweave::Spans
