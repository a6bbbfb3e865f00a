// Skeletons: one frame of 100 cats on one canvas, each advancing its animation state (two
// tracks, the paw tap set again every 0.15 s so mixes run all the time), posing its bones and
// drawing its parts into the headless renderer. Counters: quads per frame and heap allocations
// per frame after warm-up.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/HeadlessRunner.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/HeadlessRenderer.h"
#include "Engine/Skeleton/AnimationState.h"
#include "Engine/Skeleton/SkeletonData.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SkeletonGraphic.h"

namespace {
using namespace engine;

void BM_HundredCanvasCats(benchmark::State& state) {
  Log::SetEchoToStderr(false);
  World world;
  auto owned = std::make_unique<HeadlessRenderer>(glm::ivec2(1280, 720));
  HeadlessRenderer* renderer = owned.get();
  world.Service<Display>().SetRenderer(std::move(owned));
  auto data = AssetCatalogue::LoadAsset<SkeletonData>("Art/Cat/Cat.skeleton");
  if (!data) {
    state.SkipWithError("no cat skeleton");
    return;
  }
  GameObject* canvas = GameObject::Create("Canvas", ClassOf<RectTransform>(), nullptr);
  canvas->AddComponent<Canvas>();
  const char* skins[] = {"阿橘", "奶糖", "煤球"};
  const char* looks[] = {"idle", "idle_look", "tired"};
  std::vector<SkeletonGraphic*> cats;
  for (int i = 0; i < 100; ++i) {
    GameObject* go = GameObject::Create("Cat", ClassOf<RectTransform>(), nullptr);
    go->transform()->SetParent(canvas->transform(), false);
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->sizeDelta = {120, 120};
    rt->anchoredPosition = {64.0f + (i % 10) * 120.0f, 40.0f + (i / 10) * 68.0f};
    auto* cat = go->AddComponent<SkeletonGraphic>();
    cat->skeletonDataAsset = data;
    cat->initialSkinName = skins[i % 3];
    cat->scale = 0.6f;
    cat->animationState()->SetAnimation(0, looks[i % 3], true);
    cats.push_back(cat);
  }
  HeadlessRunner runner(world);
  int frame = 0;
  auto step = [&] {
    if (frame++ % 9 == 0)
      for (SkeletonGraphic* cat : cats) cat->animationState()->SetAnimation(1, "type", false);
    runner.RunFrame();
  };
  for (int i = 0; i < 120; ++i) step();  // warm: rasters made, entries recycled
  const uint64_t before = AllocationCount();
  int64_t frames = 0;
  uint64_t quads = 0;
  for (auto _ : state) {
    step();
    ++frames;
    quads += renderer->frameStats().quads;
  }
  state.counters["quads/frame"] = static_cast<double>(quads) / static_cast<double>(frames);
  state.counters["allocs/frame"] = static_cast<double>(AllocationCount() - before) / static_cast<double>(frames);
  Log::SetEchoToStderr(true);
}
BENCHMARK(BM_HundredCanvasCats)->Unit(benchmark::kMicrosecond);

}  // namespace
