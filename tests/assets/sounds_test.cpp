/*
 * Compares the sound names in the sources with the shipped WAV files, then measures the samples of
 * each file. LoadSamples answers an unreadable or unsuitable file with an empty list, which the
 * measuring test treats as a failure.
 */
#include <SDL_audio.h>

#include <cstdint>

#include "engine/core/files.h"
#include "shipped_files.h"
#include "support/engine_test.h"

namespace sumweave {
namespace {

using SoundsTest = EngineTest;

constexpr std::string_view kFolder = "AssetBundles/common/audio/sound";

// Empty unless the sound is a 16-bit mono WAV file.
std::vector<int> LoadSamples(const std::string& name) {
  const std::filesystem::path file = AssetPath(kFolder) / (name + ".wav");
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 byteCount = 0;
  if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &byteCount)) return {};
  const auto* first = reinterpret_cast<const std::int16_t*>(bytes);
  std::vector<int> samples;
  // The length is in bytes, two to a sample. Another format leaves the list empty but still
  // reaches the release of the buffer below.
  if (format.format == AUDIO_S16SYS && format.channels == 1)
    samples.assign(first, first + byteCount / sizeof *first);
  SDL_FreeWAV(bytes);
  return samples;
}

TEST_F(SoundsTest, EverySoundThatTheCodeNamesIsShipped) {
  // The call and its literal must share a line, with no quote or closing bracket between them.
  EXPECT_THAT(FindInSources(R"re((?:AudioEffect|LoopSound)\([^")]*"(\w+)")re"),
              testing::IsSubsetOf(AssetNames(kFolder, ".wav")));
}

TEST_F(SoundsTest, EverySoundIsAudibleLeavesHeadroomAndStartsAndEndsWithoutAClick) {
  constexpr int kFullScale = 32768;
  constexpr int kInaudibleStep = kFullScale / 256;
  for (const std::string& name : AssetNames(kFolder, ".wav")) {
    SCOPED_TRACE(name);
    const std::vector<int> samples = LoadSamples(name);
    ASSERT_FALSE(samples.empty());
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The samples were widened to int, so negating -32768 cannot overflow.
    const int peak = std::max(-lowest, highest);
    EXPECT_GT(peak, kFullScale / 10);
    EXPECT_LT(peak, kFullScale * 6 / 10);
    // Adding both ends also bounds the jump from the last sample back to the first: together they
    // stay below 128.
    EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), kInaudibleStep);
  }
}

}  // namespace
}  // namespace sumweave
