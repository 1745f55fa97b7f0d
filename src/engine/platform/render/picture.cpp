#include "engine/platform/render/picture.h"

#include <immintrin.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <numeric>
#include <utility>

#include "engine/platform/render/pixel_octet.h"
#include "engine/platform/render/pixel_quad.h"
#include "engine/platform/render/spans.h"

namespace sumweave {
namespace {

std::vector<int> MakeEntries(int sourceLength, const AxisLayout& axis) {
  const int borders = axis.firstBorder + axis.lastBorder;
  const int sourceMiddle = std::max(sourceLength - borders, 1);
  const std::int64_t middle = axis.length - borders;
  // Between borders only whole tiles meet the far one cleanly, so they are squeezed or stretched a little.
  const std::int64_t tiles =
      axis.isTiled ? std::max<std::int64_t>((middle + sourceMiddle / 2) / sourceMiddle, 1) : 1;
  const std::int64_t travel = axis.isTiled && borders == 0 ? middle : tiles * sourceMiddle;

  // The k-th pixel of the middle shows the source's (2k + 1) * travel / (2 * middle), modulo its middle. That
  // quotient is carried from pixel to pixel rather than divided anew, since a table is made for every layer
  // of every frame.
  const std::int64_t denominator = 2 * std::max<std::int64_t>(middle, 1);
  const std::int64_t wholeStep = 2 * travel / denominator % sourceMiddle;
  const std::int64_t restStep = 2 * travel % denominator;
  std::int64_t whole = travel / denominator % sourceMiddle;
  std::int64_t rest = travel % denominator;

  std::vector<int> table(axis.length);
  // Most pictures show their raster pixel for pixel.
  if (axis.length == sourceLength) {
    std::iota(table.begin(), table.end(), 0);
    return table;
  }
  for (int i = 0; i < axis.length; ++i) {
    const int intoMiddle = i - axis.firstBorder;
    int source = i;
    if (intoMiddle >= 0 && intoMiddle >= middle) {
      source = sourceLength - (axis.length - i);
    } else if (intoMiddle >= 0 && axis.length != sourceLength) {
      source = axis.firstBorder + static_cast<int>(whole);
      whole += wholeStep;
      rest += restStep;
      if (rest >= denominator) rest -= denominator, ++whole;
      if (whole >= sourceMiddle) whole -= sourceMiddle;
    }
    table[i] = std::clamp(source, 0, sourceLength - 1);
  }
  return table;
}

// The longest run of a table's entries that lie in [first, end).
std::pair<int, int> LongestRunWithin(const PictureTable& table, int first, int end) {
  const std::vector<int>& entries = table.entries;
  const auto index = [&](auto it) { return static_cast<int>(it - entries.begin()); };
  // In a table that only rises, as most do, or only falls, they are all in one run.
  if (table.isRising) {
    const auto begin = std::ranges::lower_bound(entries, first);
    return {index(begin), index(std::lower_bound(begin, entries.end(), end))};
  }
  if (table.isFalling) {
    const auto begin = std::ranges::upper_bound(entries, end, std::greater{});
    return {index(begin), index(std::upper_bound(begin, entries.end(), first, std::greater{}))};
  }
  std::pair longest{0, 0};
  int start = 0;
  for (int i = 0; i < std::ssize(entries); ++i) {
    if (entries[i] < first || entries[i] >= end) start = i + 1;
    if (i + 1 - start > longest.second - longest.first) longest = {start, i + 1};
  }
  return longest;
}

constexpr int kFixedBits = 16;

// To the nearest, halves away from zero. A float's 24 bits and a half, added in a double, lose nothing, so
// the sum cut to a whole number is rounded as std::llround rounds, without calling it for each row of each
// layer. What is not a number counts as the farthest below, as std::fmax would make it, with no call.
std::int64_t ToFixed(float value) {
  constexpr float kFarthest = 1 << 24;
  const float within = value > -kFarthest ? (value < kFarthest ? value : kFarthest) : -kFarthest;
  const double scaled = within * double{1 << kFixedBits};
  return scaled >= 0 ? static_cast<std::int64_t>(scaled + 0.5) : -static_cast<std::int64_t>(0.5 - scaled);
}

// Where a line's samples cross from one square of 1 << `shift` to the next along one axis: the first sample
// beyond each square in turn, for a line whose sample `from` lies at `value`. Each crossing lies a whole
// square beyond the last, so the quotient that finds it is carried from one to the next rather than divided
// anew.
class Crossings {
 public:
  Crossings(std::int64_t value, std::int64_t step, int shift, std::int64_t from) {
    if (step == 0) return;
    const std::int64_t square = value >> shift;
    // The distance to the first value beyond the square, in the direction of the steps, rounded up to steps.
    const std::int64_t distance =
        step > 0 ? ((square + 1) << shift) - value : value - ((square << shift) - 1);
    m_Stride = step > 0 ? step : -step;
    const std::int64_t side = std::int64_t{1} << shift;
    m_Next = from + (distance + m_Stride - 1) / m_Stride;
    m_Rest = (distance + m_Stride - 1) % m_Stride;
    m_WholeStep = side / m_Stride;
    m_RestStep = side % m_Stride;
  }

  std::int64_t Next() const { return m_Next; }
  // Moves on to the crossing after Next.
  void Pass() { PassIf(true); }
  // The same when `isPassed`, without a branch: which axis crosses next seldom follows a pattern.
  void PassIf(bool isPassed) {
    const std::int64_t rest = m_Rest + m_RestStep;
    const bool carries = rest >= m_Stride;
    m_Next = isPassed ? m_Next + m_WholeStep + carries : m_Next;
    m_Rest = isPassed ? rest - (carries ? m_Stride : 0) : m_Rest;
  }

