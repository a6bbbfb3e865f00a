/*
 * Fetches and releases items of a small pooled component to check the pool's order, the parent of
 * its copies and its calls to SetUp. The pool copies a template when no released item is waiting,
 * and otherwise returns the one released first.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Runtime/Common/PoolItem.h"
#include "support/TestWorld.h"

namespace {

class Pooled : public Quilmar::PoolItem<Pooled> {
 public:
  int setUps = 0;
  // Counts fetches, since the pool calls this each time it hands the item out.
  void SetUp() override { ++setUps; }
  static void Reflect(engine::ClassBuilder<Pooled>& b) { b.Base<Quilmar::PoolItem<Pooled>>(); }
};

using ObjectPoolTest = testing_support::TestWorld;

TEST_F(ObjectPoolTest, ReleasedItemsComeBackOldestFirstWithSetUpOnEveryFetch) {
  auto* templ = engine::GameObject::Create("Template");
  templ->AddComponent<Pooled>();
  // The template is inactive, so its copies are too.
  templ->SetActive(false);
  auto* root = engine::GameObject::Create("Root");
  Quilmar::ObjectPool<Pooled> pool;
  pool.SetUp(templ, root->transform());

  Pooled* a = pool.GetItem();
  EXPECT_EQ(a->transform()->parent(), root->transform());
  EXPECT_FALSE(a->gameObject()->activeSelf());  // the pool never changes active states
  Pooled* b = pool.GetItem();
  EXPECT_NE(a, b);
  EXPECT_EQ(root->transform()->childCount(), 2u);
  a->Release();
  b->Release();
  EXPECT_EQ(pool.GetItem(), a);
  EXPECT_EQ(pool.GetItem(), b);
  EXPECT_EQ(root->transform()->childCount(), 2u);  // no new copies
  // One call for the first fetch and one for the fetch after the release.
  EXPECT_EQ(a->setUps, 2);
}

TEST_F(ObjectPoolTest, WithoutARootCopiesStayAtTheTopOfTheScene) {
  auto* templ = engine::GameObject::Create("Template");
  templ->AddComponent<Pooled>();
  Quilmar::ObjectPool<Pooled> pool;
  // A null root is allowed: the copy then has no parent and sits in the active scene.
  pool.SetUp(templ, nullptr);
  Pooled* item = pool.GetItem();
  EXPECT_EQ(item->transform()->parent(), nullptr);
  EXPECT_EQ(item->gameObject()->scene(), &world->activeScene());
  EXPECT_TRUE(item->gameObject()->activeSelf());
}

}  // namespace

ENGINE_REGISTER(Pooled)
