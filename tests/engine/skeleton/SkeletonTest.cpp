/*
 * Reads small skeletons from JSON, poses them and compares bones, slots and attachments with
 * values worked out by hand. SkeletonDataReader turns the text into SkeletonData, which a Skeleton
 * (the current pose) and an AnimationState (the tracks) share. A pose is made in a fixed order:
 * advance the state, apply it to the skeleton, then compute the world transforms from the local
 * values. Other tests apply an animation or a curve directly, feed the reader faulty content, or
 * check that the cat's skins and animations match the data assets and animator clips that refer to
 * them.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Core/Errors.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Skeleton/AnimationState.h"
#include "Engine/Skeleton/Attachment.h"
#include "Engine/Skeleton/Skeleton.h"
#include "Engine/Skeleton/SkeletonData.h"
#include "Engine/Skeleton/SkeletonDataReader.h"
#include "support/TestWorld.h"

namespace {
using namespace engine;

// The 20 by 10 size matters: a part that gives no size of its own takes the sprite's, and the skin
// test expects a width of 20.
const char* kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="10"/></svg>)";

// Three bones in a chain, two slots, a default skin and two others, and small animations whose
// values are easy to check by hand.
const char* kArm = R"({
  "mixDuration": 0.2,
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "at": [10, 0], "turn": 90},
    {"name": "hand", "parent": "arm", "at": [5, 0], "scale": [2, 1]}
  ],
  "slots": [
    {"name": "body", "bone": "root", "shows": "body"},
    {"name": "eye", "bone": "hand", "tint": "#FF0000FF", "shows": "eye"}
  ],
  "skins": [
    {"name": "default", "parts": [
      {"slot": "body", "name": "body", "sprite": "Art/a.svg"},
      {"slot": "eye", "name": "eye", "sprite": "Art/a.svg", "size": [4, 4]},
      {"slot": "eye", "name": "shut", "sprite": "Art/a.svg", "size": [4, 1]}]},
    {"name": "orange", "parts": [{"slot": "body", "name": "body", "sprite": "Art/b.svg", "at": [1, 2]}]},
    {"name": "spotted", "parts": [{"slot": "eye", "name": "eye", "sprite": "Art/b.svg"}]},
    {"name": "both", "includes": ["orange", "spotted"]}
  ],
  "animations": [
    {"name": "wave", "timelines": [{"bone": "arm", "property": "turn", "keys": [{"t": 0, "v": 0}, {"t": 1, "v": 40}]}]},
    {"name": "tick", "timelines": [{"bone": "arm", "property": "turn", "keys": [{"t": 0, "v": 0, "ease": "step"}, {"t": 1, "v": 40}]}]},
    {"name": "slow", "timelines": [{"bone": "arm", "property": "turn", "keys": [{"t": 0, "v": 0, "ease": [0.5, 0, 1, 0.5]}, {"t": 1, "v": 40}]}]},
    {"name": "up", "timelines": [{"bone": "arm", "property": "turn", "keys": [{"t": 0, "v": 20}]},
                                {"bone": "hand", "property": "move", "keys": [{"t": 0, "v": [0, 0]}, {"t": 2, "v": [0, 10]}]}]},
    {"name": "down", "timelines": [{"bone": "arm", "property": "turn", "keys": [{"t": 0, "v": -20}]}]},
    {"name": "blink", "timelines": [
      {"slot": "eye", "property": "shows", "keys": [{"t": 0, "v": "eye"}, {"t": 0.5, "v": "shut"}, {"t": 0.75, "v": null}]},
      {"slot": "eye", "property": "tint", "keys": [{"t": 0, "v": [1, 1, 1, 1]}, {"t": 1, "v": [0, 0, 1, 0]}]},
      {"bone": "hand", "property": "scale", "keys": [{"t": 0, "v": [1, 1]}, {"t": 1, "v": [1, 0.5]}]}]}
  ]
})";

class SkeletonTest : public testing_support::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    // The sprites have to be in place before kArm is read, because the reader reports a part whose
    // sprite it can't find as an error.
    UseContent({{"Art/a.svg", kSvg}, {"Art/b.svg", kSvg}});
    data = SkeletonDataReader::Read(kArm, "arm.skeleton");
    skeleton = std::make_unique<Skeleton>(data);
    state = std::make_unique<AnimationState>(data);
  }
  // Index 1 is the arm, following the order of the bones in kArm. This is the local rotation with
  // the setup 90 included, so a key of 20 reads as 110.
  float ArmTurn() const { return skeleton->bones()[1].rotation; }
  // Poses the skeleton from the state after advancing it.
  void Step(float delta) {
    // The order matters: Apply uses the track times that Update moved on, and the world transforms
    // are computed from the local values that Apply wrote. Step(0) poses again without letting
    // time pass.
    state->Update(delta);
    state->Apply(*skeleton);
    skeleton->UpdateWorldTransform();
  }
  // The slot must exist, as the result of FindSlot is used unchecked. Null means that the slot
  // shows nothing.
  const Attachment* Shown(const char* slot) { return skeleton->FindSlot(slot)->attachment; }

  // One data object for both, so that the bone and slot indexes in the animations match the
  // skeleton being posed.
  std::shared_ptr<SkeletonData> data;
  std::unique_ptr<Skeleton> skeleton;
  std::unique_ptr<AnimationState> state;
};

TEST_F(SkeletonTest, BoneChainWorldTransformsFollowTheParents) {
  // Nothing has been applied yet: a new skeleton already stands in its setup pose.
  skeleton->UpdateWorldTransform();
  // References into the skeleton, so the later checks see the values after the second update.
  const Bone& arm = skeleton->bones()[1];
  const Bone& hand = skeleton->bones()[2];
  EXPECT_NEAR(arm.worldPosition().x, 10, 1e-4);
  EXPECT_NEAR(arm.worldPosition().y, 0, 1e-4);
  // The arm turned a quarter counter-clockwise, so the hand's 5 along it point up.
  EXPECT_NEAR(hand.worldPosition().x, 10, 1e-4);
  EXPECT_NEAR(hand.worldPosition().y, 5, 1e-4);
  EXPECT_NEAR(hand.worldRotation(), 90, 1e-3);
  // The hand's own x scale of 2 stretches its children along the arm's direction.
  EXPECT_NEAR(hand.world().Apply({1, 0}).y - hand.worldPosition().y, 2, 1e-4);

  // Placing and scaling the skeleton moves the whole chain.
  skeleton->x = 100;
  skeleton->scaleX = -1;
  // This replaces the setup 90 instead of adding to it, so the chain lies flat: 10 + 5 = 15 from
  // the root. The scale of -1 mirrors that to the left of 100, which gives 85.
  skeleton->bones()[1].rotation = 0;
  skeleton->UpdateWorldTransform();
  EXPECT_NEAR(hand.worldPosition().x, 100 - 15, 1e-4);
  EXPECT_NEAR(hand.worldPosition().y, 0, 1e-4);
}

TEST_F(SkeletonTest, KeyedRotationBetweenTwoKeysFollowsTheKeysCurve) {
  struct Case {
    const char* animation;
    float time;
    float turn;  // added to the setup 90
  };
  // The wave runs straight from 0 to 40 in one second, so 0.25 gives 10, and a time past the last
  // key holds 40. The tick keeps its first value until the next key is reached, so 0.99 still
  // gives 0.
  const Case cases[] = {
      {"wave", 0.0f, 0}, {"wave", 0.25f, 10}, {"wave", 0.5f, 20}, {"wave", 1.0f, 40},   {"wave", 3.0f, 40},
      {"tick", 0.5f, 0}, {"tick", 0.99f, 0},  {"tick", 1.0f, 40}, {"slow", 0.5f, 0.0f},  // filled in below: an ease-in
                                                                                         // lags behind the straight
                                                                                         // line
  };
  for (const Case& c : cases) {
    const Animation* a = data->FindAnimation(c.animation);
    ASSERT_NE(a, nullptr);
    // Each row starts from the setup pose, or the turn left by the previous row would end up in
    // the captured pose as well.
    skeleton->SetToSetupPose();
    SkeletonPose below;
    below.Capture(*skeleton);
    a->Apply(*skeleton, below, c.time, 1, 1, MixBlend::Replace);
    // At half the time this curve has covered about 0.16 of the way, or some 6.4 degrees instead
    // of 20. The check only asks for a value clearly above the start and clearly below the
    // straight line, and the row's own turn is not compared.
    if (std::string(c.animation) == "slow") {
      EXPECT_GT(ArmTurn(), 90 + 1);
      EXPECT_LT(ArmTurn(), 90 + 20 - 5);
      continue;
    }
    EXPECT_NEAR(ArmTurn(), 90 + c.turn, 1e-3) << c.animation << " at " << c.time;
  }
  // The duration is the time of the last key over all timelines: the arm's only key is at 0, the
  // hand's last one at 2.
  EXPECT_FLOAT_EQ(data->FindAnimation("up")->duration, 2.0f);
}

TEST(SkeletonCurveTest, CurvedKeysFollowTheirCurveAlsoWhereItIsFlat) {
  // One coordinate of a cubic Bezier whose ends are fixed at 0 and 1. The term of the first end is
  // zero and drops out, and that of the last is t * t * t.
  const auto cubic = [](float p1, float p2, float t) {
    const float u = 1 - t;
    return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
  };
  // Each entry holds the two control points as x1, y1, x2, y2, where x is time and y is progress.
  const std::array<float, 4> curves[] = {
      {0.42f, 0, 0.58f, 1},                      // ease in and out
      {1 / 3.0f, 1 / 3.0f, 2 / 3.0f, 2 / 3.0f},  // a straight line
      {0, 1, 1, 0},                              // flat at both ends in time
      {1, 0, 1, 0},                              // all of the time bunched at the start
      {0.5f, 0, 1, 0.5f},
  };
  // The loop walks the curve's own parameter to get matching pairs of time and progress, while
  // BezierAt is given only the time and has to find the parameter itself. Where x is flat its
  // slope is zero, so a method that divides by the slope would break down there. The bound lies
  // slightly above 1 so that rounding in the repeated 0.05 steps doesn't drop the end point.
  for (const auto& c : curves)
    for (float t = 0; t <= 1.0001f; t += 0.05f) {
      const float x = cubic(c[0], c[2], t), y = cubic(c[1], c[3], t);
      EXPECT_NEAR(Timeline::BezierAt(c, x), y, 2e-3) << c[0] << "," << c[1] << "," << c[2] << "," << c[3] << " t " << t;
    }
  // Control points at the thirds make both coordinates equal to t, so progress equals time, and a
  // tighter tolerance can be used.
  EXPECT_NEAR(Timeline::BezierAt({1 / 3.0f, 1 / 3.0f, 2 / 3.0f, 2 / 3.0f}, 0.3f), 0.3f, 1e-4);
}

TEST_F(SkeletonTest, AttachmentsComeFromTheSkinElseFromTheDefaultSkin) {
  // Gives "none" for an empty slot, so a missing attachment shows up as a readable mismatch and
  // not as a crash.
  const auto sprite = [](const Attachment* a) { return a && a->sprite ? a->sprite->name() : std::string("none"); };
  skeleton->SetSlotsToSetupPose();
  EXPECT_EQ(sprite(Shown("body")), "Art/a.svg");
  EXPECT_EQ(sprite(Shown("eye")), "Art/a.svg");

  // SetSkin only changes where attachments are looked up. The slots keep the ones they already
  // show until SetSlotsToSetupPose looks them up again, so each skin change below is followed by
  // that call.
  ASSERT_TRUE(skeleton->SetSkin("orange"));
  EXPECT_EQ(sprite(Shown("body")), "Art/a.svg") << "a new skin shows only after the slots are set up again";
  skeleton->SetSlotsToSetupPose();
  EXPECT_EQ(sprite(Shown("body")), "Art/b.svg");
  EXPECT_FLOAT_EQ(Shown("body")->x, 1);
  EXPECT_FLOAT_EQ(Shown("body")->width, 20) << "the sprite's own size when the part gives none";
  EXPECT_EQ(sprite(Shown("eye")), "Art/a.svg") << "the orange skin has no eye: the default skin's";

  // This skin has no parts of its own: the body comes from "orange" and the eye from "spotted",
  // both through its includes.
  ASSERT_TRUE(skeleton->SetSkin("both"));
  skeleton->SetSlotsToSetupPose();
  EXPECT_EQ(sprite(Shown("body")), "Art/b.svg");
  EXPECT_EQ(sprite(Shown("eye")), "Art/b.svg");

  // A skin built at run time from others, as a custom look is.
  auto custom = std::make_shared<Skin>("custom");
  custom->AddSkin(*data->FindSkin("spotted"));
  // The custom skin holds just the spotted eye, so the body falls back to the default skin's
  // a.svg.
  skeleton->SetSkin(custom);
  skeleton->SetSlotsToSetupPose();
  EXPECT_EQ(sprite(Shown("body")), "Art/a.svg");
  EXPECT_EQ(sprite(Shown("eye")), "Art/b.svg");

  // A failed lookup also removes the current skin. It does not leave the custom one on, which is
  // why the eye returns to a.svg below.
  EXPECT_FALSE(skeleton->SetSkin("no such skin"));
  EXPECT_EQ(skeleton->skin(), nullptr);
  skeleton->SetSlotsToSetupPose();
  EXPECT_EQ(sprite(Shown("body")), "Art/a.svg");
  EXPECT_EQ(sprite(Shown("eye")), "Art/a.svg");
}

TEST_F(SkeletonTest, SlotTimelinesSwitchAttachmentsAndTint) {
  state->SetAnimation(0, "blink", false);
  Step(0.25f);
  // Slot index 1 is the eye. Comparing pointers shows that the slot refers to the skin's own
  // attachment, not to a copy of it.
  EXPECT_EQ(Shown("eye"), data->defaultSkin->GetAttachment(1, "eye"));
  // Colour keys replace the setup red: halfway from white to clear blue.
  const Color c = skeleton->FindSlot("eye")->color;
  // The keys run from 1 to 0 in one second, so at 0.25 red and alpha are 1 - 0.25 = 0.75, while
  // blue is 1 at both ends.
  EXPECT_NEAR(c.r, 0.75f, 1e-4);
  EXPECT_NEAR(c.b, 1.0f, 1e-4);
  EXPECT_NEAR(c.a, 0.75f, 1e-4);
  // The y key goes from 1 to 0.5, so it is 0.875 at 0.25, times a setup scale of 1. The x key
  // stays at 1 and leaves the setup 2 as it is.
  EXPECT_NEAR(skeleton->bones()[2].scaleY, 0.875f, 1e-4) << "scale keys multiply the setup scale";
  EXPECT_NEAR(skeleton->bones()[2].scaleX, 2.0f, 1e-4);
  // The time is now exactly 0.5, the time of the second key: a key takes effect at its own time,
  // not just after it.
  Step(0.25f);
  EXPECT_EQ(Shown("eye"), data->defaultSkin->GetAttachment(1, "shut"));
  // At 0.8 the key at 0.75 is in force; its null value empties the slot.
  Step(0.3f);
  EXPECT_EQ(Shown("eye"), nullptr);
  state->ClearTracks();
  // No track is left to write anything, so this Apply has to undo what the earlier ones did to the
  // slot, including the tint, which returns to the setup red.
  Step(0);
  EXPECT_EQ(Shown("eye"), data->defaultSkin->GetAttachment(1, "eye")) << "back to the setup pose";
  EXPECT_EQ(skeleton->FindSlot("eye")->color, Color::Red());
}

TEST_F(SkeletonTest, ChangingAnimationMixesFromTheOldPoseOverTheMixDuration) {
  state->SetAnimation(0, "up", true);
  Step(1.0f);
  // The arm has 90 + 20, and the hand is halfway through its two seconds, so it is lifted by 5.
  EXPECT_NEAR(ArmTurn(), 110, 1e-3);
  EXPECT_NEAR(skeleton->bones()[2].y, 5, 1e-3);
  // The new entry keeps the old one as mixingFrom until the mix is over, and takes its mix
  // duration from the skeleton's mixDuration of 0.2.
  TrackEntry* down = state->SetAnimation(0, "down", true);
  ASSERT_NE(down->mixingFrom(), nullptr);
  EXPECT_FLOAT_EQ(down->mixDuration, 0.2f);
  Step(0.1f);
  // Halfway: between +20 and -20 on the arm; the hand's lift, which only "up" keys, halfway back
  // to its setup place (and still rising with the old entry's time).
  EXPECT_NEAR(ArmTurn(), 90, 1e-3);
  EXPECT_NEAR(skeleton->bones()[2].y, 0.5f * 5.5f, 1e-3);
  Step(0.1f);
  EXPECT_EQ(down->mixingFrom(), nullptr) << "the mix has run its duration";
  // Only "down" is left: 90 - 20 = 70. It has no key for the hand, whose lift is back at the setup
  // 0.
  EXPECT_NEAR(ArmTurn(), 70, 1e-3);
  EXPECT_NEAR(skeleton->bones()[2].y, 0, 1e-3);
}

TEST_F(SkeletonTest, TrackEntryLoopReverseAndTimeScale) {
  struct Case {
    bool loop, reverse;
    float timeScale, elapsed, turn;
  };
  // The wave turns 40 degrees in one second, so the turn is 40 times the time within the clip.
  // Reversed, that time counts back from the end: 1.25 wraps to 0.25, becomes 0.75 and gives 30.
  const Case cases[] = {
      {true, false, 1, 1.25f, 10},   // wraps round
      {false, false, 1, 1.25f, 40},  // holds at the end
      {true, true, 1, 0.25f, 30},    // runs from the end
      {true, true, 1, 1.25f, 30},    // reversed and wrapped
      {false, true, 1, 3.0f, 0},     // reversed, held at the start
      {true, false, 2, 0.25f, 20},   // twice as fast
      {true, false, 0, 5.0f, 0},     // held where it started
  };
  for (const Case& c : cases) {
    // Without this the new entry would mix from the previous row's entry, and the turn would be a
    // blend of the two.
    state->ClearTracks();
    TrackEntry* e = state->SetAnimation(0, "wave", c.loop);
    e->reverse = c.reverse;
    e->timeScale = c.timeScale;
    Step(c.elapsed);
    // The track time is scaled but neither wrapped nor clamped: after 1.25 it reads 1.25, though
    // the clip lasts one second.
    EXPECT_FLOAT_EQ(e->trackTime, c.elapsed * c.timeScale);
    EXPECT_NEAR(ArmTurn(), 90 + c.turn, 1e-3)
        << "loop " << c.loop << " reverse " << c.reverse << " scale " << c.timeScale << " after " << c.elapsed;
  }
  // The track time may be set directly, as a driver restarting at a phase does.
  TrackEntry* e = state->GetCurrent(0);
  e->timeScale = 1;
  // 0.75 of the wave is 30 degrees. Step(0) uses the time as it was set, without adding to it.
  e->trackTime = 0.75f;
  Step(0);
  EXPECT_NEAR(ArmTurn(), 120, 1e-3);
}

TEST_F(SkeletonTest, EmptyAnimationFadesTheTrackOutOverItsMix) {
  state->SetAnimation(0, "down", true);
  state->SetAnimation(1, "up", true);
  // Track 1 is applied after track 0 and replaces its turn, so +20 wins over -20.
  Step(0);
  EXPECT_NEAR(ArmTurn(), 110, 1e-3);
  TrackEntry* empty = state->SetEmptyAnimation(1, 0.4f);
  EXPECT_TRUE(empty->isEmptyAnimation());
  EXPECT_EQ(state->GetCurrent(1), empty);
  // Half of the 0.4 mix has passed. The fade leads to what the lower track gives, not to the setup
  // pose: halfway from +20 to -20 is 0, so the arm reads 90.
  Step(0.2f);
  EXPECT_NEAR(ArmTurn(), 90, 1e-3);
  Step(0.2f);
  EXPECT_NEAR(ArmTurn(), 70, 1e-3);
  EXPECT_EQ(state->GetCurrent(1), empty) << "the empty entry stays current on its track";
  EXPECT_EQ(empty->mixingFrom(), nullptr);

  // Without a mix the track lets go at once.
  state->SetAnimation(1, "up", true);
  // With a mix of 0 the next Apply already shows the lower track alone, with nothing of "up" left.
  state->SetEmptyAnimation(1, 0);
  Step(0);
  EXPECT_NEAR(ArmTurn(), 70, 1e-3);
}

TEST_F(SkeletonTest, AlphaAndBlendMixAHigherTrackOverTheLowerOnes) {
  struct Case {
    MixBlend blend;
    float alpha;
    float turn;
  };
  // Track 0 plays "down" (-20); track 1 plays "up" (+20) on top.
  const Case cases[] = {
      {MixBlend::Replace, 1, 20},  {MixBlend::Replace, 0.25f, -10}, {MixBlend::First, 0.75f, 10},
      {MixBlend::Setup, 0.5f, 10}, {MixBlend::Add, 0.5f, -10},      {MixBlend::Replace, 0, -20},
  };
  for (const Case& c : cases) {
    state->ClearTracks();
    state->SetAnimation(0, "down", true);
    TrackEntry* e = state->SetAnimation(1, "up", true);
    // Set after SetAnimation and before the Step: the entry's weight and blend are read when the
    // state is applied.
    e->alpha = c.alpha;
    e->mixBlend = c.blend;
    Step(0);
    EXPECT_NEAR(ArmTurn(), 90 + c.turn, 1e-3) << int(c.blend) << " alpha " << c.alpha;
  }
  // A clip weighed in against its own start: the same animation held at time 0 on the next track.
  state->ClearTracks();
  state->SetAnimation(0, "wave", true)->trackTime = 0.5f;   // +20
  TrackEntry* held = state->SetAnimation(1, "wave", true);  // +0
  held->timeScale = 0;
  held->alpha = 0.75f;
  // The lower wave moves on to 0.75 and gives 30, while the held one stays at 0. With a weight of
  // 0.75 for the held one, a quarter of 30 remains: 7.5.
  Step(0.25f);
  EXPECT_NEAR(ArmTurn(), 90 + 0.25f * 30, 1e-3);
}

TEST_F(SkeletonTest, UnknownAnimationsLeaveTheTrackAlone) {
  // A name that isn't found gives null and adds no entry, so a caller has to check the result
  // before setting fields on it.
  EXPECT_EQ(state->SetAnimation(0, "no such animation", true), nullptr);
  EXPECT_EQ(state->GetCurrent(0), nullptr);
  // A negative or far too large track number is answered with null, just like a track with nothing
  // on it.
  EXPECT_EQ(state->GetCurrent(-1), nullptr);
  EXPECT_EQ(state->GetCurrent(500), nullptr);
}

TEST_F(SkeletonTest, ContentThatDoesNotFitNamesTheFileAndMember) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Each row breaks one rule and gives the part of the message that leads to the mistake. In the
  // third row the parent does exist but comes after its child: parents have to be listed first. In
  // the row with times 1 and 0.5 the keys run backwards, so the second one is named.
  const Case cases[] = {
      {R"({"bones": []})", "bones"},
      {R"({"bones": [{"name": "a", "bend": 3}]})", "bend"},
      {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "bones[0].parent"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "slots[0].bone"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "shows": "x"}]})", "slots.s"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
           "skins": [{"name": "default", "parts": [{"slot": "s", "name": "p", "sprite": "Art/none.svg"}]}]})",
       "sprite"},
      {R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "timelines": [{"bone": "a", "property": "spin", "keys": []}]}]})",
       "property"},
      {R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "timelines": [{"bone": "a", "property": "turn",
           "keys": [{"t": 1, "v": 0}, {"t": 0.5, "v": 1}]}]}]})",
       "keys[1].t"},
      {R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "timelines": [{"bone": "a", "property": "turn",
           "keys": [{"t": 0, "v": 0, "ease": "bouncy"}]}]}]})",
       "ease"},
      {R"({"bones": [{"name": "a"}], "animations": [{"name": "x", "timelines": [{"slot": "a", "property": "turn",
           "keys": []}]}]})",
       "keys a bone"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}], "animations": [{"name": "x",
           "timelines": [{"slot": "s", "property": "shows", "keys": [{"v": "nothing"}]}]}]})",
       "keys[0].v"},
      {R"({"mixDuration": -1, "bones": [{"name": "a"}]})", "mixDuration"},
      {R"({"bones": [{"name": "a"}] )", "broken.skeleton"},
  };
  for (const Case& c : cases) {
    try {
      SkeletonDataReader::Read(c.json, "broken.skeleton");
      // Reached only if Read did not throw. Recording the failure here lets the remaining rows
      // still run.
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const ContentError& e) {
      const std::string what = e.what();
      // The file name is expected in every message, also for the last row, whose JSON is not
      // closed and so has no member to name.
      EXPECT_NE(what.find("broken.skeleton"), std::string::npos) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
}

TEST_F(SkeletonTest, SkeletonFilesLoadByTheirContentPath) {
  // The sprites are listed again along with the skeleton file, which refers to them by path.
  UseContent({{"Art/a.svg", kSvg}, {"Art/b.svg", kSvg}, {"Art/Arm.skeleton", kArm}});
  auto loaded = AssetCatalogue::LoadAsset<SkeletonData>("Art/Arm.skeleton");
  ASSERT_NE(loaded, nullptr);
  // The name comes from the file name without its folder and extension, as kArm itself gives none.
  EXPECT_EQ(loaded->name(), "Arm");
  EXPECT_EQ(loaded->bones.size(), 3u);
  EXPECT_EQ(loaded->skins.size(), 4u);
  // Compares pointers: a second load has to return the same object, so everything that uses this
  // path shares one SkeletonData.
  EXPECT_EQ(loaded, AssetCatalogue::LoadAsset<SkeletonData>("Art/Arm.skeleton")) << "loaded once and kept";
}

// Unlike SkeletonTest this sets no content of its own, so the cat's assets have to be found in
// what TestWorld provides.
class CatSkeletonTest : public testing_support::TestWorld {};

// The cat as the rows show it: every cat data asset has a skin of its own name, and the looks
// the animator plays are all there.
TEST_F(CatSkeletonTest, HasASkinPerCatAndItsLooks) {
  auto cat = AssetCatalogue::LoadAsset<SkeletonData>("Art/Cat/Cat.skeleton");
  ASSERT_NE(cat, nullptr);
  auto cats = AssetCatalogue::LoadResourceLocations("Cat");
  ASSERT_TRUE(cats.has_value());
  ASSERT_EQ(cats->size(), 3u);
  // The link between a cat and its skin is the name alone: the asset's primary key has to equal
  // the skin's name. A further cat needs a skin here and a new count above.
  for (const auto& location : *cats) EXPECT_NE(cat->FindSkin(location.primaryKey), nullptr) << location.primaryKey;
  for (const char* look : {"idle", "idle_look", "type", "tired"}) EXPECT_NE(cat->FindAnimation(look), nullptr) << look;
  // Goes through every part of every skin, so a sprite that fails to load is found even if no
  // other check shows it.
  for (const auto& skin : cat->skins)
    for (const auto& [key, part] : skin->attachments()) EXPECT_TRUE(part->sprite->valid()) << part->name;

  // A skin changes the look: the orange cat's head is not the black cat's.
  Skeleton skeleton(cat);
  skeleton.SetSkin("阿橘");
  skeleton.SetSlotsToSetupPose();
  // The attachment belongs to a skin in the shared data, so the pointer stays good for comparing
  // after the skeleton changes its skin.
  const Attachment* orange = skeleton.FindSlot("head")->attachment;
  skeleton.SetSkin("煤球");
  skeleton.SetSlotsToSetupPose();
  EXPECT_NE(skeleton.FindSlot("head")->attachment, orange);
  EXPECT_EQ(skeleton.FindSlot("keyboard")->attachment,
            cat->defaultSkin->GetAttachment(cat->FindSlot("keyboard"), "keyboard"))
      << "shared parts come from the default skin";
}

// The driver plays a clip's skeleton animation at the clip's phase × the clip's length, so the
// two must agree on how long each look lasts.
TEST_F(CatSkeletonTest, TheCatsAnimatorClipsAreItsAnimationsWithTheirLengths) {
  auto cat = AssetCatalogue::LoadAsset<SkeletonData>("Art/Cat/Cat.skeleton");
  auto controller = AssetCatalogue::LoadAsset<AnimatorController>("CatAnimator");
  ASSERT_NE(cat, nullptr);
  ASSERT_NE(controller, nullptr);
  // With no clips the loop below would check nothing and the test would pass.
  ASSERT_FALSE(controller->clips.empty());
  // Goes from clips to animations only: an animation without a clip is not noticed, but a clip
  // without an animation of the same name fails.
  for (const AnimationClip& clip : controller->clips) {
    const Animation* animation = cat->FindAnimation(clip.name);
    ASSERT_NE(animation, nullptr) << clip.name;
    // The phase is a fraction of the clip, so with a clip of 2 seconds and an animation of 1,
    // phase 0.75 would give time 1.5, past the animation's end.
    EXPECT_FLOAT_EQ(animation->duration, clip.length) << clip.name;
  }
}

}  // namespace
