#pragma once

#include <cstddef>
#include <initializer_list>
#include <random>
#include <span>
#include <vector>

namespace sumweave {

constexpr int kSampleRate = 44100;

// Mono sound; full scale is -1 to 1.
using Samples = std::vector<double>;

constexpr std::size_t SampleCount(double seconds) {
  return static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

// One sine component of a struck note.
struct Partial {
  double ratio;  // of the note's frequency
  double gain;
  double ring;  // seconds until it has fallen by 60 dB
};

using Instrument = std::span<const Partial>;

// A MIDI note number: 60 is middle C, and a step is a semitone.
using Note = int;

// A recording that voices are mixed into. It grows to hold them; times are in seconds.
class Track {
 public:
  void Strike(Instrument instrument, double at, Note note, double gain = 1);

  // Strikes the notes one after another, `step` apart.
  void Run(Instrument instrument, double at, double step, std::initializer_list<Note> notes, double gain = 1);

  // A round tone that slides between two notes as it dies away.
  void Bubble(double at, double length, Note from, Note to, double gain = 1);

  // Noise that swells and fades while its band slides between two frequencies: paper, cloth or air.
  void Rustle(double at, double length, double fromHz, double toHz, double gain = 1);

  const Samples& Mix() const { return m_Samples; }

 private:
  std::span<double> Stretch(double at, double length);

  Samples m_Samples;
  std::minstd_rand m_Noise;  // The standard fixes its sequence, so every run makes the same files.
};

}  // namespace sumweave
