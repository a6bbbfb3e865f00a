// Renders the three cats side by side in each of their looks, at two moments of each, to PNG
// files, so the cat art can be checked without running the game:
//   thimbleworth_catshots OUTDIR [SCALE]
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Display.h"
#include "Engine/Platform/SoftwareScreen.h"
#include "Engine/Render/SdlRenderer.h"
#include "Engine/Skeleton/AnimationState.h"
#include "Engine/Skeleton/SkeletonData.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SkeletonGraphic.h"

namespace {
using namespace engine;

struct Track {
  int index;
  const char* animation;
};
struct Look {
  const char* name;
  std::vector<Track> tracks;
  float moments[2];  // seconds into the look
};

const char* kCats[] = {"阿橘", "奶糖", "煤球"};
const Look kLooks[] = {
    {"idle", {{0, "idle"}}, {0.6f, 1.95f}},
    {"idle_look", {{0, "idle_look"}}, {0.9f, 2.4f}},
    {"typing", {{0, "idle"}, {1, "type"}}, {0.07f, 0.22f}},
    {"tired", {{0, "tired"}}, {1.0f, 2.0f}},
};
constexpr int kColumn = 240, kHeight = 260;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: thimbleworth_catshots OUTDIR [SCALE]\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const float scale = argc == 3 ? std::stof(argv[2]) : 1.0f;
  if (!(scale > 0.1f && scale <= 8.0f)) {
    std::cerr << "SCALE is a number from 0.1 to 8\n";
    return 2;
  }
  std::filesystem::create_directories(out);

  World world;
  SoftwareScreen screen(world, int(3 * kColumn * scale), int(kHeight * scale));
  if (!screen.valid()) return 1;
  auto data = AssetCatalogue::LoadAsset<SkeletonData>("Art/Cat/Cat.skeleton");
  if (!data) {
    std::cerr << "no skeleton Art/Cat/Cat.skeleton\n";
    return 1;
  }

  GameObject* canvas = GameObject::Create("Canvas", ClassOf<RectTransform>(), &world.activeScene());
  canvas->AddComponent<Canvas>();
  std::vector<SkeletonGraphic*> cats;
  for (int i = 0; i < 3; ++i) {
    GameObject* go = GameObject::Create(kCats[i], ClassOf<RectTransform>(), &world.activeScene());
    go->transform()->SetParent(canvas->transform(), false);
    auto* rt = dynamic_cast<RectTransform*>(go->transform());
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0.5f, 0};
    rt->sizeDelta = {200, 200};
    rt->anchoredPosition = {kColumn * (i + 0.5f) * scale, 30 * scale};
    auto* cat = go->AddComponent<SkeletonGraphic>();
    cat->scale = scale;
    cat->skeletonDataAsset = data;
    cat->initialSkinName = kCats[i];
    cats.push_back(cat);
  }

  int failures = 0;
  for (const Look& look : kLooks) {
    for (int m = 0; m < 2; ++m) {
      for (SkeletonGraphic* cat : cats) {
        AnimationState* state = cat->animationState();
        state->ClearTracks();
        for (const Track& t : look.tracks) state->SetAnimation(t.index, t.animation, true)->trackTime = look.moments[m];
      }
      const std::string file =
          (out / (std::string("cats_") + look.name + "_" + std::to_string(m + 1) + ".png")).string();
      bool saved = false;
      world.Service<Display>().CaptureNextFrame(
          [&](Renderer& renderer) { saved = dynamic_cast<SdlRenderer&>(renderer).SaveScreenshot(file); });
      world.Step(0);
      if (saved)
        std::cout << file << "\n";
      else
        ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