 private:
  std::int64_t m_Next = std::numeric_limits<std::int64_t>::max();
  std::int64_t m_Rest = 0;
  std::int64_t m_Stride = 1;
  std::int64_t m_WholeStep = 0;
  std::int64_t m_RestStep = 0;
};

std::int64_t FloorDivided(std::int64_t numerator, std::int64_t denominator) {
  return numerator >= 0 ? numerator / denominator : -((denominator - 1 - numerator) / denominator);
}

// The steps `i` from 0 to `count` at which `value + i * step` lies within [least, most], as a range.
std::pair<std::int64_t, std::int64_t> StepsWithin(std::int64_t value, std::int64_t step, std::int64_t least,
                                                  std::int64_t most, std::int64_t count) {
  if (step == 0) return {0, value >= least && value <= most ? count : 0};
  const std::int64_t stride = step > 0 ? step : -step;
  // From the first step at or beyond the near end to the last one before the far end.
  const std::int64_t nearEnd = step > 0 ? least - value : value - most;
  const std::int64_t farEnd = step > 0 ? most - value : value - least;
  return {std::clamp<std::int64_t>(-FloorDivided(-nearEnd, stride), 0, count),
          std::clamp<std::int64_t>(FloorDivided(farEnd, stride) + 1, 0, count)};
}

// The weights of the second column, or row, of pixels for four samples from `first` on, `stride` apart.
__attribute__((always_inline)) inline PixelQuad Fractions(std::int64_t first, std::int64_t stride) {
  return (static_cast<Pixel>(first) + PixelQuad{0, 1, 2, 3} * static_cast<Pixel>(stride)) >> 8 & 0xFF;
}

// Four samples along `line` from its start, each with the four pixels around it within the bitmap.
__attribute__((always_inline)) inline PixelQuad FourWithin(const Bitmap& bitmap,
                                                           const Picture::SampleLine& line) {
  const Pixel* pixels = bitmap.Row(0);
  const std::int64_t pitch = bitmap.Size().x;
  const auto upperLeft = [&](std::int64_t i) {
    return pixels + ((line.y + i * line.stepY) >> kFixedBits) * pitch +
           ((line.x + i * line.stepX) >> kFixedBits);
  };
  const Pixel* const first = upperLeft(0);
  const Pixel* const second = upperLeft(1);
  const Pixel* const third = upperLeft(2);
  const Pixel* const fourth = upperLeft(3);
  const auto at = [&](std::int64_t offset) {
    return PixelQuad{first[offset], second[offset], third[offset], fourth[offset]};
  };
  const PixelQuad across = Fractions(line.x, line.stepX);
  const PixelQuad down = Fractions(line.y, line.stepY);
  return Mix(Mix(at(0), at(1), across), Mix(at(pitch), at(pitch + 1), across), down);
}

// Mix of pixel_quad.h, eight pixels at a time.
__attribute__((target("avx2"), always_inline)) inline PixelOctet MixEight(PixelOctet from, PixelOctet to,
                                                                          PixelOctet weights) {
  const auto share = reinterpret_cast<OctetLanes>(weights | weights << 16);
  const OctetLanes rest = 256 - share;
  const auto fromLanes = reinterpret_cast<OctetLanes>(from);
  const auto toLanes = reinterpret_cast<OctetLanes>(to);
  const OctetLanes blueAndRed = ((fromLanes & 0xFF) * rest + (toLanes & 0xFF) * share) >> 8;
  const OctetLanes greenAndAlpha = ((fromLanes >> 8) * rest + (toLanes >> 8) * share) >> 8;
  return reinterpret_cast<PixelOctet>(blueAndRed | greenAndAlpha << 8);
}

// The pixels at eight offsets from `base`.
__attribute__((target("avx2"), always_inline)) inline PixelOctet GatherEight(const int* base,
                                                                             __m256i offsets) {
  return reinterpret_cast<PixelOctet>(_mm256_i32gather_epi32(base, offsets, sizeof(Pixel)));
}

// The weights of the second column, or row, of pixels, from the fixed point of samples within their first.
__attribute__((target("avx2"), always_inline)) inline PixelOctet FractionsWidely(__m256i within) {
  return reinterpret_cast<PixelOctet>(
      _mm256_and_si256(_mm256_srli_epi32(within, 8), _mm256_set1_epi32(0xFF)));
}

// Eight steps along one axis, from none to seven.
__attribute__((target("avx2"), always_inline)) inline __m256i EightSteps(std::int64_t step) {
  return _mm256_mullo_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7),
                            _mm256_set1_epi32(static_cast<int>(step)));
}

// Where eight samples, `steps` on from `value` along one axis, lie: the pixel at or before each, and the
// fixed point of each from the start of the first one's pixel, of which the lower 16 bits are its fraction.
struct EightOnAxis {
  __m256i pixels;
  __m256i within;
};
__attribute__((target("avx2"), always_inline)) inline EightOnAxis EightOn(std::int64_t value, __m256i steps) {
  const __m256i within = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(value & 0xFFFF)), steps);
  return {_mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(value >> kFixedBits)),
                           _mm256_srai_epi32(within, 16)),
          within};
}

// FourWithin for eight samples at once with AVX2: the four pixels around each are gathered, a corner for all
// eight at a time, and mixed as FourWithin mixes them.
__attribute__((target("avx2"))) void EightWithinWidely(const Bitmap& bitmap, const Picture::SampleLine& line,
                                                       Pixel* out) {
  const EightOnAxis across = EightOn(line.x, EightSteps(line.stepX));
  const EightOnAxis down = EightOn(line.y, EightSteps(line.stepY));
  const int pitch = bitmap.Size().x;
  const __m256i offsets =
      _mm256_add_epi32(_mm256_mullo_epi32(down.pixels, _mm256_set1_epi32(pitch)), across.pixels);
  const auto* const upper = reinterpret_cast<const int*>(bitmap.Row(0));
  const auto* const lower = upper + pitch;
  const PixelOctet acrossWeights = FractionsWidely(across.within);
  const PixelOctet eight =
      MixEight(MixEight(GatherEight(upper, offsets), GatherEight(upper + 1, offsets), acrossWeights),
               MixEight(GatherEight(lower, offsets), GatherEight(lower + 1, offsets), acrossWeights),
               FractionsWidely(down.within));
  std::memcpy(out, &eight, sizeof eight);
}

