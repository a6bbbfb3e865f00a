/*
 * Drives a small cat object, made of an animator, a skeleton renderer and the
 * SpineAnimationController between them, and checks that the skeleton's tracks follow the
 * animator's states. A test sets a parameter or plays a state, lets frames pass, and reads the
 * tracks by number. Animator layer 0 plays from track 0 and layer 1 from track 100. Since the
 * driver sees a state change only when a frame runs, each check of the tracks comes after at least
 * one. Skins and the screen angle are tested by calling the driver directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Skeleton/AnimationState.h"
#include "Engine/Skeleton/Skeleton.h"
#include "Engine/Skeleton/SkeletonData.h"
#include "Engine/Skeleton/SkeletonDataReader.h"
#include "Engine/Skeleton/TrackEntry.h"
#include "Engine/UI/RectTransform.h"
#include "Script/SpineAnimationController.h"
#include "support/TestWorld.h"

namespace {

using engine::TrackEntry;

// Both sprite names get this same picture, because parts are told apart by their attachment
// objects and not by how they look.
const char* kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)";

// Each animation lasts as long as the animator's clip of the same name; "ghost" has none.
const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "paw", "parent": "root", "at": [0, 10]}],
  "slots": [{"name": "body", "bone": "root", "shows": "body"}, {"name": "spot", "bone": "paw", "shows": "spot"}],
  "skins": [
    {"name": "default", "parts": [{"slot": "body", "name": "body", "sprite": "Art/a.svg"},
                                  {"slot": "spot", "name": "spot", "sprite": "Art/a.svg"}]},
    {"name": "orange", "parts": [{"slot": "body", "name": "body", "sprite": "Art/b.svg"}]},
    {"name": "spotted", "parts": [{"slot": "spot", "name": "spot", "sprite": "Art/b.svg"}]}],
  "animations": [
    {"name": "idle", "timelines": [{"bone": "paw", "property": "turn", "keys": [{"t": 0, "v": 0}, {"t": 1, "v": 10}]}]},
    {"name": "tap", "timelines": [{"bone": "paw", "property": "turn", "keys": [{"t": 0, "v": 0}, {"t": 0.5, "v": 30}]}]},
    {"name": "a", "timelines": [{"bone": "paw", "property": "turn", "keys": [{"t": 0, "v": 0}, {"t": 1, "v": 20}]}]},
    {"name": "b", "timelines": [{"bone": "paw", "property": "turn", "keys": [{"t": 0, "v": 0}, {"t": 2, "v": 40}]}]},
    {"name": "back", "timelines": [{"bone": "paw", "property": "turn", "keys": [{"t": 0, "v": 0}, {"t": 4, "v": 40}]}]}]
})";

// The states of layer 0 each stand for one case. In the blends, w is the weight of b, and the
// other clip gets 1 - w. "Empty" and "None" both have no clip and differ in name alone, which the
// driver tells apart. "ghost" is a clip that the skeleton has no animation for. Layer 1 can enter
// "Type" from any state, itself included, whenever the trigger is set.
const char* kController = R"({"$type": "AnimatorController", "key": "DriverAnimator",
  "parameters": [{"name": "type", "type": "Trigger"}, {"name": "w", "type": "Float"},
                 {"name": "mul", "type": "Float", "defaultFloat": 1}],
  "clips": [{"name": "idle", "length": 1, "loop": true}, {"name": "tap", "length": 0.5},
            {"name": "a", "length": 1, "loop": true}, {"name": "b", "length": 2, "loop": true},
            {"name": "back", "length": 4, "loop": true}, {"name": "None", "length": 1}, {"name": "ghost", "length": 1}],
  "layers": [
    {"name": "Base", "states": [
      {"name": "Idle", "clip": "idle", "speedParameter": "mul"},
      {"name": "Empty"},
      {"name": "None"},
      {"name": "Quarter", "blendParameter": "w", "blend": [{"clip": "a", "threshold": 0}, {"clip": "b", "threshold": 1}]},
      {"name": "NoneGap", "blendParameter": "w", "blend": [{"clip": "None", "threshold": 0}, {"clip": "b", "threshold": 1}]},
      {"name": "MissingGap", "blendParameter": "w", "blend": [{"clip": "", "threshold": 0}, {"clip": "b", "threshold": 1}]},
      {"name": "Unknown", "blendParameter": "w", "blend": [{"clip": "ghost", "threshold": 0}, {"clip": "b", "threshold": 1}]},
      {"name": "Back", "clip": "back", "speed": -1},
      {"name": "Fast", "clip": "a", "speed": 2}]},
    {"name": "Paws", "defaultState": "Empty", "states": [{"name": "Empty"}, {"name": "Type", "clip": "tap"}],
     "anyStateTransitions": [{"destination": "Type", "conditions": [{"mode": "If", "parameter": "type"}]}]}]})";

using Names = std::vector<std::string>;

class SpineAnimationControllerTest : public testing_support::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    // The content has to be in place first, because the controller is loaded from it by its key
    // below.
    UseContent({{"Art/a.svg", kSvg}, {"Art/b.svg", kSvg}, {"Catalogue/Test/driver.json", kController}});
    data = engine::SkeletonDataReader::Read(kSkeleton, "driver.skeleton");
    cat = engine::GameObject::Create("Cat");
    animator = cat->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController =
        engine::AssetCatalogue::LoadAsset<engine::AnimatorController>("DriverAnimator");
    // The animator was added before it had a controller, so it is bound again to take up the
    // controller's layers and states.
    animator->Rebind();
    renderer = cat->AddComponent<engine::SkeletonAnimation>();
    renderer->skeletonDataAsset = data;
    cat->SetActive(false);  // the driver wakes with its fields set, as from a template
    driver = cat->AddComponent<SpineAnimationController>();
    driver->skeletonAnimation = renderer;
    cat->SetActive(true);
    // Fetched after the object has been switched on with its skeleton data set; the tests read the
    // tracks through this pointer.
    state = renderer->animationState();
  }

  // Puts a layer into a state and lets the driver see it, with no time passing.
  void Show(const char* stateName, int layer = 0, float normalizedTime = 0.0f) {
    animator->Play(stateName, layer, normalizedTime);
    Frames(1, 0.0f);
  }
  // Tells two kinds of nothing apart: "-" is a track without an entry, while "(empty)" is an entry
  // without an animation, which is what clearing a playing track leaves behind.
  std::string On(int track) const {
    const TrackEntry* e = state->GetCurrent(track);
    if (!e) return "-";
    return e->animation() ? e->animation()->name : "(empty)";
  }
  // The tracks from..to-1 as names, "-" where a track has no entry.
  Names Tracks(int from, int to) const {
    Names names;
    for (int t = from; t < to; ++t) names.push_back(On(t));
    return names;
  }
  // Shown gives the part a slot has now, and Part the one a skin holds for it. Comparing the two
  // pointers proves which skin a part came from.
  const engine::Attachment* Shown(const char* slot) const { return renderer->skeleton()->FindSlot(slot)->attachment; }
  const engine::Attachment* Part(const char* skin, const char* slot) const {
    return data->FindSkin(skin)->GetAttachment(data->FindSlot(slot), slot);
  }

  // The skeleton data is shared with the renderer. The pointers below are borrowed from the object
  // and its components and are not deleted here.
  std::shared_ptr<engine::SkeletonData> data;
  engine::GameObject* cat = nullptr;
  engine::Animator* animator = nullptr;
  engine::SkeletonAnimation* renderer = nullptr;
  SpineAnimationController* driver = nullptr;
  engine::AnimationState* state = nullptr;
};

TEST_F(SpineAnimationControllerTest, WakesWithOneRecordPerLayerAndMirrorsTheFirstFrame) {
  EXPECT_EQ(driver->animator.get(), animator);
  ASSERT_EQ(driver->dicStateHash.size(), 2u);
  // Hash 0 means that no state has been seen yet, so the first frame counts as a change in both
  // layers.
  EXPECT_EQ(driver->dicStateHash[1].hash, 0);
  Frames(1, 0.0f);
  EXPECT_EQ(Tracks(0, 2), (Names{"idle", "-"}));
  EXPECT_EQ(driver->dicStateHash[0].hash, engine::Animator::StringToHash("Idle"));
  EXPECT_EQ(driver->dicStateHash[1].hash, engine::Animator::StringToHash("Empty"));
  // Layer 1 is in "Empty", which puts nothing on its first track, and there was nothing to clear.
  EXPECT_EQ(On(100), "-");
}

TEST_F(SpineAnimationControllerTest, EachLayerPlaysInItsOwnBandOfTracks) {
  Frames(1, 0.0f);
  const TrackEntry* idle = state->GetCurrent(0);
  animator->SetTrigger("type");
  Frames(2, 0.0f);  // the animator takes the trigger after the driver's frame; the driver follows next frame
  EXPECT_EQ(Tracks(100, 102), (Names{"tap", "-"}));
  // The same entry, not just the same animation: a change in layer 1 must not restart layer 0.
  EXPECT_EQ(state->GetCurrent(0), idle);
  // Tracks 1 to 99 belong to layer 0, which needs only one of them for a single clip.
  for (int t = 1; t < 100; ++t) EXPECT_EQ(On(t), "-") << "track " << t;

  animator->SetFloat("w", 0.75f);
  Show("Quarter", 0);  // layer 0 fills four tracks; layer 1 keeps its own
  EXPECT_EQ(Tracks(0, 5), (Names{"a", "a", "b", "b", "-"}));
  EXPECT_EQ(On(100), "tap");
}

TEST_F(SpineAnimationControllerTest, WeightOneTakesOneTrackAndAPartWeightTwo) {
  // a has weight 0.25 and takes tracks 0 and 1, b has 0.75 and takes 2 and 3. The first track of a
  // pair plays at full alpha. The second holds the same animation with a time scale of 0 and an
  // alpha of 1 - weight: 0.75 for a, 0.25 for b.
  animator->SetFloat("w", 0.75f);
  Show("Quarter");  // a at 0.25, b at 0.75
  ASSERT_EQ(Tracks(0, 5), (Names{"a", "a", "b", "b", "-"}));
  const TrackEntry* a = state->GetCurrent(0);
  const TrackEntry* aRest = state->GetCurrent(1);
  EXPECT_EQ(a->alpha, 1.0f);
  EXPECT_EQ(a->timeScale, 1.0f);
  EXPECT_EQ(a->mixBlend, engine::MixBlend::First);
  EXPECT_TRUE(a->loop);
  EXPECT_FLOAT_EQ(aRest->alpha, 0.75f);
  EXPECT_EQ(aRest->timeScale, 0.0f);
  EXPECT_EQ(aRest->mixBlend, engine::MixBlend::First);
  EXPECT_FLOAT_EQ(state->GetCurrent(3)->alpha, 0.25f);

  driver->emptyMix = 0.2f;
  driver->emptyAlpha = 0.5f;
  Show("Idle");  // one track; the rest of the band is cleared
  // Idle has the full weight and needs track 0 alone. The three tracks left over from the blend
  // are cleared, while track 4 never had an entry and gets none.
  EXPECT_EQ(Tracks(0, 5), (Names{"idle", "(empty)", "(empty)", "(empty)", "-"}));
  EXPECT_EQ(state->GetCurrent(0)->alpha, 1.0f);
  const TrackEntry* cleared = state->GetCurrent(1);
  // The driver's emptyMix and emptyAlpha are used for clearing, not for the animation that starts:
  // track 0 above has alpha 1.
  EXPECT_FLOAT_EQ(cleared->mixDuration, 0.2f);
  EXPECT_FLOAT_EQ(cleared->alpha, 0.5f);
  EXPECT_FALSE(cleared->reverse);
}

TEST_F(SpineAnimationControllerTest, EmptyClearsUpToTheFirstEmptyTrackAndNoneKeepsWhatPlays) {
  animator->SetFloat("w", 0.75f);
  Show("Quarter");
  // Track 4 stays without an entry, so this one lies behind a gap. Clearing stops at the gap and
  // must leave it playing.
  state->SetAnimation(5, "idle", true);  // beyond a track that is already empty
  const TrackEntry* first = state->GetCurrent(0);
  // The state named "None" changes nothing, not even the entries, so the blend before it plays on.
  Show("None");
  EXPECT_EQ(Tracks(0, 6), (Names{"a", "a", "b", "b", "-", "idle"}));
  EXPECT_EQ(state->GetCurrent(0), first);
  // "Empty" has no clip either, but it clears the band from track 0 up to the gap.
  Show("Empty");
  EXPECT_EQ(Tracks(0, 6), (Names{"(empty)", "(empty)", "(empty)", "(empty)", "-", "idle"}));
}

TEST_F(SpineAnimationControllerTest, ANoneClipLeavesAGapAndAnUnknownClipNone) {
  // A clip named "None", or one that is missing, takes up one track and leaves it without an
  // entry, so b starts on track 1. A clip unknown to the skeleton takes no track, so b starts on
  // track 0. At w = 0.5 b has a part weight and fills two tracks in each case.
  const struct {
    const char* state;
    Names tracks;
  } cases[] = {
      {"NoneGap", {"-", "b", "b", "-"}},
      {"MissingGap", {"-", "b", "b", "-"}},
      {"Unknown", {"b", "b", "-", "-"}},
  };
  animator->SetFloat("w", 0.5f);
  for (const auto& c : cases) {
    // Without this the tracks of the case before would be cleared into "(empty)" entries, and a
    // gap would not read as "-".
    state->ClearTracks();
    Show(c.state);
    EXPECT_EQ(Tracks(0, 4), c.tracks) << c.state;
  }
}

TEST_F(SpineAnimationControllerTest, PhaseSpeedAndDirectionFollowTheState) {
  // The start is the fraction of normalized time times speed, times the clip's length. Back: 0.3 *
  // -1 = -0.3 wraps to 0.7, and of 4 s that is 2.8 s. Fast: 1.125 * 2 = 2.25 leaves 0.25 of 1 s. A
  // negative speed becomes the reverse flag, and the time scale stays positive.
  const struct {
    const char* state;
    float normalizedTime;
    bool reverse;
    float timeScale, trackTime;
  } cases[] = {
      {"Back", 0.3f, true, 1.0f, 0.7f * 4.0f},      // scaled time -0.3
      {"Fast", 1.125f, false, 2.0f, 0.25f * 1.0f},  // scaled time 2.25
  };
  for (const auto& c : cases) {
    // Goes through another state first, so that each case is entered afresh and its start time is
    // set.
    Show("Idle");
    Show(c.state, 0, c.normalizedTime);
    const TrackEntry* e = state->GetCurrent(0);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->reverse, c.reverse) << c.state;
    EXPECT_FLOAT_EQ(e->timeScale, c.timeScale) << c.state;
    EXPECT_FLOAT_EQ(e->trackTime, c.trackTime) << c.state;
  }

  // Playing on: only the first track's speed and direction follow.
  Show("Idle", 0, 0.1f);
  const TrackEntry* idle = state->GetCurrent(0);
  // mul is the speed parameter of "Idle". Changing it is no change of state, so the entry stays
  // and just its time scale moves from 1 to 3.
  animator->SetFloat("mul", 3.0f);
  Frames(1, 0.0f);
  EXPECT_EQ(state->GetCurrent(0), idle);
  EXPECT_EQ(idle->timeScale, 3.0f);
  EXPECT_FALSE(idle->reverse);
}

TEST_F(SpineAnimationControllerTest, ReenteringTheSameStateRestartsItsAnimations) {
  animator->SetTrigger("type");
  // The first frame takes the trigger, the second starts tap and plays 0.1 s of it, and the third
  // brings it to 0.2 s.
  Frames(3, 0.1f);
  ASSERT_EQ(On(100), "tap");
  EXPECT_NEAR(state->GetCurrent(100)->trackTime, 0.2f, 1e-5);
  animator->SetTrigger("type");
  // The first of these frames brings the old entry to 0.3 s while the animator takes the trigger;
  // the second starts tap again and plays 0.1 s. The state's hash is the same before and after, so
  // the hash alone could not show this restart.
  Frames(2, 0.1f);
  EXPECT_NEAR(state->GetCurrent(100)->trackTime, 0.1f, 1e-5);  // not 0.4: it started again
}

TEST_F(SpineAnimationControllerTest, SetSkinShowsTheSkinAtOnceUnlessLocked) {
  Frames(1, 0.0f);
  driver->SetSkin("orange");
  EXPECT_EQ(renderer->skeleton()->skin()->name(), "orange");
  EXPECT_EQ(Shown("body"), Part("orange", "body"));
  // "orange" has no part for this slot, so the default skin's part is shown.
  EXPECT_EQ(Shown("spot"), Part("default", "spot"));

  driver->lockSkin = true;
  // The lock holds for both forms of SetSkin, the single name and the list.
  driver->SetSkin("spotted");
  driver->SetSkin(std::vector<std::string>{"spotted"});
  EXPECT_EQ(renderer->skeleton()->skin()->name(), "orange");
  driver->lockSkin = false;

  driver->SetSkin("阿橘");  // no such skin: the default skin's parts
  EXPECT_EQ(renderer->skeleton()->skin(), nullptr);
  EXPECT_EQ(Shown("body"), Part("default", "body"));

  // A list is merged into one skin named "custom". The unknown name in the middle is passed over
  // and does not stop the names after it.
  driver->SetSkin(std::vector<std::string>{"orange", "nobody", "spotted"});
  EXPECT_EQ(renderer->skeleton()->skin()->name(), "custom");
  EXPECT_EQ(Shown("body"), Part("orange", "body"));
  EXPECT_EQ(Shown("spot"), Part("spotted", "spot"));
}

TEST_F(SpineAnimationControllerTest, TheCanvasRendererWinsWhenBothAreSet) {
  auto* object = engine::GameObject::Create("Both", engine::ClassOf<engine::RectTransform>(), &world->activeScene());
  // Switched off while it is put together, so the driver wakes with both renderers already set.
  object->SetActive(false);
  object->AddComponent<engine::Animator>()->runtimeAnimatorController = animator->runtimeAnimatorController;
  // From here on `world` is this renderer and hides the fixture's world, which the creation of the
  // object above still uses.
  auto* world = object->AddComponent<engine::SkeletonAnimation>();
  auto* canvas = object->AddComponent<engine::SkeletonGraphic>();
  world->skeletonDataAsset = canvas->skeletonDataAsset = data;
  auto* both = object->AddComponent<SpineAnimationController>();
  both->skeletonAnimation = world;
  both->skeletonGraphic = canvas;
  object->SetActive(true);
  object->GetComponent<engine::Animator>()->Rebind();
  Frames(1, 0.0f);
  EXPECT_EQ(canvas->animationState()->GetCurrent(0)->animation()->name, "idle");
  // The world renderer gets no entry at all: the driver feeds one renderer, not both.
  EXPECT_EQ(world->animationState()->GetCurrent(0), nullptr);
}

TEST_F(SpineAnimationControllerTest, BringsItsAnimatorAlong) {
  auto* lone = engine::GameObject::Create("Lone");
  // The object has no animator of its own; adding the driver adds one and sets its field.
  auto* added = lone->AddComponent<SpineAnimationController>();
  ASSERT_TRUE(added->animator);
  EXPECT_EQ(added->animator.get(), lone->GetComponent<engine::Animator>());
  Frames(3, 0.1f);  // no controller, no skeleton: nothing to mirror
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

TEST_F(SpineAnimationControllerTest, WorldToRotateAngleMeasuresFromStraightDownOnScreen) {
  auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->transform()->SetPosition({0, 0, -10});
  cat->transform()->SetPosition({1, 1, 0});
  // Seen from the cat at (1, 1), the angle is the one between straight down and the point, without
  // a side: (4, 1) on the right and (-2, 1) on the left both give 90. Depth does not count, and a
  // point at the cat's own place on the screen gives 0, although it has no direction.
  const struct {
    glm::vec3 point;
    float degrees;
  } cases[] = {{{1, -3, 0}, 0}, {{4, 1, 0}, 90}, {{-2, 1, 5}, 90}, {{1, 5, 0}, 180}, {{2, 0, 0}, 45}, {{1, 1, 7}, 0}};
  for (const auto& c : cases)
    EXPECT_NEAR(driver->WorldToRotateAngle(c.point), c.degrees, 1e-3) << c.point.x << "," << c.point.y;
}

}  // namespace
