/*
 * Turns a recipe into finished samples: the mixed track gets a short echo, then is either wrapped
 * into a loop and scaled, or scaled and trimmed. Trimming follows scaling because its silence
 * threshold is an absolute level.
 */
#include "soundgen/mastering.h"

#include <algorithm>
#include <cmath>

namespace sumweave {
namespace {

constexpr double kEchoSeconds[] = {0.0231, 0.0297, 0.0371, 0.0437};
constexpr double kEchoFeedback = 0.5;
constexpr double kEchoBrightness = 0.35;
constexpr double kEchoGain = 0.07;
constexpr double kRoomTailSeconds = 0.4;
constexpr double kLoudnessWindowSeconds = 0.1;
constexpr double kFadeSeconds = 0.02;
constexpr double kPeakLimitDb = -6;
constexpr double kSilenceDb = -62;

double Gain(double decibels) { return std::pow(10, decibels / 20); }

Samples AddRoom(Samples dry) {
  dry.resize(dry.size() + SampleCount(kRoomTailSeconds));
  Samples wet = dry;
  for (const double seconds : kEchoSeconds) {
    Samples delay(SampleCount(seconds));
    double echo = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
      double& slot = delay[i % delay.size()];
      // The slot still holds what was written one delay ago, or zero on the first pass, so it is
      // read before the next line replaces it. The smoothing dulls each repeat, and a feedback
      // below 1 lets the repeats die out.
      echo += kEchoBrightness * (slot - echo);
      slot = dry[i] + kEchoFeedback * echo;
      wet[i] += kEchoGain * echo;
    }
  }
  return wet;
}

// What rings on past the end is heard under the start, as it would be if the notes went on being played.
Samples WrapIntoLoop(const Samples& samples, double seconds) {
  Samples loop(SampleCount(seconds));
  // For 0.48 s the loop has 21168 samples, so sample 21168 is added onto sample 0.
  for (std::size_t i = 0; i < samples.size(); ++i) loop[i % loop.size()] += samples[i];
  return loop;
}

double LoudestRms(const Samples& samples) {
  const std::size_t window = SampleCount(kLoudnessWindowSeconds);
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    most = std::max(most, energy);
  }
  return std::sqrt(most / window);
}

Samples Level(Samples samples, double loudness) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  const double gain =
      std::min(Gain(loudness) / LoudestRms(samples), Gain(kPeakLimitDb) / std::max(-lowest, highest));
  for (double& sample : samples) sample *= gain;
  return samples;
}

Samples TrimTail(Samples samples) {
  while (!samples.empty() && std::abs(samples.back()) < Gain(kSilenceDb)) samples.pop_back();
  const std::size_t fade = std::min(samples.size(), SampleCount(kFadeSeconds));
  for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<double>(i) / fade;
  return samples;
}

}  // namespace

Samples Render(const Effect& effect) {
  // A new track also restarts the noise sequence, so a sound does not depend on the effects
  // rendered before it.
  Track track;
  effect.compose(track);
  const Samples sound = AddRoom(track.Mix());
  if (effect.loopSeconds) return Level(WrapIntoLoop(sound, *effect.loopSeconds), effect.loudness);
  return TrimTail(Level(sound, effect.loudness));
}

}  // namespace sumweave
