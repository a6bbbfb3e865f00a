// 100 animated cats on one canvas, each the game's "Cat" template (canvas skeleton, animator,
// driver) with its own skin, fed as the cat rows feed them: "random" every frame, a paw tap at
// most every 0.15 s, a fifth of them tired. One iteration is one frame of 1/60 s: animators,
// drivers, skeletons and drawing into the headless renderer. items_per_second counts cats.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/Template.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/HeadlessRunner.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/HeadlessRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Script/SpineAnimationController.h"

namespace {
using namespace engine;

constexpr int kCats = 100;

void BM_HundredCatsFrame(benchmark::State& state) {
  Log::SetEchoToStderr(false);
  {
    World world;
    Random::Seed(7);
    auto r = std::make_unique<HeadlessRenderer>(glm::ivec2(1280, 720));
    HeadlessRenderer* renderer = r.get();
    world.Service<Display>().SetRenderer(std::move(r));
    auto templ = AssetCatalogue::LoadAsset<Template>("Cat");
    if (!templ) {
      state.SkipWithError("no \"Cat\" template");
      return;
    }
    GameObject* canvas = GameObject::Create("Canvas", ClassOf<RectTransform>(), &world.activeScene());
    canvas->AddComponent<Canvas>();
    const char* skins[] = {"阿橘", "奶糖", "煤球"};
    std::vector<SpineAnimationController*> cats;
    for (int i = 0; i < kCats; ++i) {
      GameObject* cat = GameObject::Instantiate(templ->root(), canvas->transform());
      auto* rt = dynamic_cast<RectTransform*>(cat->transform());
      rt->anchorMin = rt->anchorMax = {0, 0};
      rt->anchoredPosition = {64.0f + 128.0f * (i % 10), 8.0f + 70.0f * (i / 10)};
      rt->localScale = {0.5f, 0.5f, 1.0f};
      auto* driver = cat->GetComponent<SpineAnimationController>();
      driver->SetSkin(skins[i % 3]);
      cats.push_back(driver);
    }
    HeadlessRunner runner(world);
    std::vector<float> tapCooldown(kCats, 0.0f);
    int frame = 0;
    auto step = [&] {
      const float dt = HeadlessRunner::kReferenceFrameTime;
      for (int i = 0; i < kCats; ++i) {
        Animator* a = cats[i]->animator.get();
        a->SetFloat("random", Random::value());
        // A fifth of the cats are tired for two seconds out of every ten.
        a->SetInteger("state", i % 5 == 0 && (frame / 120) % 5 == 1 ? 1 : 0);
        tapCooldown[i] -= dt;
        if (tapCooldown[i] <= 0.0f && (frame + i) % 3 != 0) {
          a->SetTrigger("type");
          tapCooldown[i] = 0.15f;
        }
      }
      runner.RunFrame(dt);
      ++frame;
    };
    for (int i = 0; i < 240; ++i) step();  // warm: sprites, track storage, every look entered
    uint64_t quads = 0;
    for (auto _ : state) {
      step();
      quads += renderer->frameStats().quads;
    }
    state.SetItemsProcessed(state.iterations() * kCats);
    state.counters["quads"] = static_cast<double>(quads) / static_cast<double>(state.iterations());
  }
  Log::SetEchoToStderr(true);
}
BENCHMARK(BM_HundredCatsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
