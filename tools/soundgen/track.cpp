/*
 * Mixes synthesised voices into one growing buffer. Strike, Bubble and Rustle get the part they
 * cover from Stretch and add to what is there, so voices may overlap and need not come in order of
 * time. The noise generator runs on from one Rustle to the next, so adding or moving a Rustle
 * changes the samples of those after it.
 */
#include "soundgen/track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sumweave {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRadiansPerHz = 2 * kPi / kSampleRate;
constexpr double kAttackSeconds = 0.003;
constexpr double kRingEndGain = 0.001;
constexpr double kHighestPartialHz = 9000;
constexpr double kRustleDamping = 0.8;

// Takes fractions of a note, so that a slide can pass between semitones. C4 is nine below 69, and
// 440 * 2^(-0.75) gives 261.6 Hz.
double Frequency(double note) {
  constexpr Note kConcertA = 69;
  return 440 * std::exp2((note - kConcertA) / 12);
}

// Starts and ends at zero, so that a voice never clicks.
double Envelope(std::size_t index, std::size_t count) {
  const double attack = std::min(1.0, static_cast<double>(index) / SampleCount(kAttackSeconds));
  // Subtracting the end gain brings the curve down to zero at count instead of 0.001. Halfway it
  // is 0.0316 - 0.001.
  const double decay = std::pow(kRingEndGain, static_cast<double>(index) / count) - kRingEndGain;
  return (1 - std::cos(kPi * attack)) / 2 * decay;
}

}  // namespace

void Track::Strike(Instrument instrument, double at, Note note, double gain) {
  for (const Partial& partial : instrument) {
    const double hz = Frequency(note) * partial.ratio;
    if (hz > kHighestPartialHz) continue;
    const std::span<double> out = Stretch(at, partial.ring);
    for (std::size_t i = 0; i < out.size(); ++i) {
      out[i] += gain * partial.gain * Envelope(i, out.size()) * std::sin(kRadiansPerHz * hz * i);
    }
  }
}

void Track::Run(Instrument instrument, double at, double step, std::initializer_list<Note> notes,
                double gain) {
  for (const Note note : notes) {
    Strike(instrument, at, note, gain);
    at += step;
  }
}

void Track::Bubble(double at, double length, Note from, Note to, double gain) {
  // The slide is over while the tone is still loud enough to hear it.
  constexpr double kSlideShare = 0.4;
  const std::span<double> out = Stretch(at, length);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double slide = std::min(1.0, i / (kSlideShare * out.size()));
    // The phase is summed step by step because the pitch moves; multiplying the current frequency
    // by i would bend the slide out of tune.
    phase += kRadiansPerHz * Frequency(std::lerp(from, to, slide));
    out[i] += gain * Envelope(i, out.size()) * std::sin(phase);
  }
}

void Track::Rustle(double at, double length, double fromHz, double toHz, double gain) {
  const std::span<double> out = Stretch(at, length);
  // A state-variable filter, which stays stable while its frequency moves; a low-pass then takes off the
  // hiss.
  double low = 0;
  double band = 0;
  double soft = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double progress = static_cast<double>(i) / out.size();
    // The frequency moves by equal ratios, so from 900 to 3000 Hz the halfway point is 1643. Both
    // ends must be above zero.
    const double tuning = 2 * std::sin(kRadiansPerHz * fromHz * std::pow(toHz / fromHz, progress) / 2);
    const double noise = 2.0 * m_Noise() / std::minstd_rand::max() - 1;
    low += tuning * band;
    band += tuning * (noise - low - kRustleDamping * band);
    soft += tuning * (band - soft);
    out[i] += gain * std::pow(std::sin(kPi * progress), 2) * soft;
  }
}

std::span<double> Track::Stretch(double at, double length) {
  const std::size_t first = SampleCount(at);
  const std::size_t count = SampleCount(length);
  // Growing can move the buffer, so a span from an earlier call must not be used after this one.
  // New samples start at zero.
  m_Samples.resize(std::max(m_Samples.size(), first + count));
  return std::span(m_Samples).subspan(first, count);
}

}  // namespace sumweave
