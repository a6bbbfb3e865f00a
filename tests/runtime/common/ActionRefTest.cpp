#include <gtest/gtest.h>

#include "Runtime/Common/ActionRef.h"

namespace {

struct Doubler {
  int calls = 0;
  void Apply(int& x) {
    ++calls;
    x *= 2;
  }
};
struct AddOne {
  void Apply(int& x) { x += 1; }
};

TEST(ActionRefTest, HandlersRunInOrderOnTheSameVariableAndRemovalTakesTheLastOccurrence) {
  Quilmar::ActionRef<int> chain;
  Doubler h1;
  AddOne h2;
  chain += {&h1, &Doubler::Apply};
  chain += {&h2, &AddOne::Apply};
  int x = 10;
  if (chain) chain.Invoke(x);
  EXPECT_EQ(x, 21);

  chain -= {&h1, &Doubler::Apply};  // a handler made anew matches the one added earlier
  x = 10;
  if (chain) chain.Invoke(x);
  EXPECT_EQ(x, 11);

  chain -= {&h2, &AddOne::Apply};
  EXPECT_FALSE(chain);  // losing the last handler leaves no chain
  x = 10;
  if (chain) chain.Invoke(x);
  EXPECT_EQ(x, 10);
}

TEST(ActionRefTest, TheSameHandlerTwiceRunsTwiceAndOneRemovalLeavesOne) {
  Quilmar::ActionRef<int> chain;
  Doubler h;
  Doubler other;
  chain += {&h, &Doubler::Apply};
  chain += {&h, &Doubler::Apply};
  chain -= {&other, &Doubler::Apply};  // another object: not the same handler
  int x = 1;
  chain.Invoke(x);
  EXPECT_EQ(x, 4);
  chain -= {&h, &Doubler::Apply};
  x = 1;
  chain.Invoke(x);
  EXPECT_EQ(x, 2);
  EXPECT_EQ(chain.count(), 1u);
}

TEST(ActionRefTest, RemovalTakesTheLastOfSeveralOccurrences) {
  // h1, h2, h1: taking out the last h1 leaves h1 then h2 (10 → 21); the first would leave h2
  // then h1 (10 → 22).
  Quilmar::ActionRef<int> chain;
  Doubler h1;
  AddOne h2;
  chain += {&h1, &Doubler::Apply};
  chain += {&h2, &AddOne::Apply};
  chain += {&h1, &Doubler::Apply};
  chain -= {&h1, &Doubler::Apply};
  int x = 10;
  chain.Invoke(x);
  EXPECT_EQ(x, 21);
}

TEST(ActionRefTest, AFailingHandlerEndsTheInvocationAndReachesTheInvoker) {
  Quilmar::ActionRef<float, char16_t> chain;
  struct Thrower {
    void Apply(float&, char16_t&) { throw std::runtime_error("no"); }
  } t;
  struct Setter {
    void Apply(float& f, char16_t&) { f = 1; }
  } s;
  chain += {&t, &Thrower::Apply};
  chain += {&s, &Setter::Apply};
  float f = 0;
  char16_t c = u'A';
  EXPECT_THROW(chain.Invoke(f, c), std::runtime_error);
  EXPECT_EQ(f, 0);
}

TEST(ActionRefTest, AConnectedHandlerStaysUntilItsTokenIsDroppedAndRemovalByValueSparesOtherTokens) {
  Quilmar::ActionRef<int> chain;
  Doubler d;
  AddOne a;
  {
    auto token = chain.Connect(&d, &Doubler::Apply);
    chain += {&a, &AddOne::Apply};
    int x = 10;
    chain.Invoke(x);
    EXPECT_EQ(x, 21);
  }
  int x = 10;
  chain.Invoke(x);
  EXPECT_EQ(x, 11);  // the holder went: its handler went with it
  EXPECT_EQ(chain.count(), 1u);

  auto first = chain.Connect({&d, &Doubler::Apply});
  auto second = chain.Connect({&d, &Doubler::Apply});
  chain -= {&d, &Doubler::Apply};  // the last occurrence: the second token's entry
  EXPECT_EQ(chain.count(), 2u);
  second.reset();  // already out by value: takes nothing else
  EXPECT_EQ(chain.count(), 2u);
  first.reset();
  x = 10;
  chain.Invoke(x);
  EXPECT_EQ(x, 11);
}

}  // namespace
