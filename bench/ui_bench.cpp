// Canvas UI: one frame of a play-screen-sized tree (27 keyboard keys with labels, 5 cat rows, a
// shop list of 30 rows in a scroll view, 40 floating texts of which half are faded out) on a
// scaled canvas, with the pointer sliding across the keys: layout pass, pointer events and
// drawing into the headless renderer. Counters: quads and batches per frame, and heap
// allocations per frame after warm-up (this file counts operator new for the whole binary).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "AllocationCount.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputState.h"
#include "Engine/Platform/HeadlessRunner.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/HeadlessRenderer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/VerticalLayoutGroup.h"

namespace {
// Counts calls to the replaced operator new from every thread, hence the atomic. It is only ever
// added to, so a reader takes a snapshot and subtracts it later. Its constant initialisation means
// it already holds 0 when static initialisers in other files allocate.
std::atomic<uint64_t> gAllocations{0};
}  // namespace

// Kept outside the unnamed namespace so the other benchmarks of this binary can link to it. It
// gives the running total since the process began: take the difference of two calls, not one
// value.
uint64_t AllocationCount() {
  return gAllocations.load();
}

// Replaces the global operator new for the whole program. The library's default new[] and nothrow
// forms call it too, so they are counted; direct malloc calls and over-aligned new are not.
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would be taken for exhausted memory and thrown as bad_alloc,
  // so an empty request asks for one byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// The memory came from malloc, so it must go back through free. Frees are not counted: the figure
// is allocations made, not memory held.
void operator delete(void* p) noexcept {
  std::free(p);
}
// The compiler may choose the sized form, so it has to match the same malloc.
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop

namespace {
using namespace engine;

// Creates the object with a RectTransform as its transform, which is what makes the cast below
// hold. A null parent leaves it a root, and the defaults centre it on its parent.
GameObject* Rect(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec2 at = {0, 0},
                 glm::vec2 anchorMin = {0.5f, 0.5f}, glm::vec2 anchorMax = {0.5f, 0.5f},
                 glm::vec2 pivot = {0.5f, 0.5f}) {
  GameObject* go = GameObject::Create(name, ClassOf<RectTransform>(), nullptr);
  if (parent) go->transform()->SetParent(parent->transform(), false);
  auto* rt = dynamic_cast<RectTransform*>(go->transform());
  rt->sizeDelta = size;
  rt->anchoredPosition = at;
  rt->anchorMin = anchorMin;
  rt->anchorMax = anchorMax;
  rt->pivot = pivot;
  return go;
}

// Returns the label so a caller can go on to set it up, as the keys do with their alignment.
TextLabel* Label(GameObject* parent, const char* text, glm::vec2 size, glm::vec2 at = {0, 0}) {
  auto* label = Rect("Label", parent, size, at)->AddComponent<TextLabel>();
  label->SetText(text);
  label->fontSize = 28;
  return label;
}

void BuildPlayScreen() {
  GameObject* canvas = Rect("Canvas", nullptr, {0, 0});
  auto* scaler = canvas->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1920, 1080};
  // At 1280x720 against 1920x1080 both axes give the same ratio, 2/3.
  scaler->matchWidthOrHeight = 1;
  canvas->AddComponent<Canvas>();

  GameObject* keyboard = Rect("Keyboard", canvas, {1100, 260}, {0, 20}, {0.5f, 0}, {0.5f, 0}, {0.5f, 0});
  auto* grid = keyboard->AddComponent<GridLayoutGroup>();
  grid->cellSize = {100, 80};
  grid->spacing = {10, 10};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  // 27 keys in 10 columns make rows of 10, 10 and 7: 3 x 80 + 2 x 10 = 260, the keyboard's height.
  grid->constraintCount = 10;
  const char* keys[] = {"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "A", "S", "D", "F",
                        "G", "H", "J", "K", "L", "Z", "X", "C", "V", "B", "N", "M", "☆"};
  for (const char* k : keys) {
    GameObject* key = Rect(k, keyboard, {100, 80});
    key->AddComponent<Image>()->color = Color(0.9f, 0.9f, 0.9f, 1);
    key->AddComponent<Button>();
    Label(key, k, {100, 80})->horizontalAlignment = HAlign::Center;
  }

  GameObject* rows = Rect("CatRows", canvas, {500, 600}, {20, -20}, {0, 1}, {0, 1}, {0, 1});
  rows->AddComponent<VerticalLayoutGroup>()->spacing = 8;
  for (int i = 0; i < 5; ++i) {
    GameObject* row = Rect("Row", rows, {500, 110});
    row->AddComponent<Image>()->color = Color(1, 1, 1, 0.8f);
    Label(row, "橘猫 <color=#2E7D32FF>精神</color> 80/100", {300, 40}, {40, 20});
    Label(row, "饥饿 60/100", {300, 40}, {40, -20});
    Label(row, "12.5 字/秒", {150, 40}, {180, 0});
  }