// One sample of an alpha plane of `size`, laid out as AlphasIfWhite lays it, mixed as Sample mixes each
// channel: across, then down, with weights of 0 to 255 out of 256.
std::uint8_t AlphaSample(const std::uint8_t* plane, Vec2Int size, std::int64_t x, std::int64_t y) {
  const std::int64_t left = x >> kFixedBits;
  const std::int64_t top = y >> kFixedBits;
  if (left < -1 || top < -1 || left >= size.x || top >= size.y) return 0;
  const auto at = [&](std::int64_t i, std::int64_t j) -> int {
    return i >= 0 && j >= 0 && i < size.x && j < size.y ? plane[2 * (j * size.x + i)] : 0;
  };
  const int across = static_cast<int>(x >> 8 & 0xFF);
  const int down = static_cast<int>(y >> 8 & 0xFF);
  const int upper = (at(left, top) * (256 - across) + at(left + 1, top) * across) >> 8;
  const int lower = (at(left, top + 1) * (256 - across) + at(left + 1, top + 1) * across) >> 8;
  return static_cast<std::uint8_t>((upper * (256 - down) + lower * down) >> 8);
}

// The same for a sample whose four pixels all lie within the plane, which are side by side there.
__attribute__((always_inline)) inline std::uint8_t AlphaSampleWithin(const std::uint8_t* plane, int pitch,
                                                                     std::int64_t x, std::int64_t y) {
  const std::uint8_t* square = plane + 2 * ((y >> kFixedBits) * pitch + (x >> kFixedBits));
  const int across = static_cast<int>(x >> 8 & 0xFF);
  const int down = static_cast<int>(y >> 8 & 0xFF);
  const int upper = (square[0] * (256 - across) + square[2] * across) >> 8;
  const int lower = (square[1] * (256 - across) + square[3] * across) >> 8;
  return static_cast<std::uint8_t>((upper * (256 - down) + lower * down) >> 8);
}

// The second byte of each 32-bit lane of AVX2 in the lowest byte of both its halves, the rest 0: a
// fraction of 0 to 255 out of 256 from a fixed point, or a mix's sum divided by 256, spread for what follows.
__attribute__((target("avx2"), always_inline)) inline __m256i SecondByteInHalves(__m256i lanes) {
  constexpr char kNone = -128;
  return _mm256_shuffle_epi8(
      lanes,
      _mm256_setr_epi8(1, kNone, 1, kNone, 5, kNone, 5, kNone, 9, kNone, 9, kNone, 13, kNone, 13, kNone, 1,
                       kNone, 1, kNone, 5, kNone, 5, kNone, 9, kNone, 9, kNone, 13, kNone, 13, kNone));
}

// The weights of a mix for alphas in the 32-bit lanes of AVX2, from the fixed point of samples within their
// pixel: that of the first value, 256 less the fraction, in the lower half of each lane, and that of the
// second, the fraction itself, in the upper. The fraction f in both halves becomes (f ^ 255) + 1 = 256 - f in
// the lower one.
__attribute__((target("avx2"), always_inline)) inline __m256i MixWeightsWidely(__m256i within) {
  return _mm256_add_epi16(_mm256_xor_si256(SecondByteInHalves(within), _mm256_set1_epi32(0xFF)),
                          _mm256_set1_epi32(1));
}

// A step at which eight samples' fractions all fit the lanes of a 32-bit vector; their offsets do in a raster
// of fewer than 2^30 pixels.
constexpr std::int64_t kLongestWideStep = std::int64_t{1} << 24;
// A side of a plane within which the fixed point of samples fits 32 bits, and their offsets do too.
constexpr int kLargestWideSide = 1 << 15;

// The alphas of eight samples at a time along a line whose four pixels all lie within a plane, with AVX2: the
// four pixels of eight samples are gathered at once, and mixed in 32-bit lanes. Each sample's pixel `ahead`
// of its own in the plane is fetched for a later line: gathered pixels that miss the cache cost more than all
// the arithmetic.
class AlphaOctets {
 public:
  // Walks the line from its sample `first`. The line comes by reference: copied whole, its halves would be
  // read back at once before they were written.
  __attribute__((target("avx2"), always_inline))
  AlphaOctets(const std::uint8_t* plane, int pitch, const Picture::SampleLine& line, std::int64_t first,
              std::int64_t ahead)
      : m_Line(line),
        m_StepsX(EightSteps(line.stepX)),
        m_StepsY(EightSteps(line.stepY)),
        m_EighthX(_mm256_set1_epi32(static_cast<int>(kOctetLength * line.stepX))),
        m_EighthY(_mm256_set1_epi32(static_cast<int>(kOctetLength * line.stepY))),
        m_Pitches(_mm256_set1_epi32(pitch)),
        m_Base(reinterpret_cast<const int*>(plane)),
        m_Fetched(reinterpret_cast<std::uintptr_t>(plane) + 2 * ahead) {
    MoveTo(first);
  }

  // Walks on from the line's sample `first`.
  __attribute__((target("avx2"), always_inline)) void MoveTo(std::int64_t first) {
    const Picture::SampleLine at = m_Line.Along(first);
    m_X = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(at.x)), m_StepsX);
    m_Y = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(at.y)), m_StepsY);
  }

  // The next eight samples: each alpha in the lowest byte of both halves of its 32-bit lane, and the rest of
  // the lane 0. Sets `isEmpty` when every pixel they read is transparent.
  __attribute__((target("avx2"), always_inline)) __m256i Next(bool& isEmpty) {
    const __m256i offsets =
        _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(m_Y, kFixedBits), m_Pitches),
                         _mm256_srai_epi32(m_X, kFixedBits));
    alignas(32) int lanes[kOctetLength];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), offsets);
    // Each offset is read back from memory, in one instruction, rather than taken out of the vector in two.
    asm("" : "+m"(lanes));
    // An address to fetch, not to read, so that it may lie beyond the plane. Every other sample's is enough:
    // one between two others lies within a step or two of both, mostly on a line of the cache that they
    // fetch, and in the window fetching for all eight took as long, with twice the instructions.
