#include "engine/platform/render/spans.h"

#include <immintrin.h>

#include <cstring>

#include "engine/platform/render/pixel_octet.h"
#include "engine/platform/render/pixel_quad.h"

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

// What `tint` makes of a pixel laid over another, as TintOver does it.
auto OverTinted(Pixel tint) {
  const PixelQuad factors = PixelQuad{} + tint;
  return [factors](PixelQuad quad, PixelQuad below) __attribute__((always_inline)) {
    const PixelQuad above = Multiply(quad, factors);
    return above + Fade(below, ~above >> 24);
  };
}

bool IsWide(Vectors vectors) { return vectors == Vectors::kWidest && __builtin_cpu_supports("avx2"); }

// Each wide function below does as many pixels as whole eights go, and returns how many that is; the narrower
// vectors do the rest.

// TintOver of white faded by alphas, over `under` and into `out`.
__attribute__((target("avx2"))) int TintOverWidely(const std::uint8_t* alphas, const Pixel* under, Pixel* out,
                                                   int count, Pixel tint) {
  const PixelOctet factors = PixelOctet{} + tint;
  // Each of the eight alphas into all four bytes of its pixel, as white faded by it: the first four from the
  // lower half of the vector, the rest from the upper.
  const __m256i spread = _mm256_setr_epi8(0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5,
                                          5, 6, 6, 6, 6, 7, 7, 7, 7);
  int done = 0;
  for (; done + kOctetLength <= count; done += kOctetLength) {
    std::uint64_t bits;
    std::memcpy(&bits, alphas + done, sizeof bits);
    if (bits == 0) {
      if (under != out) std::memcpy(out + done, under + done, kOctetLength * sizeof(Pixel));
      continue;
    }
    const __m256i white = _mm256_shuffle_epi8(_mm256_set1_epi64x(static_cast<long long>(bits)), spread);
    const PixelOctet above = MultiplyWidely(reinterpret_cast<PixelOctet>(white), factors);
    const PixelOctet result = OverWidely(above, LoadOctet(under + done));
    std::memcpy(out + done, &result, sizeof result);
  }
  return done;
}

// TintOver of pixels, faded by the alphas of `mask` as well when there is one: what is transparent, or masked
// out, leaves what lies beneath as it is.
__attribute__((target("avx2"))) int TintOverWidely(const Pixel* in, const Pixel* mask, Pixel* out, int count,
                                                   Pixel tint) {
  const PixelOctet factors = PixelOctet{} + tint;
  int done = 0;
  for (; done + kOctetLength <= count; done += kOctetLength) {
    const PixelOctet incoming = LoadOctet(in + done);
    if (_mm256_testz_si256(reinterpret_cast<__m256i>(incoming), reinterpret_cast<__m256i>(incoming)))
      continue;
    PixelOctet above = MultiplyWidely(incoming, factors);
    if (mask) above = MultiplyWidely(above, (LoadOctet(mask + done) >> 24) * 0x01010101u);
    const PixelOctet result = OverWidely(above, LoadOctet(out + done));
    std::memcpy(out + done, &result, sizeof result);
  }
  return done;
}

