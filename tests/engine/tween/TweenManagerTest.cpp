/*
 * Drives tweens frame by frame through a test world and checks when they write their value, when
 * they complete and what stops them. A test starts a tween through Tweens, attaches a callback to
 * the returned reference, then calls Frames(count, seconds) to let the manager advance it.
 * Callbacks add to a local counter that they hold by reference, so a test has to run enough
 * frames, or stop the tween, before that local goes away.
 */
#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Tween/Tweens.h"
#include "support/TestWorld.h"

using engine::Ease;
using engine::GameObject;
using engine::Transform;
using engine::Tweens;

namespace {

class TweenTest : public testing_support::TestWorld {
 protected:
  // Starting at 0.1 instead of the usual 1 gives a tween to scale 1 a visible distance of 0.9 to
  // cover.
  Transform* Panel(const char* name = "Panel") {
    Transform* t = GameObject::Create(name)->transform();
    t->localScale = glm::vec3(0.1f);
    return t;
  }
  static engine::TweenManager& Manager() { return engine::TweenManager::Get(); }
};

TEST_F(TweenTest, PopOvershootsMidwayEndsExactlyOnTargetAndCompletesOnceAtTheEnd) {
  Transform* panel = Panel();
  int completed = 0;
  // The callback is attached after the tween has started, which works because completion waits for
  // a later update.
  Tweens::Scale(panel, 1.0f, 0.2f, Ease::OutBack).OnComplete([&] { ++completed; });
  EXPECT_EQ(completed, 0) << "a completion never runs inside the starting call";
  EXPECT_FLOAT_EQ(panel->localScale.x, 0.1f);

  float highest = 0.0f;
  // Eleven frames of 1/60 s come to about 0.183 s, still short of 0.2 s, so no completion may show
  // up inside this loop.
  for (int frame = 1; frame <= 11; ++frame) {
    Frames(1);
    highest = std::max(highest, panel->localScale.x);
    EXPECT_EQ(completed, 0) << "frame " << frame;
  }
  EXPECT_GT(highest, 1.05f) << "back-out runs past the target before settling";

  Frames(1);  // 12 frames of 1/60 s make the 0.2 s
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(panel->localScale, glm::vec3(1.0f));
  // Further frames show that the finished tween neither completes twice nor writes again.
  Frames(5);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(panel->localScale, glm::vec3(1.0f));
  EXPECT_EQ(Manager().activeCount(), 0);
}

TEST_F(TweenTest, MidwayValueFollowsTheEasingCurve) {
  Transform* panel = Panel();
  Tweens::Scale(panel, glm::vec3(1.0f, 2.0f, 3.0f), 0.2f, Ease::OutBack);
  Frames(5, 0.02f);  // half-way
  const float eased = engine::EaseValue(Ease::OutBack, 0.5f);
  // The value is start + (target - start) * eased, per axis. OutBack at 0.5 is about 1.088, so x
  // stands near 0.1 + 0.9 * 1.088 = 1.079, already past its target of 1.
  EXPECT_NEAR(panel->localScale.x, 0.1f + 0.9f * eased, 1e-4f);
  EXPECT_NEAR(panel->localScale.y, 0.1f + 1.9f * eased, 1e-4f);
  EXPECT_NEAR(panel->localScale.z, 0.1f + 2.9f * eased, 1e-4f);
}

TEST_F(TweenTest, ZeroLengthTweenCompletesAtTheNextUpdateNotInsideTheCall) {
  Transform* panel = Panel();
  int completed = 0;
  // A duration of zero must not divide by zero or finish early: the scale stays at 0.1 until the
  // next update and then lands on 1.
  Tweens::ScaleX(panel, 1.0f, 0.0f, Ease::Linear).OnComplete([&] { ++completed; });
  EXPECT_EQ(completed, 0);
  EXPECT_FLOAT_EQ(panel->localScale.x, 0.1f);
  Frames(1);
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(panel->localScale.x, 1.0f);
}

// Starts a tween in Update and looks in LateUpdate: tweens advance between the two.
class Starter : public engine::Component {
 public:
  int completed = 0;
  // -1 marks that LateUpdate has not run yet, so a recorded 0 can be told from no record at all.
  int completedBeforeLateUpdate = -1;

 protected:
  void Update() override {
    if (started_) return;
    started_ = true;
    // Zero length makes this tween finish at the first advance after Update, which places that
    // advance within the frame.
    Tweens::LocalMoveY(transform(), 5.0f, 0.0f).OnComplete([this] { ++completed; });
    if (completed != 0) throw std::logic_error("completed inside the starting call");
  }
  void LateUpdate() override {
    // Keeps the count from the first LateUpdate; later frames would read 1 even if tweens advanced
    // after LateUpdate.
    if (completedBeforeLateUpdate < 0) completedBeforeLateUpdate = completed;
  }

