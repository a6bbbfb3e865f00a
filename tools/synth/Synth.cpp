/*
 * Sums notes into a buffer of doubles, scales or fades the result, and writes it out as 16-bit
 * mono PCM. Each note runs an oscillator plus sine partials, shaped by an envelope, and is added
 * to what the buffer already holds, so notes overlap freely and may exceed 1. Level changes
 * therefore belong after the last note and before the write, which clips.
 */
#include "Synth.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace synth {
namespace {
double Oscillator(Wave wave, double phase) {  // phase in cycles
  const double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine:
      return std::sin(2.0 * kPi * p);
    case Wave::Triangle:
      // Runs from -1 at p = 0 up to 1 at p = 0.5 and back, so unlike the sine it starts at its
      // lowest point.
      return 1.0 - 4.0 * std::abs(p - 0.5);
    case Wave::SoftSquare:
      return std::tanh(3.0 * std::sin(2.0 * kPi * p)) / std::tanh(3.0);
  }
  return 0.0;
}

double EnvelopeAt(const Envelope& e, double t, double length) {
  // The release scales held(length), so a note shorter than its attack fades from the level it
  // reached: length 0.05 with attack 0.1 releases from 0.5.
  auto held = [&](double u) {
    if (u < e.attack) return u / e.attack;
    const double d = u - e.attack;
    return e.sustain + (1.0 - e.sustain) * std::exp(-d / e.decay);
  };
  if (t < 0.0) return 0.0;
  if (t < length) return held(t);
  const double r = t - length;
  if (r >= e.release) return 0.0;
  // A raised-cosine release ends at exactly zero, so no note stops with a click.
  return held(length) * 0.5 * (1.0 + std::cos(kPi * r / e.release));
}
}  // namespace

Buffer::Buffer(double seconds, bool loop)
    : samples_(static_cast<size_t>(std::llround(seconds * kRate)), 0.0), loop_(loop) {}

void Buffer::AddNote(double start, double length, double hz, const Voice& voice, double amplitude) {
  const double total = length + voice.env.release;
  const long first = std::lround(start * kRate);
  const long count = std::lround(total * kRate);
  const long n = static_cast<long>(samples_.size());
  // Phases accumulate per sample instead of being computed as f * t, so glide and vibrato bend the
  // pitch without jumps in the waveform.
  double phase = 0.0;
  std::vector<double> partialPhase(voice.partials.size(), 0.0);
  for (long i = 0; i < count; ++i) {
    long index = first + i;
    if (loop_)
      index = ((index % n) + n) % n;
    else if (index < 0 || index >= n)
      continue;
    const double t = static_cast<double>(i) / kRate;
    double f = hz;
    if (voice.glideTo > 0.0) f = voice.glideTo + (hz - voice.glideTo) * std::exp(-t / voice.glideTime);
    if (voice.vibratoDepth > 0.0) {
      // Vibrato fades in, as a player's would.
      const double depth = voice.vibratoDepth * std::min(1.0, t / 0.4);
      f *= std::pow(2.0, depth * std::sin(2.0 * kPi * voice.vibratoRate * t) / 12.0);
    }
    double v = Oscillator(voice.wave, phase);
    for (size_t k = 0; k < voice.partials.size(); ++k) {
      v += voice.partials[k].second * std::sin(2.0 * kPi * partialPhase[k]);
      partialPhase[k] += f * voice.partials[k].first / kRate;
    }
    phase += f / kRate;
    samples_[index] += amplitude * EnvelopeAt(voice.env, t, length) * v;
  }
}

double Buffer::Peak() const {
  double peak = 0.0;
  for (double s : samples_) peak = std::max(peak, std::abs(s));
  return peak;
}

void Buffer::Normalize(double peak) {
  const double current = Peak();
  // Silence has no level to scale from and would divide by zero.
  if (current <= 0.0) return;
  for (double& s : samples_) s *= peak / current;
}

void Buffer::NormalizeLoudness(double rms, double maxPeak) {
  double sum = 0.0;
  for (double s : samples_) sum += s * s;
  const double current = samples_.empty() ? 0.0 : std::sqrt(sum / samples_.size());
  if (current <= 0.0) return;
  // The smaller gain wins: RMS 0.1 and peak 0.5 with targets 0.12 and 0.7 give min(1.2, 1.4) =
  // 1.2.
  const double gain = std::min(rms / current, maxPeak / Peak());
  for (double& s : samples_) s *= gain;
}

void Buffer::FadeEdges(double seconds) {
  // Capped at half the buffer so the two fades never overlap.
  const size_t n = std::min(samples_.size() / 2, static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < n; ++i) {
    const double g = static_cast<double>(i) / n;
    samples_[i] *= g;
    samples_[samples_.size() - 1 - i] *= g;
  }
}

bool Buffer::WriteWav(const std::string& path) const {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  auto u32 = [&](uint32_t v) {
    const unsigned char b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    out.write(reinterpret_cast<const char*>(b), 4);
  };
  auto u16 = [&](uint16_t v) {
    const unsigned char b[2] = {uint8_t(v), uint8_t(v >> 8)};
    out.write(reinterpret_cast<const char*>(b), 2);
  };
  const uint32_t dataBytes = static_cast<uint32_t>(samples_.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size excludes its own 8-byte header: 4 for WAVE, 24 for the fmt chunk and 8 for the
  // data header make 36.
  u32(36 + dataBytes);
  out.write("WAVE", 4);
  out.write("fmt ", 4);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  for (double s : samples_) {
    const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
    u16(static_cast<uint16_t>(static_cast<int16_t>(v)));
  }
  return static_cast<bool>(out);
}

}  // namespace synth