#pragma GCC unroll 4
    for (int lane = 0; lane < kOctetLength; lane += 2)
      __builtin_prefetch(
          reinterpret_cast<const void*>(m_Fetched + 2 * static_cast<std::intptr_t>(lanes[lane])));
    // Upper left, lower left, upper right and lower right, from the lowest byte up.
    const __m256i squares = _mm256_i32gather_epi32(m_Base, offsets, 2);
    isEmpty = _mm256_testz_si256(squares, squares);
    const __m256i across = MixWeightsWidely(m_X);
    const __m256i down = MixWeightsWidely(m_Y);
    m_X = _mm256_add_epi32(m_X, m_EighthX);
    m_Y = _mm256_add_epi32(m_Y, m_EighthY);
    // The upper pair and the lower pair, each left and right, mixed across, and the two mixed down. Each
    // mix's sum is below 2^16, so that divided by 256 it is the sum's second byte, and the lower pair's
    // moved 8 bits up is its value in the upper half of the lane.
    const __m256i upper = _mm256_madd_epi16(_mm256_and_si256(squares, _mm256_set1_epi16(0xFF)), across);
    const __m256i lower = _mm256_madd_epi16(_mm256_srli_epi16(squares, 8), across);
    const __m256i both = _mm256_blend_epi16(_mm256_srli_epi32(upper, 8), _mm256_slli_epi32(lower, 8), 0xAA);
    return SecondByteInHalves(_mm256_madd_epi16(both, down));
  }

 private:
  const Picture::SampleLine& m_Line;
  __m256i m_StepsX;
  __m256i m_StepsY;
  __m256i m_EighthX;
  __m256i m_EighthY;
  __m256i m_Pitches;
  const int* m_Base;
  std::uintptr_t m_Fetched;
  // The fixed point of the next eight samples, which within the plane fits 32 bits.
  __m256i m_X;
  __m256i m_Y;
};

// Of the first `count` samples of a line, those whose four pixels all lie within a raster of `size`, as most
// do: found without asking when the first and the last do, since then so do all between them.
std::pair<std::int64_t, std::int64_t> SamplesWithin(const Picture::SampleLine& line, std::int64_t count,
                                                    Vec2Int size) {
  const auto isWithin = [&](const Picture::SampleLine& point) {
    return static_cast<std::uint64_t>(point.x >> kFixedBits) < static_cast<std::uint64_t>(size.x - 1) &&
           static_cast<std::uint64_t>(point.y >> kFixedBits) < static_cast<std::uint64_t>(size.y - 1);
  };
  if (count <= 0 || (isWithin(line) && isWithin(line.Along(count - 1)))) return {0, count};
  const auto within = [&](std::int64_t value, std::int64_t step, int length) {
    return StepsWithin(value, step, 0, (std::int64_t{length - 1} << kFixedBits) - 1, count);
  };
  const auto [acrossFirst, acrossEnd] = within(line.x, line.stepX, size.x);
  const auto [downFirst, downEnd] = within(line.y, line.stepY, size.y);
  const std::int64_t end = std::min(acrossEnd, downEnd);
  return {std::min(std::max(acrossFirst, downFirst), end), end};
}

// White faded by eight alphas, tinted and laid over eight pixels, with AVX2: what MultiplyWidely and
// OverWidely make of them, with the alphas' white and the fade of what lies beneath spread straight into the
// 16-bit lanes that they multiply in.
class TintedAlphas {
 public:
  __attribute__((target("avx2"), always_inline)) explicit TintedAlphas(Pixel tint)
      : m_Low(_mm256_set1_epi16(0xFF)),
        m_Half(_mm256_set1_epi16(128)),
        m_Divisor(_mm256_set1_epi16(257)),
        m_AlphaInHalves(_mm256_setr_epi8(2, 3, 2, 3, 6, 7, 6, 7, 10, 11, 10, 11, 14, 15, 14, 15, 2, 3, 2, 3,
                                         6, 7, 6, 7, 10, 11, 10, 11, 14, 15, 14, 15)),
        m_BlueAndRed(_mm256_and_si256(_mm256_set1_epi32(static_cast<int>(tint)), m_Low)),
        m_GreenAndAlpha(_mm256_srli_epi16(_mm256_set1_epi32(static_cast<int>(tint)), 8)) {}

  // `white` holds each alpha in the lowest byte of both halves of its 32-bit lane, and 0 in the rest.
  __attribute__((target("avx2"), always_inline)) __m256i Over(__m256i white, __m256i below) const {
    const __m256i greenAndAlpha = Divided(_mm256_mullo_epi16(white, m_GreenAndAlpha));
    const __m256i above = _mm256_or_si256(Divided(_mm256_mullo_epi16(white, m_BlueAndRed)),
                                          _mm256_slli_epi16(greenAndAlpha, 8));
    // What the tinted alpha leaves of what lies beneath, in both lanes of each pixel.
    const __m256i fade = _mm256_sub_epi16(m_Low, _mm256_shuffle_epi8(greenAndAlpha, m_AlphaInHalves));
    const __m256i faded =
        _mm256_or_si256(Divided(_mm256_mullo_epi16(_mm256_and_si256(below, m_Low), fade)),
                        _mm256_slli_epi16(Divided(_mm256_mullo_epi16(_mm256_srli_epi16(below, 8), fade)), 8));
    return _mm256_add_epi32(above, faded);
  }

 private:
  // A product of two channels divided by 255, rounded, as Multiply divides it. With r the product and a half,
  // which is below 2^16, Multiply's (r + r / 256) / 256, rounded down at each step, is r * 257 / 65536
  // rounded down: adding a whole number before rounding down is the same as adding it after.
  __attribute__((target("avx2"), always_inline)) __m256i Divided(__m256i product) const {
    return _mm256_mulhi_epu16(_mm256_add_epi16(product, m_Half), m_Divisor);
  }

  __m256i m_Low;
  __m256i m_Half;
  __m256i m_Divisor;
  // Takes the upper half of each 32-bit lane into both halves.
  __m256i m_AlphaInHalves;
  __m256i m_BlueAndRed;
  __m256i m_GreenAndAlpha;
};

