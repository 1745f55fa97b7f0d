/*
 * Builds a WAV file in memory from nested chunks.
 */
#include "soundgen/wave_file.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace sumweave {
namespace {

constexpr int kPcmFormat = 1;
constexpr int kChannels = 1;
constexpr int kBytesPerSample = 2;

std::string LittleEndian(std::uint64_t value, int byteCount) {
  std::string bytes;
  // A negative sample arrives as a huge unsigned value whose low bytes are its two's complement,
  // so -1 gives FF FF.
  for (int i = 0; i < byteCount; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

// The length counts neither the tag nor itself. No pad byte is added, which suits contents of even
// length like those here.
std::string Chunk(std::string_view tag, const std::string& content) {
  return std::string(tag) + LittleEndian(content.size(), 4) + content;
}

}  // namespace

std::string EncodeWave(const Samples& samples) {
  const std::string format = LittleEndian(kPcmFormat, 2) + LittleEndian(kChannels, 2) +
                             LittleEndian(kSampleRate, 4) + LittleEndian(kSampleRate * kBytesPerSample, 4) +
                             LittleEndian(kBytesPerSample, 2) + LittleEndian(8 * kBytesPerSample, 2);
  std::string data;
  for (const double sample : samples) {
    // Samples must stay within -1 to 1, since higher bytes are dropped and a larger value would
    // wrap round.
    data += LittleEndian(std::lround(sample * std::numeric_limits<std::int16_t>::max()), kBytesPerSample);
  }
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace sumweave