 private:
  bool started_ = false;
};

TEST_F(TweenTest, TweensAdvanceAfterUpdateAndBeforeLateUpdate) {
  Starter* starter = GameObject::Create("Starter")->AddComponent<Starter>();
  Frames(1);
  EXPECT_EQ(starter->completedBeforeLateUpdate, 1);
  EXPECT_FLOAT_EQ(starter->transform()->localPosition.y, 5.0f);
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

TEST_F(TweenTest, KillStopsWhereItStandsAndNeverCompletes) {
  Transform* panel = Panel();
  int completed = 0;
  Tweens::Scale(panel, 1.0f, 0.2f, Ease::Linear).OnComplete([&] { ++completed; });
  Frames(5, 0.02f);
  const glm::vec3 stoppedAt = panel->localScale;
  // Half of 0.2 s has passed, so the linear scale is 0.1 + 0.9 * 0.5 = 0.55.
  EXPECT_NEAR(stoppedAt.x, 0.55f, 1e-4f);

  EXPECT_EQ(Tweens::Kill(panel), 1);
  // 20 * 0.02 = 0.4 s is twice the tween's length, so a tween that survived the kill would have
  // moved and completed by now.
  Frames(20, 0.02f);
  EXPECT_EQ(panel->localScale, stoppedAt);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(Manager().IsTweening(panel->id()));
}

TEST_F(TweenTest, KillStopsEveryTweenOfTheTargetAndLeavesOthersAlone) {
  struct Case {
    const char* name;
    bool killObject;  // the object rather than its transform
  };
  for (const Case& c : {Case{"by component", false}, Case{"by object", true}}) {
    SCOPED_TRACE(c.name);
    Transform* panel = Panel("Panel");
    Transform* other = Panel("Other");
    int completed = 0;
    Tweens::Scale(panel, 1.0f, 0.1f).OnComplete([&] { ++completed; });
    Tweens::LocalMoveY(panel, 3.0f, 0.1f).OnComplete([&] { ++completed; });
    // Adding 100 instead of 1 tells the sources apart in one counter: 100 means the other target
    // alone, while 101 or 102 would mean a killed tween had completed.
    Tweens::Scale(other, 1.0f, 0.1f).OnComplete([&] { completed += 100; });
    Frames(2, 0.02f);

    // Both forms must find the scale and the move tween, since they belong to the same object; the
    // return value is the number stopped.
    const int killed = c.killObject ? Tweens::Kill(panel->gameObject()) : Tweens::Kill(panel);
    EXPECT_EQ(killed, 2);
    const glm::vec3 scale = panel->localScale, position = panel->localPosition;
    Frames(10, 0.02f);
    EXPECT_EQ(panel->localScale, scale);
    EXPECT_EQ(panel->localPosition, position);
    EXPECT_EQ(completed, 100) << "only the other target's tween completes";
    EXPECT_EQ(other->localScale, glm::vec3(1.0f));
  }
}

TEST_F(TweenTest, KillWithNothingToStopIsHarmless) {
  Transform* idle = Panel();
  EXPECT_EQ(Tweens::Kill(idle), 0);
  // The casts choose between the component and the object overload, which a bare nullptr could not
  // do.
  EXPECT_EQ(Tweens::Kill(static_cast<engine::Component*>(nullptr)), 0);
  EXPECT_EQ(Tweens::Kill(static_cast<GameObject*>(nullptr)), 0);
}

TEST_F(TweenTest, DestroyedTargetEndsSilently) {
  Transform* doomed = Panel("Doomed");
  Transform* survivor = Panel("Survivor");
  int completed = 0;
  engine::TweenRef doomedTween = Tweens::Scale(doomed, 1.0f, 0.1f).OnComplete([&] { ++completed; });
  Tweens::Scale(survivor, 1.0f, 0.1f).OnComplete([&] { completed += 100; });
  Frames(2, 0.02f);

  GameObject::Destroy(doomed->gameObject());
  // The reference is already inactive straight after Destroy, before another frame has run.
  EXPECT_FALSE(doomedTween.active());
  // Long enough for both 0.1 s tweens to end, so a count of exactly 100 proves that the doomed one
  // ended without its callback.
  Frames(10, 0.02f);
  EXPECT_EQ(completed, 100);
  EXPECT_EQ(Manager().activeCount(), 0);
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

TEST_F(TweenTest, StartingOnAMissingTargetThrows) {
  EXPECT_THROW(Tweens::Scale(nullptr, 1.0f, 0.1f), engine::MissingReferenceError);
}

TEST_F(TweenTest, CompletionMayStartTheNextTweenOnTheSameTarget) {
  Transform* panel = Panel();
  std::vector<std::string> steps;
  Tweens::Scale(panel, 1.0f, 0.1f, Ease::OutBack).OnComplete([&] {
    steps.push_back("opened");
    // Starting a tween from inside a completion adds to the manager while it is still handling
    // that update. The inner callback holds steps by reference, which lives until the test ends.
    Tweens::Scale(panel, 0.5f, 0.1f, Ease::Linear).OnComplete([&] { steps.push_back("closed"); });
  });
  Frames(5, 0.02f);
  ASSERT_EQ(steps, std::vector<std::string>{"opened"});
  EXPECT_EQ(panel->localScale, glm::vec3(1.0f)) << "the new tween first moves at the next update";

  Frames(1, 0.02f);
  // One of five frames has passed for the second tween: 1 + (0.5 - 1) * 0.2 = 0.9. It starts from
  // the scale the first tween ended on.
  EXPECT_NEAR(panel->localScale.x, 0.9f, 1e-4f);
  Frames(4, 0.02f);
  EXPECT_EQ(steps, (std::vector<std::string>{"opened", "closed"}));
  EXPECT_EQ(panel->localScale, glm::vec3(0.5f));
}

TEST_F(TweenTest, CompletionMayKillOtherTweensOfItsTarget) {
  Transform* panel = Panel();
  int lateCompleted = 0;
  // This tween starts first and its completion has to run first. If the ScaleY callback ran before
  // it, lateCompleted would be 1.
  Tweens::ScaleX(panel, 1.0f, 0.04f).OnComplete([&] { Tweens::Kill(panel); });
  Tweens::ScaleY(panel, 1.0f, 0.04f).OnComplete([&] { ++lateCompleted; });  // ends in the same update
  Tweens::LocalMoveX(panel, 9.0f, 0.2f).OnComplete([&] { ++lateCompleted; });
  Frames(20, 0.02f);
  EXPECT_EQ(lateCompleted, 0);
  EXPECT_FLOAT_EQ(panel->localScale.x, 1.0f);
  // The move was stopped at about 0.04 of its 0.2 s, so x stays short of 9.
  EXPECT_LT(panel->localPosition.x, 9.0f);
}

TEST_F(TweenTest, ClosingStartsWhereAStoppedOpeningLeftOff) {
  Transform* panel = Panel();
  Tweens::Scale(panel, 1.0f, 0.2f, Ease::Linear);
  Frames(5, 0.02f);
  const float halfOpen = panel->localScale.x;

  Tweens::Kill(panel);
  Tweens::Scale(panel, 0.1f, 0.2f, Ease::Linear);
  Frames(1, 0.02f);
  // halfOpen is 0.55, so a tenth of the way back to 0.1 gives 0.55 - 0.45 * 0.1 = 0.505. A start
  // fixed at full scale would give 0.91.
  EXPECT_NEAR(panel->localScale.x, halfOpen + (0.1f - halfOpen) * 0.1f, 1e-4f);
  Frames(9, 0.02f);
  EXPECT_FLOAT_EQ(panel->localScale.x, 0.1f);
}

TEST_F(TweenTest, ThrowingCompletionIsLoggedAndTheOthersStillComplete) {
  Transform* a = Panel("A");
  Transform* b = Panel("B");
  int completed = 0;
  // Started before the tween on b, so the throw must not cut short the update in which b completes
  // as well. Both need three frames of 0.02 s to pass 0.05 s.
  Tweens::Scale(a, 1.0f, 0.05f).OnComplete([] { throw std::runtime_error("broken after-step"); });
  Tweens::Scale(b, 1.0f, 0.05f).OnComplete([&] { ++completed; });
  Frames(5, 0.02f);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(engine::Log::Contains("broken after-step", engine::LogLevel::Error)) << LogText();
  Frames(1, 0.02f);  // the next frame runs normally
  EXPECT_EQ(Manager().activeCount(), 0);
}

TEST_F(TweenTest, EndedOrKilledReferenceGoesQuietlyEmpty) {
  Transform* panel = Panel();
  int completed = 0;
  engine::TweenRef tween = Tweens::Scale(panel, 1.0f, 0.1f);
  EXPECT_TRUE(tween.active());
  tween.Kill();
  EXPECT_FALSE(tween.active());
  tween.OnComplete([&] { ++completed; });  // too late: nothing to attach to
  Frames(10, 0.02f);
  EXPECT_EQ(completed, 0);
  // No frame ran between start and Kill, so the scale is still the one Panel set.
  EXPECT_FLOAT_EQ(panel->localScale.x, 0.1f);

  engine::TweenRef empty;
  // A reference with no tween behind it accepts the same chained calls and ignores them.
  empty.OnComplete([&] { ++completed; }).Kill();
  EXPECT_FALSE(empty.active());
}

TEST_F(TweenTest, ALaterTweenOfTheSameValueWritesLast) {
  Transform* panel = Panel();
  Tweens::LocalMoveY(panel, 10.0f, 0.1f);
  // Both tweens run side by side for the same time and write the same y in each update, so the
  // result depends on the order of writing.
  Tweens::LocalMoveY(panel, -10.0f, 0.1f);
  Frames(10, 0.02f);
  EXPECT_FLOAT_EQ(panel->localPosition.y, -10.0f);
}

// A value on a component reached through a getter and a setter.
class Dial : public engine::Component {
 public:
  float level = 0.0f;
  glm::vec2 offset{0.0f};
};

TEST_F(TweenTest, GetterSetterTweensReadTheStartNowAndStopWithTheirTarget) {
  Dial* dial = GameObject::Create("Dial")->AddComponent<Dial>();
  dial->level = 2.0f;
  dial->offset = {10.0f, -10.0f};
  // The lambdas below capture a raw dial pointer. This handle is what ties the tweens to the
  // component, so that no getter or setter touches it after Destroy.
  engine::Handle<engine::Component> target(dial);
  int completed = 0;
  // The start value 2 comes from the getter, and level reaches 4 after five frames. The offset
  // tween lasts twice as long and is then half-way, at (5, -5).
  Tweens::To<float>(
      target, [dial] { return dial->level; }, [dial](const float& v) { dial->level = v; }, 4.0f, 0.1f, Ease::Linear)
      .OnComplete([&] { ++completed; });
  Tweens::To<glm::vec2>(
      target, [dial] { return dial->offset; }, [dial](const glm::vec2& v) { dial->offset = v; }, glm::vec2(0.0f), 0.2f,
      Ease::Linear)
      .OnComplete([&] { completed += 100; });

  Frames(5, 0.02f);
  EXPECT_FLOAT_EQ(dial->level, 4.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_NEAR(dial->offset.x, 5.0f, 1e-4f);
  EXPECT_NEAR(dial->offset.y, -5.0f, 1e-4f);

  GameObject::Destroy(dial);
  // The offset tween had 0.1 s left, and these frames cover 0.2 s; had it gone on, completed would
  // have become 101.
  Frames(10, 0.02f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

TEST_F(TweenTest, ThrowingSetterIsLoggedAndItsTweenStops) {
  Dial* dial = GameObject::Create("Dial")->AddComponent<Dial>();
  int calls = 0;
  int completed = 0;
  Tweens::To<float>(
      engine::Handle<engine::Component>(dial), [] { return 0.0f; },
      [&](const float&) {
        // Five updates would fit in 0.1 s, so a count of 1 shows that the tween was dropped at its
        // first throw.
        ++calls;
        throw std::runtime_error("setter broke");
      },
      1.0f, 0.1f)
      .OnComplete([&] { ++completed; });
  Frames(10, 0.02f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(engine::Log::Contains("setter broke", engine::LogLevel::Error)) << LogText();
}

TEST_F(TweenTest, SetterMayStartTweensEvenWhenStorageGrows) {
  Dial* dial = GameObject::Create("Dial")->AddComponent<Dial>();
  Transform* panel = Panel();
  bool spawned = false;
  Tweens::To<float>(
      engine::Handle<engine::Component>(dial), [dial] { return dial->level; },
      [&, dial](const float& v) {
        dial->level = v;
        // The setter runs again at later updates, and without this guard each run would start
        // another 500 tweens.
        if (spawned) return;
        spawned = true;
        // The new tweens may force the manager to move its storage while this tween's setter is
        // still on the stack. The outer tween must still finish at 1 afterwards.
        for (int i = 0; i < 500; ++i) Tweens::LocalMoveX(panel, float(i), 0.1f);
      },
      1.0f, 0.1f, Ease::Linear);
  Frames(10, 0.02f);
  EXPECT_FLOAT_EQ(dial->level, 1.0f);
  // All 500 write the same x, and the one started last, with target 499, writes last.
  EXPECT_FLOAT_EQ(panel->localPosition.x, 499.0f);
  EXPECT_EQ(Manager().activeCount(), 0);
}

}  // namespace
