/*
 * Draws skeletons through a headless renderer and checks the emitted quads: their order, place,
 * alpha and pose. SetUp registers a small sprite, a two-part skeleton and a template, then hands
 * the renderer to the display. A test builds objects, runs Frames so that they animate and draw,
 * and reads the last batch back through Quads or Reds. The red value of a quad serves as its
 * identity, so pictures and skeleton parts need distinct reds.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/Resources.h"
#include "Engine/Content/Template.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/HeadlessRenderer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Skeleton/AnimationState.h"
#include "Engine/Skeleton/SkeletonAnimation.h"
#include "Engine/Skeleton/SkeletonData.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/SkeletonGraphic.h"
#include "UiTestKit.h"

namespace {
using namespace engine;
using ui_test::UiTest;

// The sprite is 20 by 10, so a part reaches 10 to each side and 5 up and down from its centre; the
// expected edges below build on these halves.
const char* kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="10"/></svg>)";

// Two parts of one sprite, told apart by their tints' red; "wave" moves the front one up.
const char* kPair = R"({
  "bones": [{"name": "root"}, {"name": "top", "parent": "root"}],
  "slots": [{"name": "back", "bone": "root", "shows": "p", "tint": "#200000FF"},
            {"name": "front", "bone": "top", "shows": "p", "tint": "#300000FF"}],
  "skins": [{"name": "default", "parts": [{"slot": "back", "name": "p", "sprite": "Art/a.svg"},
                                          {"slot": "front", "name": "p", "sprite": "Art/a.svg", "at": [0, 10]}]}],
  "animations": [{"name": "wave", "timelines": [{"bone": "top", "property": "move",
                                                 "keys": [{"t": 0, "v": [0, 0]}, {"t": 1, "v": [0, 10]}]}]}]
})";

// A cat as a template holds it: data by key, skin and first animation by name.
const char* kPairTemplate = R"({"$type": "Template", "root": {
  "name": "Pair", "transform": {"$type": "RectTransform", "sizeDelta": [100, 100]},
  "components": [{"$type": "SkeletonGraphic", "skeletonDataAsset": "Art/Pair.skeleton", "initialSkinName": "",
                  "startingAnimation": "wave", "startingLoop": false, "timeScale": 2, "scale": 0.5,
                  "color": "#FFFFFF80"}]}})";

class SkeletonGraphicTest : public UiTest {
 protected:
  // The content must be registered before the assets are loaded from it.
  void SetUp() override {
    UiTest::SetUp();
    UseContent({{"Art/a.svg", kSvg}, {"Art/Pair.skeleton", kPair}, {"Resources/Pair.json", kPairTemplate}});
    auto r = std::make_unique<HeadlessRenderer>(glm::ivec2(1280, 720));
    // The raw pointer is taken before ownership moves to the display; it stays usable while the
    // display keeps this renderer.
    renderer = r.get();
    world->Service<Display>().SetRenderer(std::move(r));
    data = AssetCatalogue::LoadAsset<SkeletonData>("Art/Pair.skeleton");
    ASSERT_NE(data, nullptr);
    sprite = AssetCatalogue::LoadAsset<Sprite>("Art/a.svg");
  }
  // Anchored to the canvas corner at (0, 0), so at counts from the bottom left. An rgba of
  // 0x100000FF gives red 0x10 and full alpha.
  GameObject* Picture(const std::string& name, GameObject* parent, glm::vec2 at, uint32_t rgba) {
    GameObject* go = Rect(name, parent, {20, 10}, at, {0, 0}, {0, 0});
    auto* image = go->AddComponent<Image>();
    image->sprite = sprite;
    image->color = Color::FromRGBA8(rgba);
    return go;
  }
  SkeletonGraphic* Cat(GameObject* parent, glm::vec2 at) {
    GameObject* go = Rect("Cat", parent, {100, 100}, at, {0, 0}, {0, 0});
    auto* cat = go->AddComponent<SkeletonGraphic>();
    cat->skeletonDataAsset = data;
    return cat;
  }
  struct Quad {
    int red, alpha;
    float left, top, right, bottom;
  };
  // Folds each run of four vertices into one box, with colour taken from the first vertex. It sees
  // the last batch alone, so a test that counts quads needs everything to fit in one batch.
  std::vector<Quad> Quads() const {
    std::vector<Quad> quads;
    const auto& v = renderer->lastBatchVertices();
    // Writing the bound as i + 3 < size avoids the unsigned wrap that size - 3 would give on an
    // empty list.
    for (size_t i = 0; i + 3 < v.size(); i += 4) {
      // The bounds start inside out, so the first vertex replaces all four. Screen y grows
      // downwards, which makes top the smaller value.
      Quad q{v[i].r, v[i].a, 1e9f, 1e9f, -1e9f, -1e9f};
      for (size_t k = i; k < i + 4; ++k) {
        q.left = std::min(q.left, v[k].x), q.right = std::max(q.right, v[k].x);
        q.top = std::min(q.top, v[k].y), q.bottom = std::max(q.bottom, v[k].y);
      }
      quads.push_back(q);
    }
    return quads;
  }
  std::vector<int> Reds() const {
    std::vector<int> reds;
    for (const Quad& q : Quads()) reds.push_back(q.red);
    return reds;
  }
  HeadlessRenderer* renderer = nullptr;
  std::shared_ptr<SkeletonData> data;
  std::shared_ptr<Sprite> sprite;
};

TEST_F(SkeletonGraphicTest, DrawsInCanvasOrderAtItsPivotWithYUp) {
  GameObject* canvas = RootCanvas("Canvas");
  GameObject* behind = Picture("Behind", canvas, {0, 0}, 0x100000FF);
  SkeletonGraphic* cat = Cat(canvas, {100, 50});
  GameObject* inFront = Picture("InFront", canvas, {0, 0}, 0x400000FF);
  Frames(1);
  ASSERT_EQ(renderer->batches().size(), 1u) << "one sprite texture: one batch";
  EXPECT_EQ(Reds(), (std::vector<int>{0x10, 0x20, 0x30, 0x40}));
  // The back part is centred on the rect's pivot, canvas (100, 50): screen (100, 670).
  const std::vector<Quad> q = Quads();
  // Canvas y 50 becomes screen y 720 - 50 = 670. The back part spans 100 ± 10 across and 670 ± 5
  // down, and the front part's top is 670 - 10 - 5 = 655.
  EXPECT_FLOAT_EQ(q[1].left, 90);
  EXPECT_FLOAT_EQ(q[1].right, 110);
  EXPECT_FLOAT_EQ(q[1].top, 665);
  EXPECT_FLOAT_EQ(q[1].bottom, 675);
  EXPECT_FLOAT_EQ(q[2].top, 655) << "10 up in the skeleton is 10 up on the screen";

  // With both pictures hidden the indices shift: the back part is now quad 0 and the front part
  // quad 1.
  behind->SetActive(false);
  inFront->SetActive(false);
  cat->scale = 2;
  Frames(1);
  EXPECT_FLOAT_EQ(Quads()[0].left, 80);
  // At scale 2 the offset and the half height both double: 2 * (10 + 5) = 30.
  EXPECT_FLOAT_EQ(Quads()[1].top, 670 - 30);
}

TEST_F(SkeletonGraphicTest, GroupAlphaAndColourFadeItAndAHiddenOneDrawsNothing) {
  GameObject* canvas = RootCanvas("Canvas");
  // Zero size with anchors from (0, 0) to (1, 1) stretches the window over the whole canvas.
  GameObject* window = Rect("Window", canvas, {0, 0}, {0, 0}, {0, 0}, {1, 1});
  auto* group = window->AddComponent<CanvasGroup>();
  SkeletonGraphic* cat = Cat(window, {100, 50});
  group->alpha = 0.5f;
  Frames(1);
  ASSERT_EQ(Quads().size(), 2u);
  // 0.5 * 255 = 127.5 rounds to 128. With the graphic's own 0.5 multiplied in below, 0.25 * 255 =
  // 63.75 rounds to 64.
  EXPECT_EQ(Quads()[0].alpha, 128);
  cat->color = Color(1, 1, 1, 0.5f);
  Frames(1);
  EXPECT_EQ(Quads()[0].alpha, 64);
  cat->gameObject()->SetActive(false);
  Frames(1);
  EXPECT_EQ(renderer->frameStats().quads, 0u);
}

TEST_F(SkeletonGraphicTest, PlaysInTheAnimationPhaseOnlyWhileEnabled) {
  GameObject* canvas = RootCanvas("Canvas");
  SkeletonGraphic* cat = Cat(canvas, {100, 50});
  cat->timeScale = 0.5f;
  // The state can be used before the first frame, so a caller may start an animation right after
  // adding the component.
  TrackEntry* wave = cat->animationState()->SetAnimation(0, "wave", false);
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(wave->trackTime, 0.25f) << "frame time × the renderer's time scale";
  // The wave moves 10 units in 1 s, so at track time 0.25 the front part is 2.5 higher. A pose one
  // frame old would show 1.25.
  EXPECT_FLOAT_EQ(Quads()[1].top, 655 - 2.5f) << "drawn in the pose of this frame";
  cat->SetEnabled(false);
  Frames(2, 0.25f);
  EXPECT_FLOAT_EQ(wave->trackTime, 0.25f);
  cat->SetEnabled(true);
  Frames(1, 0.25f);
  // The two disabled frames add nothing; the single enabled one adds 0.25 * 0.5 = 0.125 to 0.25.
  EXPECT_FLOAT_EQ(wave->trackTime, 0.375f);
}

TEST_F(SkeletonGraphicTest, ReadsItsFieldsFromATemplateAndEachCopyPlaysItsOwnSkeleton) {
  GameObject* canvas = RootCanvas("Canvas");
  auto templ = Resources::Load<Template>("Pair");
  ASSERT_NE(templ, nullptr);
  GameObject* first = GameObject::Instantiate(templ->root(), canvas->transform(), false);
  GameObject* second = GameObject::Instantiate(templ->root(), canvas->transform(), false);
  auto* a = first->GetComponent<SkeletonGraphic>();
  auto* b = second->GetComponent<SkeletonGraphic>();
  ASSERT_NE(a, nullptr);
  // The template names the asset by key, and it resolves to the same shared object that SetUp
  // loaded.
  EXPECT_EQ(a->skeletonDataAsset, data);
  EXPECT_FLOAT_EQ(a->scale, 0.5f);
  EXPECT_FALSE(a->raycastTarget) << "a picture, not a control";
  // The starting animation is already on track 0 before any frame has run.
  TrackEntry* wave = a->animationState()->GetCurrent(0);
  ASSERT_NE(wave, nullptr);
  EXPECT_FALSE(wave->loop);
  // Copies share the skeleton data but not the skeleton or the track entry; otherwise one copy's
  // playback would move the other.
  EXPECT_NE(a->skeleton(), b->skeleton());
  EXPECT_NE(b->animationState()->GetCurrent(0), wave);
  Frames(1, 0.25f);
  // 0.25 s at the template's time scale of 2 gives 0.5. Shared playback would have advanced twice,
  // to 1.0.
  EXPECT_FLOAT_EQ(wave->trackTime, 0.5f);
  EXPECT_FLOAT_EQ(b->animationState()->GetCurrent(0)->trackTime, 0.5f);
}

TEST_F(SkeletonGraphicTest, WorldSkeletonsDrawBehindTheCanvasesThroughTheMainView) {
  GameObject* canvas = RootCanvas("Canvas");
  GameObject* go = GameObject::Create("Critter", ClassOf<Transform>(), &world->activeScene());
  go->transform()->localPosition = {1, 1, 0};
  go->transform()->localScale = {0.01f, 0.01f, 1};  // skeleton units to world units
  auto* critter = go->AddComponent<SkeletonAnimation>();
  critter->skeletonDataAsset = data;
  // With 100 pixels to a world unit and a scale of 0.01, one skeleton unit is one pixel. World (1,
  // 1) lands on (640 + 100, 360 - 100) = (740, 260).
  critter->pixelsPerUnit = 100;
  GameObject* label = Picture("Label", canvas, {0, 0}, 0x400000FF);
  Frames(1);
  EXPECT_EQ(Reds(), (std::vector<int>{0x20, 0x30, 0x40})) << "the canvas draws last";
  label->SetActive(false);
  Frames(1);
  // World (1, 1) is 100 px right of and above the screen's centre.
  EXPECT_FLOAT_EQ(Quads()[0].left, 740 - 10);
  EXPECT_FLOAT_EQ(Quads()[0].top, 260 - 5);
  EXPECT_FLOAT_EQ(Quads()[0].right, 740 + 10);
  EXPECT_FLOAT_EQ(Quads()[1].top, 260 - 15);
  go->transform()->localRotation = Transform::Euler({0, 0, 90});
  Frames(1);
  // The quarter turn carries the part's centre 10 to the left and swaps its half sizes, so it now
  // reaches 5 sideways: 740 - 10 - 5 = 725.
  EXPECT_NEAR(Quads()[1].left, 740 - 10 - 5, 1e-3) << "turned a quarter: the front part sits to the left";
}

}  // namespace