// Spans::TintOver of what AlphaSampleWithin gives for the first `count` samples of a line, over
// `under` and into `out`, in one pass, eight at a time. Returns how many it laid: as far as whole eights go,
// or all of them where there are at least eight and the last eight can be laid over `under` again.
__attribute__((target("avx2"))) int TintAlphasWithinWidely(const std::uint8_t* plane, int pitch,
                                                           const Picture::SampleLine& line,
                                                           const Pixel* under, Pixel* out, int count,
                                                           Pixel tint, std::int64_t ahead) {
  AlphaOctets octets(plane, pitch, line, 0, ahead);
  const TintedAlphas tinted(tint);
  const auto layEight = [&](int first, bool isInPlace) __attribute__((target("avx2"), always_inline)) {
    bool isEmpty = false;
    const __m256i alphas = octets.Next(isEmpty);
    const __m256i below = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(under + first));
    // What is transparent leaves what lies beneath as it is.
    if (isEmpty && isInPlace) return;
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + first),
                        isEmpty ? below : tinted.Over(alphas, below));
  };
  int done = 0;
  // The loop is written twice so that neither asks at each eight which it is.
  if (under == out) {
    for (; done + kOctetLength <= count; done += kOctetLength) layEight(done, true);
    return done;
  }
  for (; done + kOctetLength <= count; done += kOctetLength) layEight(done, false);
  // Laid over what lies beneath rather than over themselves, the last few are laid again with the seven
  // before them.
  if (done < count && count >= kOctetLength) {
    octets.MoveTo(count - kOctetLength);
    layEight(count - kOctetLength, false);
    done = count;
  }
  return done;
}

// FourAcrossRows for eight samples at once with AVX2: the values of the two rows around each are gathered,
// and mixed as FourAcrossRows mixes them.
__attribute__((target("avx2"))) void EightAcrossRowsWidely(const Pixel* rowValues,
                                                           const Picture::SampleLine& line, Pixel* out) {
  const EightOnAxis down = EightOn(line.y, EightSteps(line.stepY));
  const auto* const upper = reinterpret_cast<const int*>(rowValues);
  const PixelOctet eight = MixEight(GatherEight(upper, down.pixels), GatherEight(upper + 1, down.pixels),
                                    FractionsWidely(down.within));
  std::memcpy(out, &eight, sizeof eight);
}

// The same samples as FourWithin where each row of the bitmap is one value, given in `rowValues`: the two
// pixels that a sample mixes across a row are then equal, and mixing them gives that value again, so only the
// rows' values are mixed.
__attribute__((always_inline)) inline PixelQuad FourAcrossRows(const Pixel* rowValues,
                                                               const Picture::SampleLine& line) {
  const auto rowOf = [&](std::int64_t i) { return rowValues + ((line.y + i * line.stepY) >> kFixedBits); };
  const Pixel* const first = rowOf(0);
  const Pixel* const second = rowOf(1);
  const Pixel* const third = rowOf(2);
  const Pixel* const fourth = rowOf(3);
  const PixelQuad upper{first[0], second[0], third[0], fourth[0]};
  const PixelQuad lower{first[1], second[1], third[1], fourth[1]};
  return Mix(upper, lower, Fractions(line.y, line.stepY));
}

// The runs of a table's entries, or none where they are too short on average to be worth it.
std::vector<TableRun> RunsOf(const std::vector<int>& entries) {
  // Shorter runs on average are quicker fetched one column at a time.
  constexpr std::size_t kShortestAverage = 6;
  std::vector<TableRun> runs;
  for (int i = 0; i < std::ssize(entries);) {
    const int source = entries[i];
    const bool isRepeat = i + 1 == std::ssize(entries) || entries[i + 1] == source;
    const int step = isRepeat ? 0 : 1;
    int end = i + 1;
    while (end < std::ssize(entries) && entries[end] == source + step * (end - i)) ++end;
    runs.push_back({i, source, isRepeat});
    if (runs.size() * kShortestAverage > entries.size()) return {};
    i = end;
  }
  return runs;
}

// Sets as many of `count` pixels to `value` as whole eights go, and returns how many that is.
__attribute__((target("avx2"))) int FillPixelsWidely(Pixel* out, int count, Pixel value) {
  const __m256i octet = _mm256_set1_epi32(static_cast<int>(value));
  int done = 0;
  for (; done + kOctetLength <= count; done += kOctetLength)
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + done), octet);
  return done;
}

// Sets `count` pixels to `value`, eight at a time where the processor can, as a button's stretched middle
// is filled on every row, or else four.
void FillPixels(Pixel* out, int count, Pixel value) {
  constexpr int kWorthWidening = 16;
  int done =
      count >= kWorthWidening && __builtin_cpu_supports("avx2") ? FillPixelsWidely(out, count, value) : 0;
  const PixelQuad quad = PixelQuad{} + value;
  for (; done + kQuadLength <= count; done += kQuadLength) std::memcpy(out + done, &quad, sizeof quad);
  CopyFewPixels(out + done, &quad, count - done);
}

}  // namespace

SharedTable MakePictureTable(int sourceLength, const AxisLayout& axis, RowExtent alike) {
  std::vector<int> entries = MakeEntries(sourceLength, axis);
  if (axis.length != sourceLength && alike.right - alike.left > 1) {
    for (int& entry : entries) {
      if (entry > alike.left && entry < alike.right) entry = alike.left;
    }
  }
  return MakePictureTable(std::move(entries));
}

SharedTable MakePictureTable(std::vector<int> entries) {
  PictureTable table{std::move(entries)};
  table.isRising = std::ranges::is_sorted(table.entries);
  table.isFalling = std::ranges::is_sorted(table.entries, std::greater{});
  table.runs = RunsOf(table.entries);
  table.hash = MixedHash(0, table.entries.size());
  for (const int entry : table.entries) table.hash = MixedHash(table.hash, static_cast<std::uint64_t>(entry));
  return std::make_shared<const PictureTable>(std::move(table));
}

Picture::Picture(const Raster& raster)
    : Picture(raster, {raster.bitmap.Size().x}, {raster.bitmap.Size().y}) {}

Picture::Picture(const Raster& raster, const AxisLayout& across, const AxisLayout& down)
    : Picture(raster, MakePictureTable(raster.bitmap.Size().x, across),
              MakePictureTable(raster.bitmap.Size().y, down)) {}

Picture::Picture(const Raster& raster, SharedTable columns, SharedTable rows)
    : m_Raster(&raster),
      m_ColumnTable(std::move(columns)),
      m_RowTable(std::move(rows)),
      m_HasPlainColumns(std::ssize(m_ColumnTable->entries) == raster.bitmap.Size().x),
      m_HasPlainRows(std::ssize(m_RowTable->entries) == raster.bitmap.Size().y) {}

