// Writes the game's sounds as 16-bit 44.1 kHz mono WAV files into the folder given on the
// command line. Everything is deterministic: the same recipe gives the same bytes.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Synth.h"

using namespace synth;

namespace {

struct Note {
  double beat;   // start, in beats from the loop's start
  double beats;  // length in beats
  double midi;
};

// Midi numbers by name, so the melodies below read as music.
// clang-format off
enum : int { G2 = 43, A2 = 45, C3 = 48, D3 = 50, E3 = 52, F3 = 53, G3 = 55, A3 = 57, B3 = 59,
             C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71,
             C5 = 72, D5 = 74, E5 = 76, Fs5 = 78, G5 = 79, A5 = 81, B5 = 83,
             C6 = 84, D6 = 86, E6 = 88, G6 = 91, A6 = 93, C7 = 96 };
// clang-format on

void Play(Buffer& b, double beatSeconds, const std::vector<Note>& notes, const Voice& v, double amp) {
  for (const auto& n : notes) b.AddNote(n.beat * beatSeconds, n.beats * beatSeconds, MidiToHz(n.midi), v, amp);
}

// "星光": the play screen's loop. A slow waltz (3/4, 90 beats a minute, 8 bars, 16 s) in
// C pentatonic: a soft flute-like line over a warm pad, a quiet bass and a few high twinkles.
Buffer StarlightLoop() {
  const double beat = 60.0 / 90.0;
  Buffer b(24 * beat, true);

  Voice flute;
  flute.wave = Wave::Sine;
  flute.partials = {{2.0, 0.12}, {3.0, 0.03}};
  flute.env = {0.06, 0.9, 0.55, 0.35};
  flute.vibratoDepth = 0.08;
  flute.vibratoRate = 4.5;
  // clang-format off
  Play(b, beat,
       {{0, 2, E5},  {2, 1, G5},  {3, 2, A5},  {5, 1, G5},  {6, 1, C6},  {7, 1, A5},  {8, 1, G5},
        {9, 3, D5},  {12, 1, E5}, {13, 1, G5}, {14, 1, A5}, {15, 2, C6}, {17, 1, A5}, {18, 1, G5},
        {19, 1, E5}, {20, 1, D5}, {21, 2, C5}, {23, 1, D5}},
       flute, 0.30);
  // clang-format on

  Voice pad;
  pad.wave = Wave::Triangle;
  pad.env = {0.45, 2.0, 0.6, 0.8};
  const double chords[8][3] = {{C4, E4, G4}, {A3, C4, E4}, {F3, A3, C4}, {G3, B3, D4},
                               {C4, E4, G4}, {A3, C4, E4}, {F3, A3, C4}, {G3, B3, D4}};
  for (int bar = 0; bar < 8; ++bar)
    for (double m : chords[bar]) b.AddNote(bar * 3 * beat, 3 * beat - 0.2, MidiToHz(m), pad, 0.07);

  Voice bass;
  bass.wave = Wave::Sine;
  bass.partials = {{2.0, 0.2}};
  bass.env = {0.02, 0.8, 0.3, 0.3};
  const double roots[8] = {C3, A2, F3 - 12, G2, C3, A2, F3 - 12, G2};
  for (int bar = 0; bar < 8; ++bar) b.AddNote(bar * 3 * beat, 2 * beat, MidiToHz(roots[bar]), bass, 0.22);

  Voice twinkle;
  twinkle.wave = Wave::Sine;
  twinkle.partials = {{2.76, 0.15}};
  twinkle.env = {0.004, 0.35, 0.0, 0.4};
  Play(b, beat, {{2.5, 0.5, G6}, {8.5, 0.5, E6}, {11, 0.5, A6}, {14.5, 0.5, C7}, {20.5, 0.5, G6}, {23, 0.5, E6}},
       twinkle, 0.08);

  b.NormalizeLoudness(0.12, 0.7);
  return b;
}

// "闪耀舞台": the main menu's loop. Bright and bouncy (4/4, 120 beats a minute, 8 bars, 16 s) in
// G pentatonic: a triangle lead, plucked eighth-note arpeggios, bass and a soft thump.
Buffer ShiningStageLoop() {
  const double beat = 0.5;
  Buffer b(32 * beat, true);

  Voice lead;
  lead.wave = Wave::Triangle;
  lead.partials = {{1.0, 0.35}};
  lead.env = {0.015, 0.35, 0.45, 0.18};
  lead.vibratoDepth = 0.06;
  lead.vibratoRate = 5.5;
  // clang-format off
  Play(b, beat,
       {// G
        {0, .5, B4}, {.5, .5, D5}, {1, 1, G5}, {2, .5, E5}, {2.5, .5, D5}, {3, 1, B4},
        // Em
        {4, 1.5, E5}, {5.5, .5, D5}, {6, 1, B4}, {7, 1, G4},
        // C
        {8, .5, A4}, {8.5, .5, B4}, {9, .5, D5}, {9.5, .5, E5}, {10, 1, G5}, {11, 1, E5},
        // D
        {12, 2, D5}, {14, 1, A4}, {15, 1, B4},
        // G
        {16, .5, G5}, {16.5, .5, A5}, {17, 1, B5}, {18, .5, A5}, {18.5, .5, G5}, {19, 1, E5},
        // Em
        {20, 1, G5}, {21, .5, E5}, {21.5, .5, D5}, {22, 2, E5},
        // C
        {24, .5, E5}, {24.5, .5, G5}, {25, 1, A5}, {26, .5, G5}, {26.5, .5, E5}, {27, 1, D5},
        // D
        {28, 1, A4}, {29, 1, B4}, {30, 1.5, D5}},
       lead, 0.26);
  // clang-format on

  Voice pluck;
  pluck.wave = Wave::Sine;
  pluck.partials = {{2.0, 0.25}, {3.0, 0.08}};
  pluck.env = {0.005, 0.12, 0.0, 0.12};
  const double chords[8][3] = {{G3, B3, D4}, {E3, G3, B3}, {C4, E4, G4}, {D4, Fs5 - 12, A4},
                               {G3, B3, D4}, {E3, G3, B3}, {C4, E4, G4}, {D4, Fs5 - 12, A4}};
  for (int bar = 0; bar < 8; ++bar)
    for (int step = 0; step < 8; ++step) {
      const int order[8] = {0, 1, 2, 1, 0, 1, 2, 1};
      double m = chords[bar][order[step]] + (step >= 4 ? 12 : 0);
      b.AddNote((bar * 4 + step * 0.5) * beat, 0.4 * beat, MidiToHz(m), pluck, 0.09);
    }

  Voice bass;
  bass.wave = Wave::Triangle;
  bass.env = {0.01, 0.25, 0.5, 0.1};
  const double roots[8] = {G2, E3 - 12, C3, D3, G2, E3 - 12, C3, D3};
  for (int bar = 0; bar < 8; ++bar)
    for (int half = 0; half < 2; ++half)
      b.AddNote((bar * 4 + half * 2) * beat, 1.5 * beat, MidiToHz(roots[bar] + (half ? 7 : 0)), bass, 0.2);

  Voice thump;
  thump.wave = Wave::Sine;
  thump.env = {0.002, 0.06, 0.0, 0.05};
  thump.glideTo = 50.0;
  thump.glideTime = 0.03;
  for (int q = 0; q < 32; q += 2) b.AddNote(q * beat, 0.1, 130.0, thump, 0.25);

  b.NormalizeLoudness(0.12, 0.7);
  return b;
}

// "完成": a text was completed. A rising three-note bell, about a second long.
Buffer CompletedChime() {
  Buffer b(1.2, false);
  Voice bell;
  bell.wave = Wave::Sine;
  bell.partials = {{2.0, 0.25}, {2.76, 0.12}, {5.4, 0.04}};
  bell.env = {0.004, 0.35, 0.0, 0.5};
  b.AddNote(0.00, 0.25, MidiToHz(G5), bell, 0.5);
  b.AddNote(0.08, 0.25, MidiToHz(C6), bell, 0.5);
  b.AddNote(0.16, 0.45, MidiToHz(E6), bell, 0.55);
  b.FadeEdges(0.003);
  b.Normalize(0.5);
  return b;
}

// "鼠标点击": a cat typed. Very short and soft, since it can sound several times a second.
Buffer CatClick() {
  Buffer b(0.04, false);
  Voice click;
  click.wave = Wave::Sine;
  click.partials = {{0.5, 0.5}};
  click.env = {0.001, 0.005, 0.0, 0.01};
  b.AddNote(0.0, 0.012, 1500.0, click, 0.5);
  b.FadeEdges(0.001);
  b.Normalize(0.3);
  return b;
}

// A button's pointer-enter sound: a soft, high tick.
Buffer ButtonEnterTick() {
  Buffer b(0.05, false);
  Voice tick;
  tick.wave = Wave::Sine;
  tick.env = {0.001, 0.006, 0.0, 0.012};
  b.AddNote(0.0, 0.015, 2200.0, tick, 0.5);
  b.FadeEdges(0.001);
  b.Normalize(0.22);
  return b;
}

// A button's press sound: a soft pop that drops in pitch.
Buffer ButtonDownPop() {
  Buffer b(0.12, false);
  Voice pop;
  pop.wave = Wave::Sine;
  pop.partials = {{2.0, 0.1}};
  pop.env = {0.002, 0.03, 0.0, 0.04};
  pop.glideTo = 230.0;
  pop.glideTime = 0.025;
  b.AddNote(0.0, 0.05, 560.0, pop, 0.5);
  b.FadeEdges(0.002);
  b.Normalize(0.45);
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(out, ec);

  struct Output {
    const char* file;
    Buffer (*make)();
  };
  const Output outputs[] = {
      {"xing_guang.wav", StarlightLoop},  {"shan_yao_wu_tai.wav", ShiningStageLoop}, {"wan_cheng.wav", CompletedChime},
      {"shu_biao_dian_ji.wav", CatClick}, {"button_enter.wav", ButtonEnterTick},     {"button_down.wav", ButtonDownPop},
  };
  for (const auto& o : outputs) {
    const Buffer buffer = o.make();
    const auto path = (out / o.file).string();
    if (!buffer.WriteWav(path)) {
      std::fprintf(stderr, "synth: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
