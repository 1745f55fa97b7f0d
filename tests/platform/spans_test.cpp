#include "engine/platform/render/spans.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/random.h"

namespace sumweave {
namespace {

// Runs of transparent, opaque and partly covering pixels of every length, as sprites and text have them.
std::vector<Pixel> Runs(Random& random, int count) {
  std::vector<Pixel> pixels;
  while (static_cast<int>(pixels.size()) < count) {
    const int kind = random.Range(0, 3);
    for (int length = random.Range(1, 9); length > 0; --length) {
      const auto alpha = static_cast<Pixel>(kind == 0 ? 0 : kind == 1 ? 255 : random.Range(1, 255));
      const auto channel = [&] { return static_cast<Pixel>(random.Range(0, static_cast<int>(alpha))); };
      pixels.push_back(alpha << 24 | channel() << 16 | channel() << 8 | channel());
    }
  }
  pixels.resize(count);
  return pixels;
}

Pixel Channel(Pixel pixel, int shift) { return pixel >> shift & 0xFF; }

// Each channel of `a` times `b` over 255, rounded.
Pixel Scaled(Pixel a, Pixel b) { return (a * b + 127) / 255; }

constexpr Vectors kBothVectors[] = {Vectors::kWidest, Vectors::kCommon};

// The pixel formulas, one pixel at a time, against the spans, which take shortcuts over runs, eight or four
// pixels at a time.
TEST(SpansTest, BlendAndTintGiveWhatEachPixelsFormulaGivesWhateverItsCover) {
  Random random(11);
  for (int round = 0; round < 100; ++round) {
    const int count = random.Range(1, 70);
    const std::vector<Pixel> above = Runs(random, count);
    const std::vector<Pixel> below = Runs(random, count);
    const Vectors vectors = kBothVectors[round % 2];

    std::vector<Pixel> blended = below;
    Spans::Blend(above.data(), blended.data(), count, vectors);
    const Color tint{0.5f, 1, 0.25f, 0.75f};
    std::vector<Pixel> tinted(count, 0x12345678);
    Spans::Tint(above.data(), tinted.data(), count, tint, tint);
    std::vector<Pixel> tintedInPlace = above;
    Spans::Tint(tintedInPlace.data(), tintedInPlace.data(), count, tint, tint);

    for (int i = 0; i < count; ++i) {
      const Pixel rest = 255 - Channel(above[i], 24);
      for (const int shift : {0, 8, 16, 24}) {
        ASSERT_EQ(Channel(blended[i], shift),
                  Channel(above[i], shift) + Scaled(Channel(below[i], shift), rest))
            << "round " << round << ", pixel " << i;
      }
      // Blue, green, red and alpha of the tint, premultiplied.
      const Pixel tintChannels[] = {Scaled(64, 191), Scaled(255, 191), Scaled(128, 191), 191};
      for (int channel = 0; channel < 4; ++channel) {
        ASSERT_EQ(Channel(tinted[i], channel * 8),
                  Scaled(Channel(above[i], channel * 8), tintChannels[channel]))
            << "round " << round << ", pixel " << i;
      }
      ASSERT_EQ(tintedInPlace[i], tinted[i]);
    }
  }
}

// Tinting and laying over in one pass gives what the two passes give, for tints that leave the cover as it is
// and for those that thin it, with either vectors.
TEST(SpansTest, TintingOverGivesWhatTintingAndThenBlendingGive) {
  Random random(13);
  const Color tints[] = {{}, {1, 0.8f, 0.2f, 0.5f}, {0.3f, 0.6f, 0.9f, 1}, {0, 0, 0, 0}};
  for (int round = 0; round < 40; ++round) {
    const int count = random.Range(1, 70);
    const std::vector<Pixel> above = Runs(random, count);
    const std::vector<Pixel> below = Runs(random, count);
    for (const Color& tint : tints) {
      std::vector<Pixel> tinted(count);
      Spans::Tint(above.data(), tinted.data(), count, tint, tint);
      std::vector<Pixel> twoPasses = below;
      Spans::Blend(tinted.data(), twoPasses.data(), count);
      for (const Vectors vectors : kBothVectors) {
        std::vector<Pixel> onePass = below;
        Spans::TintOver(above.data(), onePass.data(), count, Spans::PackedTint(tint), vectors);
        ASSERT_EQ(onePass, twoPasses) << "round " << round << ", tint alpha " << tint.a;
      }
    }
  }
}

// Tinting, masking and laying over in one pass gives what the three passes give, as a shine crossing a badge
// is painted, with either vectors.
TEST(SpansTest, TintingAndMaskingOverGivesWhatTheThreePassesGive) {
  Random random(19);
  const Color tints[] = {{}, {1, 0.9f, 0.58f, 0.4f}, {0, 0, 0, 0}};
  for (int round = 0; round < 40; ++round) {
    const int count = random.Range(1, 70);
    const std::vector<Pixel> above = Runs(random, count);
    const std::vector<Pixel> mask = Runs(random, count);
    const std::vector<Pixel> below = Runs(random, count);
    for (const Color& tint : tints) {
      std::vector<Pixel> shaded(count);
      Spans::Tint(above.data(), shaded.data(), count, tint, tint);
      Spans::Mask(mask.data(), shaded.data(), count);
      std::vector<Pixel> threePasses = below;
      Spans::Blend(shaded.data(), threePasses.data(), count, Vectors::kCommon);
      for (const Vectors vectors : kBothVectors) {
        std::vector<Pixel> onePass = below;
        Spans::TintMaskOver(above.data(), mask.data(), onePass.data(), count, Spans::PackedTint(tint),
                            vectors);
        ASSERT_EQ(onePass, threePasses) << "round " << round << ", tint alpha " << tint.a;
      }
    }
  }
}

// White faded by alphas is tinted and laid over as the same white pixels are, with either vectors, also when
// laid over pixels elsewhere into the run: those are copied where the alphas leave them as they are.
TEST(SpansTest, TintingAlphasOverGivesWhatTintingTheirWhiteOverGives) {
  Random random(17);
  const Color tints[] = {{}, {1, 0.8f, 0.2f, 0.34f}, {0, 0, 0, 0}};
  for (int round = 0; round < 40; ++round) {
    const int count = random.Range(1, 70);
    std::vector<std::uint8_t> alphas;
    for (const Pixel pixel : Runs(random, count)) alphas.push_back(static_cast<std::uint8_t>(pixel >> 24));
    std::vector<Pixel> white;
    for (const std::uint8_t alpha : alphas) white.push_back(alpha * 0x01010101u);
    const std::vector<Pixel> below = Runs(random, count);
    for (const Color& tint : tints) {
      std::vector<Pixel> fromPixels = below;
      Spans::TintOver(white.data(), fromPixels.data(), count, Spans::PackedTint(tint), Vectors::kCommon);
      for (const Vectors vectors : kBothVectors) {
        std::vector<Pixel> fromAlphas = below;
        Spans::TintOver(alphas.data(), fromAlphas.data(), count, Spans::PackedTint(tint), vectors);
        ASSERT_EQ(fromAlphas, fromPixels) << "round " << round << ", tint alpha " << tint.a;
        std::vector<Pixel> intoOthers = Runs(random, count);
        Spans::TintOver(alphas.data(), below.data(), intoOthers.data(), count, Spans::PackedTint(tint),
                        vectors);
        ASSERT_EQ(intoOthers, fromPixels) << "round " << round << ", tint alpha " << tint.a;
      }
    }
  }
}

}  // namespace
}  // namespace sumweave