void Picture::Mirror(bool horizontally, bool vertically) {
  const auto reversed = [](const PictureTable& table) {
    return MakePictureTable({table.entries.rbegin(), table.entries.rend()});
  };
  if (horizontally) m_ColumnTable = reversed(*m_ColumnTable);
  if (vertically) m_RowTable = reversed(*m_RowTable);
  m_HasPlainColumns &= !horizontally;
  m_HasPlainRows &= !vertically;
  if (horizontally || vertically) m_Stretched = nullptr;
}

PixelRect Picture::OpaqueCore() const {
  const PixelRect& core = m_Raster->opaqueCore;
  if (core.IsEmpty()) return {};
  const auto [left, right] = LongestRunWithin(*m_ColumnTable, core.left, core.right);
  const auto [top, bottom] = LongestRunWithin(*m_RowTable, core.top, core.bottom);
  return {left, top, right, bottom};
}

void Picture::FindShownRuns(Vec2Int start, int count, std::vector<SampleRun>& shown) const {
  shown.clear();
  const auto sourceRow = static_cast<std::size_t>(m_RowTable->entries[static_cast<std::size_t>(start.y)]);
  const RowExtent& extent = m_Raster->rowExtents[sourceRow];
  const RowExtent& gap = m_Raster->rowGaps[sourceRow];
  if (extent.IsEmpty()) return;
  // The raster's columns from `first` to just before `end`.
  const auto isHidden = [&](int first, int end) {
    return end <= extent.left || first >= extent.right || (first >= gap.left && end <= gap.right);
  };
  const std::vector<TableRun>& runs = m_ColumnTable->runs;
  const int length = static_cast<int>(m_ColumnTable->entries.size());
  const int end = start.x + count;
  int shownFrom = start.x;
  int x = start.x;
  for (auto run = std::ranges::upper_bound(runs, start.x, {}, &TableRun::begin) - 1; x < end; ++run) {
    const int runEnd = std::min(run + 1 == runs.end() ? length : run[1].begin, end);
    const int first = run->source + (run->isRepeat ? 0 : x - run->begin);
    if (isHidden(first, run->isRepeat ? first + 1 : first + (runEnd - x))) {
      if (shownFrom < x) shown.push_back({shownFrom - start.x, x - shownFrom});
      shownFrom = runEnd;
    }
    x = runEnd;
  }
  if (shownFrom < end) shown.push_back({shownFrom - start.x, end - shownFrom});
}

const Pixel* Picture::Fetch(Vec2Int start, std::span<Pixel> scratch) const {
  if (m_Stretched) return m_Stretched->bitmap.Row(start.y) + start.x;
  const Pixel* row = m_Raster->bitmap.Row(m_RowTable->entries[start.y]);
  if (m_HasPlainColumns) return row + start.x;
  const std::vector<TableRun>& runs = m_ColumnTable->runs;
  if (!runs.empty()) {
    auto run = std::ranges::upper_bound(runs, start.x, {}, &TableRun::begin) - 1;
    for (int x = start.x, end = start.x + static_cast<int>(scratch.size()); x < end; ++run) {
      const int runEnd =
          run + 1 == runs.end() ? static_cast<int>(m_ColumnTable->entries.size()) : run[1].begin;
      const int count = std::min(runEnd, end) - x;
      Pixel* out = scratch.data() + (x - start.x);
      if (run->isRepeat) {
        FillPixels(out, count, row[run->source]);
      } else {
        std::copy_n(row + run->source + (x - run->begin), count, out);
      }
      x += count;
    }
    return scratch.data();
  }
  const int* column = m_ColumnTable->entries.data() + start.x;
  for (Pixel& pixel : scratch) pixel = row[*column++];
  return scratch.data();
}

Pixel Picture::At(int x, int y) const {
  const bool isInside = x >= 0 && y >= 0 && x < Size().x && y < Size().y;
  return isInside ? m_Raster->bitmap.Row(m_RowTable->entries[y])[m_ColumnTable->entries[x]] : 0;
}

Picture::SampleLine Picture::LineOf(Vec2 start, Vec2 step) {
  return {ToFixed(start.x - 0.5f), ToFixed(start.y - 0.5f), ToFixed(step.x), ToFixed(step.y)};
}

