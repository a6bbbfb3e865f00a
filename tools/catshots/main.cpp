// Renders the three cats side by side in each of their looks, at two moments of each, to PNG
// files, so the cat art and its animator can be checked without running the game. The cats are
// the "Cat" template the rows show (canvas skeleton, animator, driver), driven through the
// animator parameters the rows set:
//   thimbleworth_catshots OUTDIR [SCALE]
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "Assets/Script/SpineAnimationController.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/Template.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/HeadlessRunner.h"
#include "Engine/Platform/SoftwareScreen.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/SdlRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SkeletonGraphic.h"

namespace {
using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kColumn = 240, kHeight = 260;
const char* kCats[] = {"阿橘", "奶糖", "煤球"};

struct Look {
  const char* name;
  // Sets the animator parameters before each frame, `t` seconds into the look.
  std::function<void(Animator&, float t)> drive;
  float moments[2];  // seconds into the look
};

const Look kLooks[] = {
    {"idle", [](Animator& a, float) { a.SetFloat("random", 0.0f); }, {0.6f, 1.95f}},
    // A high "random" lets the idle give way to looking around at its end.
    {"idle_look", [](Animator& a, float) { a.SetFloat("random", 1.0f); }, {3.2f, 4.7f}},
    // Typing as fast as a row lets it: a tap every 0.15 s.
    {"typing",
     [](Animator& a, float t) {
       if (static_cast<int>(t / kFrame) % 9 == 0) a.SetTrigger("type");
     },
     {1.03f, 1.1f}},
    {"tired", [](Animator& a, float) { a.SetInteger("state", 1); }, {1.0f, 2.0f}},
};

bool Shoot(const Look& look, float scale, const std::filesystem::path& out) {
  World world;
  SoftwareScreen screen(world, static_cast<int>(3 * kColumn * scale), static_cast<int>(kHeight * scale));
  if (!screen.valid()) return false;
  auto templ = AssetCatalogue::LoadAsset<Template>("Cat");
  if (!templ) {
    std::cerr << "no \"Cat\" template\n";
    return false;
  }
  GameObject* canvas = GameObject::Create("Canvas", ClassOf<RectTransform>(), &world.activeScene());
  canvas->AddComponent<Canvas>();
  std::vector<Animator*> animators;
  for (int i = 0; i < 3; ++i) {
    GameObject* cat = GameObject::Instantiate(templ->root(), canvas->transform(), false);
    auto* rt = dynamic_cast<RectTransform*>(cat->transform());
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->anchoredPosition = {kColumn * (i + 0.5f) * scale, 30 * scale};
    cat->GetComponent<SkeletonGraphic>()->scale = scale;
    cat->GetComponent<SpineAnimationController>()->SetSkin(kCats[i]);
    animators.push_back(cat->GetComponent<Animator>());
  }
  HeadlessRunner runner(world);
  bool ok = true;
  float t = 0;
  for (int m = 0; m < 2; ++m) {
    while (t + kFrame < look.moments[m]) {
      for (Animator* a : animators) look.drive(*a, t);
      runner.RunFrame(kFrame);
      t += kFrame;
    }
    const std::string file = (out / (std::string("cats_") + look.name + "_" + std::to_string(m + 1) + ".png")).string();
    bool saved = false;
    world.Service<Display>().CaptureNextFrame(
        [&](Renderer& renderer) { saved = dynamic_cast<SdlRenderer&>(renderer).SaveScreenshot(file); });
    for (Animator* a : animators) look.drive(*a, t);
    runner.RunFrame(kFrame);
    t += kFrame;
    if (saved) std::cout << file << "\n";
    ok = ok && saved;
  }
  return ok;
}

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
  int failures = 0;
  for (const Look& look : kLooks)
    if (!Shoot(look, scale, out)) ++failures;
  return failures == 0 ? 0 : 1;
}