  GameObject* shop = Rect("Shop", canvas, {700, 800}, {-30, 0}, {1, 0.5f}, {1, 0.5f}, {1, 0.5f});
  shop->AddComponent<Image>();
  GameObject* viewport = Rect("Viewport", shop, {0, 0}, {0, 0}, {0, 0}, {1, 1});
  // Pinned along the viewport's top edge with no height of its own; the fitter below supplies it.
  // Thirty rows of 120 with 29 gaps of 6 come to 3774 units against the shop's 800, so there is
  // plenty to scroll.
  GameObject* content = Rect("Content", viewport, {0, 0}, {0, 0}, {0, 1}, {1, 1}, {0.5f, 1});
  auto* list = content->AddComponent<VerticalLayoutGroup>();
  list->spacing = 6;
  list->childForceExpand = true;
  content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = shop->AddComponent<ScrollRect>();
  scroll->content = dynamic_cast<RectTransform*>(content->transform());
  scroll->viewport = dynamic_cast<RectTransform*>(viewport->transform());
  for (int i = 0; i < 30; ++i) {
    GameObject* row = Rect("Offer", content, {700, 120});
    row->AddComponent<Image>();
    Label(row, "书籍模板", {300, 40}, {-150, 30});
    Label(row, "更长的文本，更多的猫币", {400, 40}, {-100, -20});
    GameObject* buy = Rect("Buy", row, {150, 60}, {250, 0});
    buy->AddComponent<Image>();
    buy->AddComponent<Button>();
    Label(buy, "12.3K", {150, 60});
  }

  GameObject* pool = Rect("FloatTextPool", canvas, {0, 0});
  auto* floating = pool->AddComponent<Canvas>();
  floating->overrideSorting = true;
  floating->sortingLayerName = "UI";
  floating->sortingOrder = 1001;
  for (int i = 0; i < 40; ++i) {
    // Runs from (-400, -200) to (380, -5) in steps of 20 across, so the 80-wide texts overlap
    // their neighbours.
    GameObject* text = Rect("FloatText", pool, {80, 60}, {-400.0f + 20.0f * i, -200.0f + 5.0f * i});
    text->AddComponent<CanvasGroup>()->alpha = i % 2 ? 0.0f : 0.7f;
    Label(text, i % 3 ? "A" : "☆", {80, 60});
  }
}

void BM_UiPlayScreenFrame(benchmark::State& state) {
  Log::SetEchoToStderr(false);
  {
    // This block ends the world before the log's echo is turned back on, so teardown stays quiet
    // as well.
    World world;
    auto r = std::make_unique<HeadlessRenderer>(glm::ivec2(1280, 720));
    // Ownership moves to the display on the next line; this plain pointer remains for reading the
    // frame statistics.
    HeadlessRenderer* renderer = r.get();
    world.Service<Display>().SetRenderer(std::move(r));
    BuildPlayScreen();
    HeadlessRunner runner(world);
    InputState::SimulatePointerMove({300, 650});
    InputState::SimulateMouseButton(MouseButton::Left, true);
    // Shared by the warm-up and the timed loop, so the pointer's path carries on from frame 120
    // instead of starting over.
    int frame = 0;
    auto step = [&] {
      // A held finger sliding to and fro across the key rows.
      const float x = 300.0f + static_cast<float>((frame * 7) % 680);
      // x climbs 7 a frame from 300 and wraps before 980: frame 97 gives 979, frame 98 gives 306.
      // y changes between 650 and 590 every 97 frames.
      InputState::SimulatePointerMove({x, 650.0f - static_cast<float>((frame / 97) % 2) * 60.0f});
      runner.RunFrame();
      ++frame;
    };
    // 120 frames take in one whole sweep in x and the first change of y at frame 97, so both
    // heights have been visited before counting starts.
    for (int i = 0; i < 120; ++i) step();  // warm: glyphs, layouts, capacities
    // Taken after the warm-up, so building the tree and the first frames stay out of the count.
    const uint64_t before = gAllocations.load();
    uint64_t quads = 0, batches = 0;
    for (auto _ : state) {
      step();
      quads += renderer->frameStats().quads;
      batches += renderer->frameStats().batches;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["quads"] = static_cast<double>(quads) / frames;
    state.counters["batches"] = static_cast<double>(batches) / frames;
    state.counters["allocs/frame"] = static_cast<double>(gAllocations.load() - before) / frames;
    // Pairs with the press made before the warm-up; the button is held through all the frames
    // between.
    InputState::SimulateMouseButton(MouseButton::Left, false);
  }
  Log::SetEchoToStderr(true);
}
BENCHMARK(BM_UiPlayScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
