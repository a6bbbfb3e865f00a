/*
 * Runs the bench component for twelve frames beside an animator built from inline JSON, and reads
 * its work back from the two animator parameters it drives.
 */
#include "Test/test.h"

#include <gtest/gtest.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Core/GameObject.h"
#include "support/TestWorld.h"

namespace {

// Nothing consumes "type" here, so the bench's firing can be read off the parameter.
const char* kController = R"({"$type": "AnimatorController", "key": "Bench",
  "parameters": [{"name": "type", "type": "Trigger"}, {"name": "random", "type": "Float", "defaultFloat": -1}],
  "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]})";

class testTest : public testing_support::TestWorld {};

TEST_F(testTest, FiresTypeOnTheFirstTwoFramesThenOncePerIntervalAndFeedsRandomEveryFrame) {
  UseContent({{"Catalogue/Test/bench.json", kController}});
  auto* object = engine::GameObject::Create("Cat");
  auto* animator = object->AddComponent<engine::Animator>();
  animator->runtimeAnimatorController = engine::AssetCatalogue::LoadAsset<engine::AnimatorController>("Bench");
  animator->Rebind();
  auto* bench = object->AddComponent<test>();
  bench->animator = animator;

  std::vector<int> fired;
  // Starts outside the 0 to 1 range, so the first frame's comparison cannot match by chance.
  float lastRandom = -1.0f;
  for (int frame = 1; frame <= 12; ++frame) {
    Frames(1, 0.25f);
    if (animator->GetBool("type")) fired.push_back(frame);
    // Cleared by hand after each reading; a trigger left set would count as fired again in the
    // next frame.
    animator->ResetTrigger("type");
    const float random = animator->GetFloat("random");
    EXPECT_GE(random, 0.0f);
    EXPECT_LE(random, 1.0f);
    EXPECT_NE(random, lastRandom);
    lastRandom = random;
  }
  // Frames last 0.25 s, so 5 and 9 lie four frames, or 1.0 s, apart.
  EXPECT_EQ(fired, (std::vector<int>{1, 2, 5, 9}));
}

}  // namespace