void Picture::FindVisibleRuns(const SampleLine& line, int count, std::vector<SampleRun>& runs) const {
  runs.clear();
  const VisibleSquares& visible = m_Raster->visible;
  if (!visible.IsKnown() || !m_HasPlainColumns || !m_HasPlainRows) {
    if (count > 0) runs.push_back({0, count});
    return;
  }
  // The line is walked a square at a time, from one crossing of the squares' edges to the next, in the same
  // whole numbers as the samples.
  constexpr int kShift = kFixedBits + VisibleSquares::kShift;
  // Only where the line crosses the squares are they walked.
  const auto within = [&](std::int64_t value, std::int64_t step, int squares) {
    return StepsWithin(value, step, -(std::int64_t{1} << kShift), (std::int64_t{squares - 1} << kShift) - 1,
                       count);
  };
  const auto [acrossFirst, acrossEnd] = within(line.x, line.stepX, visible.Count().x);
  const auto [downFirst, downEnd] = within(line.y, line.stepY, visible.Count().y);
  const auto end = static_cast<int>(std::min(acrossEnd, downEnd));
  // Where each row is one value, a sample that reads a row which holds something shows something, and no
  // other does: the samples between the line's first and last such are one run.
  if (m_Raster->IsBanded()) {
    const PixelRect& extent = m_Raster->extent;
    if (extent.IsEmpty()) return;
    const auto [showingFirst, showingEnd] =
        StepsWithin(line.y, line.stepY, std::int64_t{extent.top - 1} << kFixedBits,
                    (std::int64_t{extent.bottom} << kFixedBits) - 1, count);
    const auto first = static_cast<int>(std::max({acrossFirst, downFirst, showingFirst}));
    const auto last = static_cast<int>(std::min<std::int64_t>(end, showingEnd));
    if (first < last) runs.push_back({first, last - first});
    return;
  }
  const auto begin = static_cast<int>(std::max(acrossFirst, downFirst));
  if (begin >= end) return;
  const std::int64_t startX = line.x + begin * line.stepX;
  const std::int64_t startY = line.y + begin * line.stepY;
  Crossings acrossCrossings(startX, line.stepX, kShift, begin);
  Crossings downCrossings(startY, line.stepY, kShift, begin);
  const auto add = [&](int first, int next) __attribute__((always_inline)) {
    if (!runs.empty() && runs.back().first + runs.back().count == first) {
      runs.back().count = next - runs.back().first;
    } else {
      runs.push_back({first, next - first});
    }
  };
  constexpr std::int64_t kSide = std::int64_t{1} << kShift;
  if (std::abs(line.stepX) > kSide || std::abs(line.stepY) > kSide) {
    // A step longer than a square may cross several at once.
    for (int first = begin; first < end;) {
      while (acrossCrossings.Next() <= first) acrossCrossings.Pass();
      while (downCrossings.Next() <= first) downCrossings.Pass();
      const auto next =
          static_cast<int>(std::min({acrossCrossings.Next(), downCrossings.Next(), std::int64_t{end}}));
      if (visible.MayShow((line.x + first * line.stepX) >> kShift, (line.y + first * line.stepY) >> kShift))
        add(first, next);
      first = next;
    }
    return;
  }
  // Otherwise each crossing leads to the next square along its axis, as turned pictures' steps do, and the
  // squares between the first and the last sample all lie within the map.
  std::int64_t square = ((startY >> kShift) + 1) * visible.Count().x + (startX >> kShift) + 1;
  const std::int64_t towardsX = line.stepX > 0 ? 1 : -1;
  const std::int64_t towardsY = line.stepY > 0 ? visible.Count().x : -visible.Count().x;
  for (int first = begin; first < end;) {
    const std::int64_t acrossNext = acrossCrossings.Next();
    const std::int64_t downNext = downCrossings.Next();
    const auto next = static_cast<int>(std::min({acrossNext, downNext, std::int64_t{end}}));
    if (visible.MayShowAt(square)) add(first, next);
    first = next;
    const bool isAcross = acrossNext == next;
    const bool isDown = downNext == next;
    square += (isAcross ? towardsX : 0) + (isDown ? towardsY : 0);
    acrossCrossings.PassIf(isAcross);
    downCrossings.PassIf(isDown);
  }
}

void Picture::Sample(const SampleLine& line, int from, std::span<Pixel> out, Vectors vectors) const {
  const Bitmap& bitmap = m_Raster->bitmap;
  // Eight at a time where the processor has AVX2, while the fractions of eight samples fit 32-bit lanes.
  const auto isWideAlong = [&](std::int64_t across, std::int64_t down) {
    return vectors == Vectors::kWidest && std::abs(across) < kLongestWideStep &&
           std::abs(down) < kLongestWideStep &&
           bitmap.Bounds().Area() < std::numeric_limits<int>::max() / 2 && __builtin_cpu_supports("avx2");
  };
  constexpr int kWidth = 2 * kQuadLength;
  const Vec2Int size = Size();
  const int* columns = m_ColumnTable->entries.data();
  const int* rows = m_RowTable->entries.data();
  std::int64_t x = line.x + from * line.stepX;
  std::int64_t y = line.y + from * line.stepY;
  const std::int64_t stepX = line.stepX;
  const std::int64_t stepY = line.stepY;

  // The four pixels around a point, upper pair first.
  const auto nextSquare = [&]() __attribute__((always_inline)) {
    const std::int64_t left = x >> kFixedBits;
    const std::int64_t top = y >> kFixedBits;
    x += stepX;
    y += stepY;
    if (left >= 0 && top >= 0 && left + 1 < size.x && top + 1 < size.y) {
      const Pixel* upper = bitmap.Row(rows[top]);
      const Pixel* lower = bitmap.Row(rows[top + 1]);
      const int first = columns[left];
      const int second = columns[left + 1];
      return PixelQuad{upper[first], upper[second], lower[first], lower[second]};
    }
    if (left < -1 || top < -1 || left >= size.x || top >= size.y) return PixelQuad{};
    const auto i = static_cast<int>(left);
    const auto j = static_cast<int>(top);
    return PixelQuad{At(i, j), At(i + 1, j), At(i, j + 1), At(i + 1, j + 1)};
  };

  // Along a row of an upright picture, the two rows read and the weight between them stay the same, which
  // saves finding them for each pixel. The pixels are those that the general way below gives.
  const std::int64_t top = y >> kFixedBits;
  if (stepY == 0 && top >= 0 && top + 1 < size.y) {
    const Pixel* upper = bitmap.Row(rows[top]);
    const Pixel* lower = bitmap.Row(rows[top + 1]);
    const PixelQuad down = Fractions(y, 0);
    const std::int64_t startX = x;
    // From the sample `begin` on, `length` of them; the last four, or fewer, move `x` on by four.
    const auto sampleFrom = [&](int begin, int length) __attribute__((always_inline)) {
      x = startX + begin * stepX;
      CombineQuads(out.data() + begin, out.data() + begin, length, [&](PixelQuad, PixelQuad) {
        const PixelQuad across = Fractions(x, stepX);
        PixelQuad upperLeft{}, upperRight{}, lowerLeft{}, lowerRight{};
        for (int i = 0; i < kQuadLength; ++i) {
          const std::int64_t left = x >> kFixedBits;
          x += stepX;
          if (left >= 0 && left + 1 < size.x) {
            const int first = columns[left];
            const int second = columns[left + 1];
            upperLeft[i] = upper[first], upperRight[i] = upper[second];
            lowerLeft[i] = lower[first], lowerRight[i] = lower[second];
          } else if (left >= -1 && left < size.x) {
            const auto j = static_cast<int>(top);
            const auto k = static_cast<int>(left);
            upperLeft[i] = At(k, j), upperRight[i] = At(k + 1, j);
            lowerLeft[i] = At(k, j + 1), lowerRight[i] = At(k + 1, j + 1);
          }
        }
        return Mix(Mix(upperLeft, upperRight, across), Mix(lowerLeft, lowerRight, across), down);
      });
    };
    // Where the picture shows its raster pixel for pixel, the samples whose pixels all lie within it are
    // taken eight at a time, as a slanting row's are.
    const int count = static_cast<int>(out.size());
    int done = 0;
    if (ShowsRasterPlainly() && isWideAlong(stepX, 0)) {
      const auto [first, end] = StepsWithin(x, stepX, 0, (std::int64_t{size.x - 1} << kFixedBits) - 1, count);
      sampleFrom(0, static_cast<int>(first));
      for (done = static_cast<int>(first); done + kWidth <= end; done += kWidth) {
        EightWithinWidely(bitmap, {startX + done * stepX, y, stepX, 0}, out.data() + done);
      }
    }
    sampleFrom(done, count - done);
    return;
  }

  const auto nextFour = [&]() __attribute__((always_inline)) {
    const PixelQuad across = Fractions(x, stepX);
    const PixelQuad down = Fractions(y, stepY);
    const PixelQuad a = nextSquare(), b = nextSquare(), c = nextSquare(), d = nextSquare();
    const auto corner = [&](int i) { return PixelQuad{a[i], b[i], c[i], d[i]}; };
    return Mix(Mix(corner(0), corner(1), across), Mix(corner(2), corner(3), across), down);
  };
  // Where the tables show the raster pixel for pixel, and four samples and the pixels around them all lie
  // within it, as most do, they are read straight from its rows. Those between the first and the last of a
  // straight line lie within too.
  const bool isPlain = m_HasPlainColumns && m_HasPlainRows;
  const bool isBanded = isPlain && m_Raster->IsBanded();
  const auto isWithin = [&](std::int64_t pointX, std::int64_t pointY) {
    return static_cast<std::uint64_t>(pointX >> kFixedBits) < static_cast<std::uint64_t>(size.x - 1) &&
           static_cast<std::uint64_t>(pointY >> kFixedBits) < static_cast<std::uint64_t>(size.y - 1);
  };
  const int count = static_cast<int>(out.size());
  const bool isWide = isPlain && isWideAlong(stepX, stepY);
  int done = 0;
  for (; done + kQuadLength <= count; done += kQuadLength) {
    PixelQuad four;
    if (isWide && done + kWidth <= count && isWithin(x, y) && isWithin(x + 7 * stepX, y + 7 * stepY)) {
      if (isBanded) {
        EightAcrossRowsWidely(m_Raster->rowValues.data(), {x, y, stepX, stepY}, out.data() + done);
      } else {
        EightWithinWidely(bitmap, {x, y, stepX, stepY}, out.data() + done);
      }
      x += kWidth * stepX;
      y += kWidth * stepY;
      done += kQuadLength;
      continue;
    }
    if (isPlain && isWithin(x, y) && isWithin(x + 3 * stepX, y + 3 * stepY)) {
      four = isBanded ? FourAcrossRows(m_Raster->rowValues.data(), {x, y, stepX, stepY})
                      : FourWithin(bitmap, {x, y, stepX, stepY});
      x += kQuadLength * stepX;
      y += kQuadLength * stepY;
    } else {
      four = nextFour();
    }
    std::memcpy(out.data() + done, &four, sizeof four);
  }
  if (done < count) {
    const PixelQuad four = nextFour();
    std::memcpy(out.data() + done, &four, (count - done) * sizeof(Pixel));
  }
}

