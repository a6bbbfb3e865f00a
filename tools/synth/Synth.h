#pragma once
// A tiny additive synthesiser for the game's sounds: sine and triangle voices with envelopes,
// mixed into a mono buffer. A looping buffer wraps every note's tail onto its start, so the
// loop point is seamless.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace synth {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

inline double MidiToHz(double midi) {
  return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

enum class Wave { Sine, Triangle, SoftSquare };

// Attack, then exponential decay towards `sustain`, then a release after the note's length.
struct Envelope {
  double attack = 0.01;  // seconds
  double decay = 0.3;    // time constant, seconds
  double sustain = 0.0;  // level held while the note lasts
  double release = 0.1;  // seconds, after the note's length
};

struct Voice {
  Wave wave = Wave::Sine;
  Envelope env;
  // Extra partials as (frequency ratio, amplitude); a bell uses inharmonic ratios.
  std::vector<std::pair<double, double>> partials;
  double vibratoDepth = 0.0;  // semitones
  double vibratoRate = 5.0;   // Hz
  double glideTo = 0.0;       // if set, the pitch slides exponentially to this frequency
  double glideTime = 0.05;
};

class Buffer {
 public:
  Buffer(double seconds, bool loop);
  // Adds a note starting at `start` seconds, held for `length` seconds (release comes after).
  void AddNote(double start, double length, double hz, const Voice& voice, double amplitude);
  // Scales so the loudest sample sits at `peak` (0..1).
  void Normalize(double peak);
  // Scales to a loudness (RMS), but never past `maxPeak`; keeps loops of one game level.
  void NormalizeLoudness(double rms, double maxPeak);
  // Fades the first and last few milliseconds of a one-shot to zero (no click at the ends).
  void FadeEdges(double seconds);
  double Peak() const;
  bool WriteWav(const std::string& path) const;
  size_t size() const { return samples_.size(); }

 private:
  std::vector<double> samples_;
  bool loop_;
};

}  // namespace synth
