/*
 * Checks the game's Cat template against its skeleton data: clip lengths, skins, and the animator
 * parameters that choose the look. SetUp builds the cat under a canvas and finds its driver,
 * animator and skeleton graphic, which the tests then change and read back. Parameter changes are
 * checked after some frames have run, because the animator has to pass them on to the skeleton's
 * tracks.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/Template.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Skeleton/AnimationState.h"
#include "Engine/Skeleton/Skeleton.h"
#include "Engine/Skeleton/SkeletonData.h"
#include "Engine/Skeleton/TrackEntry.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "GameData/_Script/StaticData/CatData.h"
#include "Script/SpineAnimationController.h"
#include "support/TestWorld.h"

namespace {

// The game's own "Cat" template and its animator, as the cat rows use them.
class CatAnimationContentTest : public testing_support::TestWorld {
 protected:
  // A failed assertion ends SetUp, and gtest then skips the test body, so the tests can use the
  // pointers without checking them again.
  void SetUp() override {
    TestWorld::SetUp();
    auto templ = engine::AssetCatalogue::LoadAsset<engine::Template>("Cat");
    ASSERT_TRUE(templ) << LogText();
    auto* canvas =
        engine::GameObject::Create("Canvas", engine::ClassOf<engine::RectTransform>(), &world->activeScene());
    canvas->AddComponent<engine::Canvas>();
    cat = engine::GameObject::Instantiate(templ->root(), canvas->transform());
    driver = cat->GetComponent<SpineAnimationController>();
    ASSERT_TRUE(driver);
    animator = driver->animator.get();
    ASSERT_TRUE(animator);
    graphic = driver->skeletonGraphic.get();
    ASSERT_TRUE(graphic);
  }
  // Gives "-" both for a track with no entry and for an entry without an animation, so a plain
  // comparison works in either case.
  std::string On(int track) const {
    const engine::TrackEntry* e = graphic->animationState()->GetCurrent(track);
    return e && e->animation() ? e->animation()->name : "-";
  }
  bool In(int layer, const char* state) const { return animator->GetCurrentAnimatorStateInfo(layer).IsName(state); }

  engine::GameObject* cat = nullptr;
  SpineAnimationController* driver = nullptr;
  engine::Animator* animator = nullptr;
  engine::SkeletonGraphic* graphic = nullptr;
};

TEST_F(CatAnimationContentTest, EveryClipIsASkeletonAnimationOfTheSameLength) {
  const auto& controller = *animator->runtimeAnimatorController;
  for (const auto& clip : controller.clips) {
    // Clip and animation are matched by name alone, so renaming just one of them breaks the
    // lookup.
    const engine::Animation* animation = graphic->skeletonData()->FindAnimation(clip.name);
    ASSERT_TRUE(animation) << clip.name;
    EXPECT_NEAR(animation->duration, clip.length, 1e-4) << clip.name;
  }
  for (const char* state : {"Empty", "None"}) {
    bool found = false;
    for (const auto& layer : controller.layers)
      for (const auto& s : layer.states) found = found || s.name == state;
    EXPECT_TRUE(found) << state;
  }
}

TEST_F(CatAnimationContentTest, EveryCatHasItsOwnSkin) {
  auto locations = engine::AssetCatalogue::LoadResourceLocations("Cat");
  ASSERT_TRUE(locations);
  auto cats = engine::AssetCatalogue::LoadAssets<CatData>(*locations);
  ASSERT_TRUE(cats);
  ASSERT_EQ(cats->size(), 3u);
  for (const auto& data : *cats) {
    // The skin is chosen by the cat asset's own name, so a new cat needs a skin of the same name
    // and the count above raised.
    driver->SetSkin(data->name());
    ASSERT_TRUE(graphic->skeleton()->skin()) << data->name();
    EXPECT_EQ(graphic->skeleton()->skin()->name(), data->name());
  }
}

TEST_F(CatAnimationContentTest, TheRowsParametersDriveTheLooks) {
  Frames(2);
  EXPECT_EQ(On(0), "idle");
  EXPECT_EQ(On(100), "-");

  animator->SetTrigger("type");  // a paw tap over the idle, then back to rest
  Frames(3);
  EXPECT_EQ(On(100), "type");
  EXPECT_EQ(On(0), "idle");
  Frames(30);
  EXPECT_TRUE(In(1, "Empty"));
  // The tap ends in an empty animation entry on track 100, so GetCurrent is not null here.
  EXPECT_TRUE(graphic->animationState()->GetCurrent(100)->isEmptyAnimation());

  animator->SetInteger("state", 1);
  Frames(3);
  EXPECT_TRUE(In(0, "Tired"));
  EXPECT_EQ(On(0), "tired");
  animator->SetInteger("state", 0);  // lingers a moment in the tired look, then gets up
  Frames(3);
  // While the animator is in None, track 0 goes on with the tired animation until Idle is entered.
  EXPECT_TRUE(In(0, "None"));
  EXPECT_EQ(On(0), "tired");
  Frames(60);
  EXPECT_TRUE(In(0, "Idle"));
  EXPECT_EQ(On(0), "idle");

  // "random" above 0.6 as an idle loop ends: the cat looks around once.
  animator->Play("Idle", 0, 0.9f);
  animator->SetFloat("random", 0.9f);
  // Play entered Idle at 0.9, close to the end of the loop, so these 12 frames are enough to reach
  // the change to Look.
  Frames(12);
  EXPECT_TRUE(In(0, "Look"));
  EXPECT_EQ(On(0), "idle_look");
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

}  // namespace