void Picture::SampleAlphas(const SampleLine& line, int from, std::span<std::uint8_t> out) const {
  const std::uint8_t* plane = m_Raster->alphas.data();
  const Vec2Int size = Size();
  const auto count = static_cast<std::int64_t>(out.size());
  const SampleLine start = line.Along(from);
  const auto [first, end] = SamplesWithin(start, count, size);
  std::int64_t i = 0;
  for (; i < first; ++i) out[i] = AlphaSample(plane, size, start.Along(i).x, start.Along(i).y);
  for (; i < end; ++i) out[i] = AlphaSampleWithin(plane, size.x, start.Along(i).x, start.Along(i).y);
  for (; i < count; ++i) out[i] = AlphaSample(plane, size, start.Along(i).x, start.Along(i).y);
}

void Picture::TintAlphasOver(const SampleLine& line, int from, const Pixel* under, std::span<Pixel> out,
                             Pixel tint, Vec2Int ahead, std::span<std::uint8_t> scratch,
                             Vectors vectors) const {
  const auto count = static_cast<std::int64_t>(out.size());
  const SampleLine start = line.Along(from);
  if (!IsWideForAlphas(start, vectors)) {
    SampleAlphas(line, from, scratch.first(out.size()));
    return Spans::TintOver(scratch.data(), under, out.data(), static_cast<int>(count), tint, vectors);
  }
  // The few samples whose four pixels may lie beyond the raster's edges, and the last few that make no whole
  // eight, are sampled one at a time.
  const std::uint8_t* plane = m_Raster->alphas.data();
  const auto layApart = [&](std::int64_t first, std::int64_t end) {
    if (first >= end) return;
    for (std::int64_t i = first; i < end; ++i) {
      const SampleLine at = start.Along(i);
      scratch[static_cast<std::size_t>(i - first)] = AlphaSample(plane, Size(), at.x, at.y);
    }
    Spans::TintOver(scratch.data(), under + first, out.data() + first, static_cast<int>(end - first), tint,
                    vectors);
  };
  const auto [first, end] = SamplesWithin(start, count, Size());
  layApart(0, first);
  const std::int64_t done = first + TintAlphasWithinWidely(plane, Size().x, start.Along(first), under + first,
                                                           out.data() + first, static_cast<int>(end - first),
                                                           tint, std::int64_t{ahead.y} * Size().x + ahead.x);
  layApart(done, count);
}

bool Picture::IsWideForAlphas(const SampleLine& line, Vectors vectors) const {
  return vectors == Vectors::kWidest && std::abs(line.stepX) < kLongestWideStep &&
         std::abs(line.stepY) < kLongestWideStep && std::max(Size().x, Size().y) < kLargestWideSide &&
         __builtin_cpu_supports("avx2");
}

}  // namespace sumweave
