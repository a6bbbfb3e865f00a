// Rendering: one frame of 1,000 short labels (Latin and Chinese, 2-8 characters) and 200
// sprites through the real SDL renderer, drawing in software into a 1280×720 surface (no
// display needed). Counters: batches and quads per frame, and the glyph atlas' hit rate over
// the measured frames (after warm-up).
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Engine/Core/World.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/GlyphAtlas.h"
#include "Engine/Render/HeadlessRenderer.h"
#include "Engine/Render/SdlRenderer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteCache.h"
#include "Engine/Render/TextLayout.h"

namespace {

using namespace engine;

constexpr int kLabels = 1000;
constexpr int kSprites = 200;
constexpr int kWidth = 1280, kHeight = 720;

const char* const kGlyphs[] = {
    "A",  "B",  "C",  "K",  "M",  "Q",  "W",  "Z",  "a",  "e",  "o",  "s",  "0",  "1",  "5",  "9",  "☆",  "猫",
    "精", "神", "平", "静", "疲", "惫", "饥", "饿", "书", "籍", "模", "板", "库", "存", "升", "级", "道", "具",
};

std::string RandomLabel(std::mt19937& rng) {
  std::uniform_int_distribution<int> length(2, 8), pick(0, int(std::size(kGlyphs)) - 1), coloured(0, 3);
  std::string text;
  int n = length(rng);
  bool colour = coloured(rng) == 0;  // a quarter carry a colour tag, as the cat rows do
  if (colour) text += "<color=#FF8000FF>";
  for (int i = 0; i < n; ++i) text += kGlyphs[pick(rng)];
  if (colour) text += "</color>";
  return text;
}

std::string SpriteSvg(int variant) {
  static const char* const kFills[] = {"#f4a340", "#7a7a7a", "#2b2b2b", "#e8d9c0"};
  return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">") +
         "<circle cx=\"32\" cy=\"36\" r=\"22\" fill=\"" + kFills[variant % 4] + "\"/>" +
         "<polygon points=\"12,24 18,2 30,16\" fill=\"" + kFills[variant % 4] + "\"/>" +
         "<polygon points=\"52,24 46,2 34,16\" fill=\"" + kFills[variant % 4] + "\"/>" +
         "<circle cx=\"24\" cy=\"34\" r=\"3\" fill=\"#000\"/><circle cx=\"40\" cy=\"34\" r=\"3\" fill=\"#000\"/>" +
         "</svg>";
}

struct Scene {
  struct Label {
    TextLayout layout;
    Affine2D transform;
  };
  struct Placed {
    int sprite;
    Affine2D transform;
    Rect rect;
  };

  explicit Scene(Renderer& renderer) : renderer(renderer) {
    std::mt19937 rng(1234);
    for (int i = 0; i < 4; ++i) sprites.push_back(Sprite::FromSvg("cat" + std::to_string(i), SpriteSvg(i)));
    std::uniform_real_distribution<float> x(0, kWidth - 100), y(0, kHeight - 40), angle(-0.5f, 0.5f);
    std::uniform_int_distribution<int> size(40, 96);
    labels.resize(kLabels);
    for (auto& label : labels) label.transform = Affine2D::Translation(std::round(x(rng)), std::round(y(rng)));
    for (int i = 0; i < kSprites; ++i) {
      float s = float(size(rng));
      // One in ten turns (the rotating clock image, tweens); the rest sit straight.
      float a = angle(rng);
      float turn = i % 10 == 0 ? a : 0.0f;
      placed.push_back({i % 4, Affine2D::TRS({x(rng), y(rng)}, turn, {1, 1}, {s / 2, s / 2}), {0, 0, s, s}});
    }
    // Texts to cycle through when labels change every frame.
    for (int i = 0; i < 4 * kLabels; ++i) texts.push_back(RandomLabel(rng));
    params.fontSize = 24;
    params.width = 200;
    params.height = 32;
    params.wrap = true;
  }

  void Frame(int textOffset) {
    GlyphAtlas& atlas = renderer.glyphs();
    renderer.BeginFrame();
    renderer.Clear(Color(0.95f, 0.93f, 0.88f, 1));
    for (int i = 0; i < kLabels; ++i) {
      labels[i].layout.Update(atlas, texts[(i + textOffset) % texts.size()], params);
      renderer.DrawText(labels[i].layout, labels[i].transform);
      // Rows mix pictures and labels, so the batches break as they would on screen.
      if (i % 5 == 0) {
        const Placed& p = placed[i / 5];
        renderer.DrawSprite(*sprites[p.sprite], p.transform, p.rect, Color::White());
      }
    }
    renderer.Present();
  }