// Blend, which leaves `out` under what is transparent and replaces it with what is opaque.
__attribute__((target("avx2"))) int BlendWidely(const Pixel* in, Pixel* out, int count) {
  const __m256i alphaBits = _mm256_set1_epi32(static_cast<int>(kAlphaBits));
  int done = 0;
  for (; done + kOctetLength <= count; done += kOctetLength) {
    const PixelOctet incoming = LoadOctet(in + done);
    const auto bits = reinterpret_cast<__m256i>(incoming);
    if (_mm256_testz_si256(bits, bits)) continue;
    // Every alpha is opaque when none of their bits is clear.
    const PixelOctet result =
        _mm256_testc_si256(bits, alphaBits) ? incoming : OverWidely(incoming, LoadOctet(out + done));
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

Pixel PackedTint(const Color& tint) { return Premultiplied(PixelQuad{} + Pack(tint))[0]; }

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

void Blend(const Pixel* in, Pixel* out, int count, Vectors vectors) {
  const int wide = IsWide(vectors) ? BlendWidely(in, out, count) : 0;
  CombineCoveringQuads(in + wide, out + wide, count - wide, true,
                       [](PixelQuad above, PixelQuad below) { return above + Fade(below, ~above >> 24); });
}

void TintOver(const Pixel* in, Pixel* out, int count, Pixel tint, Vectors vectors) {
  const int wide = IsWide(vectors) ? TintOverWidely(in, nullptr, out, count, tint) : 0;
  in += wide;
  out += wide;
  count -= wide;
  const auto over = OverTinted(tint);
  int done = 0;
  // Tinted, what is transparent stays so, and leaves what lies beneath as it is.
  for (; done + kQuadLength <= count; done += kQuadLength) {
    if (CoverOf(in + done) != Cover::kNone) CombineQuads(in + done, out + done, kQuadLength, over);
  }
  if (done < count) CombineQuads(in + done, out + done, count - done, over);
}

void TintMaskOver(const Pixel* in, const Pixel* mask, Pixel* out, int count, Pixel tint, Vectors vectors) {
  const int wide = IsWide(vectors) ? TintOverWidely(in, mask, out, count, tint) : 0;
  const PixelQuad factors = PixelQuad{} + tint;
  const auto over = [&](int start, int length) __attribute__((always_inline)) {
    PixelQuad covers{};
    if (length == kQuadLength) {
      std::memcpy(&covers, mask + start, sizeof covers);
    } else {
      CopyFewPixels(&covers, mask + start, length);
    }
    const PixelQuad fade = covers >> 24;
    CombineQuads(in + start, out + start, length, [&](PixelQuad quad, PixelQuad below) {
      const PixelQuad above = Fade(Multiply(quad, factors), fade);
      return above + Fade(below, ~above >> 24);
    });
  };
  int done = wide;
  for (; done + kQuadLength <= count; done += kQuadLength) {
    if (CoverOf(in + done) != Cover::kNone) over(done, kQuadLength);
  }
  if (done < count) over(done, count - done);
}

void TintOver(const std::uint8_t* alphas, Pixel* out, int count, Pixel tint, Vectors vectors) {
  TintOver(alphas, out, out, count, tint, vectors);
}

void TintOver(const std::uint8_t* alphas, const Pixel* under, Pixel* out, int count, Pixel tint,
              Vectors vectors) {
  const int wide = IsWide(vectors) ? TintOverWidely(alphas, under, out, count, tint) : 0;
  alphas += wide;
  under += wide;
  out += wide;
  count -= wide;
  const auto over = OverTinted(tint);
  const auto step = [&](int start, int length) __attribute__((always_inline)) {
    std::uint32_t four = 0;
    if (length == kQuadLength) {
      std::memcpy(&four, alphas + start, sizeof four);
    } else {
      for (int i = 0; i < length; ++i) four |= std::uint32_t{alphas[start + i]} << 8 * i;
    }
    // Transparent, they leave what lies beneath as it is.
    if (four == 0) {
      if (under == out) return;
      if (length == kQuadLength) {
        std::memcpy(out + start, under + start, kQuadLength * sizeof(Pixel));
      } else {
        CopyFewPixels(out + start, under + start, length);
      }
      return;
    }
    const PixelQuad white =
        PixelQuad{four & 0xFF, four >> 8 & 0xFF, four >> 16 & 0xFF, four >> 24} * 0x01010101u;
    PixelQuad below{};
    if (length == kQuadLength) {
      std::memcpy(&below, under + start, sizeof below);
    } else {
      CopyFewPixels(&below, under + start, length);
    }
    const PixelQuad result = over(white, below);
    if (length == kQuadLength) {
      std::memcpy(out + start, &result, sizeof result);
    } else {
      CopyFewPixels(out + start, &result, length);
    }
  };
  int done = 0;
  for (; done + kQuadLength <= count; done += kQuadLength) step(done, kQuadLength);
  if (done < count) step(done, count - done);
}

}  // namespace sumweave::Spans
