/*
 * Checks what a copied object tree keeps, redirects and leaves behind, using a component whose
 * fields cover plain values, a list, and handles to an object, a component and transforms. The
 * first test builds a two-level tree and compares its copy field by field, the second copies an
 * inactive object under a parent, and the third moves an object without copying it. The two
 * copying tests read a shared wake counter, which has to be zeroed after the originals are built,
 * because adding a component to an active object wakes it at once.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "support/TestWorld.h"

namespace {

int gAwakeCount = 0;

class Linked : public engine::Component {
 public:
  int number = 0;
  std::vector<int> numbers;
  engine::Handle<engine::GameObject> other;
  engine::Handle<Linked> peer;
  std::vector<engine::Handle<engine::Transform>> list;
  int notReflected = 0;
  bool awoke = false;
  static void Reflect(engine::ClassBuilder<Linked>& b) {
    b.Base<engine::Component>()
        .Field("number", &Linked::number)
        .Field("numbers", &Linked::numbers)
        .Field("other", &Linked::other)
        .Field("peer", &Linked::peer)
        .Field("list", &Linked::list);
  }

 protected:
  void Awake() override {
    awoke = true;
    ++gAwakeCount;
  }
};

using InstantiateTest = testing_support::TestWorld;

TEST_F(InstantiateTest, CopiesTheTreeAndRemapsReferencesInsideIt) {
  auto* outside = engine::GameObject::Create("Outside");
  auto* root = engine::GameObject::Create("Root");
  auto* child = engine::GameObject::Create("Child");
  child->transform()->SetParent(root->transform(), false);
  child->transform()->localPosition = {1, 2, 3};
  auto* a = root->AddComponent<Linked>();
  auto* b = child->AddComponent<Linked>();
  a->number = 7;
  a->numbers = {1, 2};
  a->notReflected = 99;
  a->other = child;
  a->peer = b;
  // One entry lies inside the copied tree and one outside, so a single list shows both outcomes.
  a->list = {child->transform(), outside->transform()};
  b->other = outside;

  // The two AddComponent calls above already raised the counter, so without this reset the check
  // would see 4 instead of 2.
  gAwakeCount = 0;
  auto* copy = engine::GameObject::Instantiate(root);
  EXPECT_EQ(gAwakeCount, 2);  // woken before Instantiate returns

  ASSERT_NE(copy, root);
  auto* copyChild = copy->Find("Child");
  ASSERT_NE(copyChild, nullptr);
  EXPECT_NE(copyChild, child);
  EXPECT_EQ(copyChild->transform()->localPosition, glm::vec3(1, 2, 3));
  auto* ca = copy->GetComponent<Linked>();
  auto* cb = copyChild->GetComponent<Linked>();
  EXPECT_EQ(ca->number, 7);
  EXPECT_EQ(ca->numbers, (std::vector<int>{1, 2}));
  EXPECT_EQ(ca->notReflected, 0);  // only declared fields are copied
  EXPECT_EQ(ca->other.get(), copyChild);
  EXPECT_EQ(ca->peer.get(), cb);
  EXPECT_EQ(ca->list[0].get(), copyChild->transform());
  EXPECT_EQ(ca->list[1].get(), outside->transform());  // outside the tree: unchanged
  EXPECT_EQ(cb->other.get(), outside);
  EXPECT_TRUE(ca->awoke && cb->awoke);
  // The original is untouched.
  EXPECT_EQ(a->other.get(), child);
}

TEST_F(InstantiateTest, ParentKeepsLocalPlacementAndInactiveCopiesStayAsleep) {
  auto* parent = engine::GameObject::Create("Parent");
  parent->transform()->localPosition = {100, 0, 0};
  auto* templ = engine::GameObject::Create("T");
  templ->transform()->localPosition = {5, 0, 0};
  templ->AddComponent<Linked>();
  templ->SetActive(false);
  // T was still active when Linked was added, so the original has woken once; that wake must not
  // count towards the copy.
  gAwakeCount = 0;
  auto* copy = engine::GameObject::Instantiate(templ, parent->transform());
  EXPECT_EQ(copy->transform()->localPosition, glm::vec3(5, 0, 0));
  EXPECT_EQ(copy->transform()->position(), glm::vec3(105, 0, 0));
  EXPECT_EQ(parent->transform()->GetChild(0), copy->transform());
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(gAwakeCount, 0);
  copy->SetActive(true);
  EXPECT_EQ(gAwakeCount, 1);
}

TEST_F(InstantiateTest, ReparentingKeepsWorldPlacementWhenAsked) {
  auto* a = engine::GameObject::Create("A");
  a->transform()->localPosition = {10, 0, 0};
  auto* b = engine::GameObject::Create("B");
  b->transform()->localPosition = {3, 0, 0};
  // Passing true holds the world position: b stays at 3 under a parent at 10, so its local
  // position becomes 3 - 10 = -7.
  b->transform()->SetParent(a->transform(), true);
  EXPECT_EQ(b->transform()->position(), glm::vec3(3, 0, 0));
  EXPECT_EQ(b->transform()->localPosition, glm::vec3(-7, 0, 0));
  // b is already a's child, so this call would close a loop in the hierarchy; it must throw.
  EXPECT_THROW(a->transform()->SetParent(b->transform()), engine::SceneError);
}

}  // namespace

ENGINE_REGISTER(Linked)
