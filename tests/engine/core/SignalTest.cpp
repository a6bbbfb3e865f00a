#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Signal.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "support/TestWorld.h"

namespace {

using Log = std::vector<std::string>;

// A plain holder (no scene object): its token is what keeps its `this` out of the list.
struct Plain {
  Log* log;
  std::string name;
  void Hear(int n) { log->push_back(name + std::to_string(n)); }
};

class Listener : public engine::Component {
 public:
  Log* log = nullptr;
  void Hear(int n) { log->push_back(gameObject()->name() + std::to_string(n)); }
  static void Reflect(engine::ClassBuilder<Listener>& b) { b.Base<engine::Component>(); }
};

class SignalTest : public testing_support::TestWorld {
 protected:
  Listener* MakeListener(const std::string& name) {
    auto* l = engine::GameObject::Create(name)->AddComponent<Listener>();
    l->log = &log;
    return l;
  }
  Log log;
  engine::Signal<int> signal;
};

TEST_F(SignalTest, EntriesRunInListOrderFrontInsertsFirstAndRemovalByValueTakesTheFirstOrTheLast) {
  Plain a{&log, "a"}, b{&log, "b"};
  signal.Add({&a, &Plain::Hear});
  signal.Add({&b, &Plain::Hear});
  signal.Add({&a, &Plain::Hear});
  signal.Add({&b, &Plain::Hear}, /*toFront=*/true);
  signal.Emit(1);
  EXPECT_EQ(log, (Log{"b1", "a1", "b1", "a1"}));

  log.clear();
  EXPECT_TRUE(signal.RemoveFirst({&b, &Plain::Hear}));  // a call made anew matches
  EXPECT_TRUE(signal.RemoveLast({&a, &Plain::Hear}));
  signal.Emit(2);
  EXPECT_EQ(log, (Log{"a2", "b2"}));
  Plain other{&log, "a"};
  EXPECT_FALSE(signal.RemoveFirst({&other, &Plain::Hear}));  // another object is another call
  EXPECT_EQ(signal.size(), 2u);
}

TEST_F(SignalTest, ATokenCutsItsEntryWhenDroppedResetOrMovedOverAndOutlivesItsSignal) {
  Plain a{&log, "a"}, b{&log, "b"};
  std::optional<engine::Signal<int>::Token> ta(signal.Connect({&a, &Plain::Hear}));
  auto tb = signal.Connect({&b, &Plain::Hear});
  EXPECT_TRUE(ta->connected());
  ta.reset();  // dropped
  signal.Emit(1);
  EXPECT_EQ(log, (Log{"b1"}));

  engine::Signal<int>::Token moved = std::move(tb);
  EXPECT_FALSE(tb.connected());  // NOLINT(bugprone-use-after-move): a moved-from token holds nothing
  EXPECT_TRUE(moved.connected());
  moved = signal.Connect({&a, &Plain::Hear});  // moving another in cuts the one it held
  log.clear();
  signal.Emit(2);
  EXPECT_EQ(log, (Log{"a2"}));
  moved.reset();
  EXPECT_TRUE(signal.empty());

  auto late = std::make_unique<engine::Signal<int>>();
  engine::Signal<int>::Token survivor = late->Connect({&a, &Plain::Hear});
  late.reset();
  EXPECT_FALSE(survivor.connected());
  survivor.reset();  // nothing left to cut: no crash
}

// The one rule for changes made from inside an emit.
TEST_F(SignalTest, AnEmitRunsWhatWasThereWhenItBeganExceptEntriesCutOrWhoseOwnerWentMeanwhile) {
  Plain late{&log, "late"}, byValue{&log, "byValue"}, cut{&log, "cut"};
  Listener* dies = MakeListener("dies");
  engine::Signal<int>::Token cutToken;
  bool first = true;
  Plain owner{&log, "owner"};
  signal.Add({&owner, [&](int) {
                if (!first) return;
                first = false;
                signal.Add({&late, &Plain::Hear});                // waits for the next emit
                signal.RemoveFirst({&byValue, &Plain::Hear});     // still called in this one
                cutToken.reset();                                 // skipped from now on
                engine::GameObject::Destroy(dies->gameObject());  // skipped, then dropped
              }});
  signal.Add({&byValue, &Plain::Hear});
  cutToken = signal.Connect({&cut, &Plain::Hear});
  signal.Add({dies, &Listener::Hear});
  EXPECT_EQ(signal.size(), 4u);

  signal.Emit(1);
  EXPECT_EQ(log, (Log{"byValue1"}));
  EXPECT_EQ(signal.size(), 2u);  // the first entry and `late`
  log.clear();
  signal.Emit(2);
  EXPECT_EQ(log, (Log{"late2"}));
}

TEST_F(SignalTest, EmitUntilStopsAfterTheEntryThatAskedAndAThrowEndsTheEmit) {
  Plain a{&log, "a"}, b{&log, "b"};
  signal.Add({&a, &Plain::Hear});
  signal.Add({&b, &Plain::Hear});
  EXPECT_TRUE(signal.EmitUntil([&] { return !log.empty(); }, 1));
  EXPECT_EQ(log, (Log{"a1"}));

  engine::Signal<int> failing;
  failing.Add(+[](int) { throw std::runtime_error("no"); });
  failing.Add({&a, &Plain::Hear});
  log.clear();
  EXPECT_THROW(failing.Emit(1), std::runtime_error);
  EXPECT_TRUE(log.empty());
}

TEST_F(SignalTest, AHolderDestroyedByItsOwnCallbackEndsTheEmitSafely) {
  auto holder = std::make_unique<engine::Signal<int>>();
  Plain a{&log, "a"};
  Plain owner{&log, "owner"};
  holder->Add({&owner, [&](int) { holder.reset(); }});
  holder->Add({&a, &Plain::Hear});
  holder->Emit(1);  // the list as it began still runs; the signal itself is gone
  EXPECT_EQ(log, (Log{"a1"}));
}

}  // namespace