  Renderer& renderer;
  std::vector<std::shared_ptr<Sprite>> sprites;
  std::vector<Label> labels;
  std::vector<Placed> placed;
  std::vector<std::string> texts;
  TextParams params;
};

struct SoftwareTarget {
  SoftwareTarget() {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SdlRenderer::ForSurface(surface);
  }
  ~SoftwareTarget() {
    renderer.reset();
    SDL_FreeSurface(surface);
  }
  SDL_Surface* surface;
  std::unique_ptr<SdlRenderer> renderer;
};

void Report(benchmark::State& state, Renderer& renderer, uint64_t frames, uint64_t warmupMisses) {
  GlyphAtlas& atlas = renderer.glyphs();
  state.counters["warmup_misses"] = double(warmupMisses);
  state.counters["atlas_glyphs"] = double(atlas.glyphCount());
  const uint64_t lookups = atlas.hits() + atlas.misses();
  state.counters["batches"] = double(renderer.frameStats().batches);
  state.counters["quads"] = double(renderer.frameStats().quads);
  state.counters["atlas_lookups_per_frame"] = frames ? double(lookups) / double(frames) : 0;
  state.counters["atlas_hit_rate"] = lookups ? double(atlas.hits()) / double(lookups) : 1.0;
  state.counters["atlas_pages"] = double(atlas.pageCount());
  state.counters["sprite_rasterisations"] = double(renderer.sprites().rasterisations());
}

// Labels whose text stays the same: layouts are reused, only drawing costs.
void BM_Frame_SteadyLabels(benchmark::State& state) {
  World world;  // whose font the labels use
  SoftwareTarget target;
  if (!target.renderer || !Font::Default()->valid()) {
    state.SkipWithError("no software renderer or no font");
    return;
  }
  Scene scene(*target.renderer);
  for (int i = 0; i < 3; ++i) scene.Frame(0);
  const uint64_t warmupMisses = target.renderer->glyphs().misses();
  target.renderer->glyphs().ResetCounters();
  uint64_t frames = 0;
  for (auto _ : state) {
    scene.Frame(0);
    ++frames;
  }
  Report(state, *target.renderer, frames, warmupMisses);
}
BENCHMARK(BM_Frame_SteadyLabels)->Unit(benchmark::kMillisecond);

// Every label gets a new text every frame: each is laid out again, all glyphs from the atlas.
void BM_Frame_ChangingLabels(benchmark::State& state) {
  World world;  // whose font the labels use
  SoftwareTarget target;
  if (!target.renderer || !Font::Default()->valid()) {
    state.SkipWithError("no software renderer or no font");
    return;
  }
  Scene scene(*target.renderer);
  for (int i = 0; i < 4; ++i) scene.Frame(i * kLabels);  // warm-up: every text once
  const uint64_t warmupMisses = target.renderer->glyphs().misses();
  target.renderer->glyphs().ResetCounters();
  uint64_t frames = 0;
  int offset = 1;
  for (auto _ : state) {
    scene.Frame(offset++ * 7);
    ++frames;
  }
  Report(state, *target.renderer, frames, warmupMisses);
}
BENCHMARK(BM_Frame_ChangingLabels)->Unit(benchmark::kMillisecond);

// The same frame on the headless backend: the engine's own cost without SDL's pixel work.
void BM_Frame_ChangingLabels_Headless(benchmark::State& state) {
  World world;  // whose font the labels use
  HeadlessRenderer renderer({kWidth, kHeight});
  if (!Font::Default()->valid()) {
    state.SkipWithError("no font");
    return;
  }
  Scene scene(renderer);
  for (int i = 0; i < 4; ++i) scene.Frame(i * kLabels);
  const uint64_t warmupMisses = renderer.glyphs().misses();
  renderer.glyphs().ResetCounters();
  uint64_t frames = 0;
  int offset = 1;
  for (auto _ : state) {
    scene.Frame(offset++ * 7);
    ++frames;
  }
  Report(state, renderer, frames, warmupMisses);
}
BENCHMARK(BM_Frame_ChangingLabels_Headless)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
