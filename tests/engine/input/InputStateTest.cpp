/*
 * Checks what InputState shows of keys, mouse and pointer in each frame. Simulated events wait
 * until the world steps; they then appear as down and up edges, held states and ordered event
 * lists. Edges and lists last for that frame, while held states stay until a release. The final
 * test covers the tables that turn names and characters into keys.
 */
#include <gtest/gtest.h>

#include "Engine/Core/World.h"
#include "Engine/Input/InputState.h"

using namespace engine;

namespace {

// Frames as the world runs them: events injected between frames belong to the next frame.
class InputFrames : public ::testing::Test {
 protected:
  // One step drops the edges of the old frame and makes the waiting events current, so a test
  // simulates first, then steps, then asks.
  void NextFrame() { world.Step(0.016f); }
  World world;
};

TEST_F(InputFrames, AKeyWentDownOnlyInItsFrameAndStaysPressedUntilReleased) {
  InputState::SimulateKey(Key::A, true);
  EXPECT_FALSE(InputState::GetKeyDown(Key::A)) << "between frames the press is the next frame's";
  NextFrame();
  EXPECT_TRUE(InputState::GetKeyDown(Key::A));
  EXPECT_TRUE(InputState::GetKey(Key::A));
  EXPECT_FALSE(InputState::GetKeyUp(Key::A));
  NextFrame();
  EXPECT_FALSE(InputState::GetKeyDown(Key::A));
  EXPECT_TRUE(InputState::GetKey(Key::A));
  InputState::SimulateKey(Key::A, true);  // a held key pressed again (repeat) is ignored
  NextFrame();
  EXPECT_FALSE(InputState::GetKeyDown(Key::A));
  InputState::SimulateKey(Key::A, false);
  NextFrame();
  EXPECT_TRUE(InputState::GetKeyUp(Key::A));
  EXPECT_FALSE(InputState::GetKey(Key::A));
  NextFrame();
  EXPECT_FALSE(InputState::GetKeyUp(Key::A));
}

// Comma is up again when the frame is read, yet both of its edges show. Comparing only the held
// state of two frames would lose such a quick tap.
TEST_F(InputFrames, PressAndReleaseInOneFrameShowBothEdgesInOrder) {
  InputState::SimulateKey(Key::Comma, true);
  InputState::SimulateKey(Key::Comma, false);
  InputState::SimulateKey(Key::B, true);
  NextFrame();
  EXPECT_TRUE(InputState::GetKeyDown(Key::Comma));
  EXPECT_TRUE(InputState::GetKeyUp(Key::Comma));
  EXPECT_FALSE(InputState::GetKey(Key::Comma));
  const auto& events = InputState::buttonEvents();
  // The size is asserted, not just expected, because the next lines index into the list.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].control, InputControl::Of(Key::Comma));
  EXPECT_TRUE(events[0].down);
  EXPECT_FALSE(events[1].down);
  EXPECT_EQ(events[2].control, InputControl::Of(Key::B));
}

TEST_F(InputFrames, MouseReleasedThisFrameAndPointerEvents) {
  InputState::SimulatePointerMove({100.0f, 50.0f});
  InputState::SimulateMouseButton(MouseButton::Left, true);
  NextFrame();
  EXPECT_TRUE(InputState::GetMouseButtonDown(MouseButton::Left));
  EXPECT_FALSE(InputState::GetMouseButtonUp(MouseButton::Left));
  InputState::SimulatePointerMove({120.0f, 60.0f});
  // A simulated button has no position of its own. The Up event takes the one from the move before
  // it, here (120, 60), so the move has to come first.
  InputState::SimulateMouseButton(MouseButton::Left, false);
  NextFrame();
  EXPECT_TRUE(InputState::GetMouseButtonUp(MouseButton::Left));
  EXPECT_FALSE(InputState::GetMouseButton(MouseButton::Left));
  EXPECT_EQ(InputState::pointerPosition(), glm::vec2(120.0f, 60.0f));
  const auto& pointer = InputState::pointerEvents();
  ASSERT_EQ(pointer.size(), 2u);
  EXPECT_EQ(pointer[0].type, InputState::PointerEvent::Type::Move);
  EXPECT_EQ(pointer[1].type, InputState::PointerEvent::Type::Up);
  EXPECT_EQ(pointer[1].position, glm::vec2(120.0f, 60.0f));
  NextFrame();
  EXPECT_FALSE(InputState::GetMouseButtonUp(MouseButton::Left));
  EXPECT_TRUE(InputState::pointerEvents().empty());
}

TEST_F(InputFrames, BeginFrameClearsTheLastFrameButKeepsWhatWaitsForTheNext) {
  InputState::SimulateKey(Key::Escape, true);
  NextFrame();
  // The press of Escape was used up by the frame before, so this extra call must neither repeat
  // its down edge nor let go of the key.
  InputState::BeginFrame();  // the SDL runner: before polling
  NextFrame();
  EXPECT_FALSE(InputState::GetKeyDown(Key::Escape));
  EXPECT_TRUE(InputState::GetKey(Key::Escape));
  InputState::SimulateKey(Key::Escape, false);
  InputState::BeginFrame();  // the headless runner: after the test simulated, before the frame
  NextFrame();
  EXPECT_TRUE(InputState::GetKeyUp(Key::Escape)) << "events waiting for the frame are kept";
  InputState::SimulateKey(Key::Q, true);
  // Q's press is still waiting at this point. ReleaseAll puts a release behind it and does not
  // drop it, so the next frame shows both edges and Q ends up not held.
  InputState::ReleaseAll();
  NextFrame();
  EXPECT_TRUE(InputState::GetKeyDown(Key::Q));
  EXPECT_TRUE(InputState::GetKeyUp(Key::Q));
  EXPECT_FALSE(InputState::GetKey(Key::Q));
}

TEST(Keys, NamesForPathsAndForPlayers) {
  EXPECT_EQ(KeyFromControlName("escape"), Key::Escape);
  EXPECT_EQ(KeyFromControlName("A"), Key::A);
  EXPECT_EQ(KeyFromControlName("leftarrow"), Key::LeftArrow);
  EXPECT_EQ(KeyFromControlName("1"), Key::Digit1);
  // An unknown name gives None and no error, so callers have to test for it.
  EXPECT_EQ(KeyFromControlName("nope"), Key::None);
  EXPECT_EQ(KeyDisplayName(Key::Z), "Z");
  EXPECT_EQ(KeyDisplayName(Key::Comma), "Comma");
  EXPECT_EQ(KeyFromCharacter(u'Q'), Key::Q);
  EXPECT_EQ(KeyFromCharacter(u'☆'), Key::None);
  // Every key's control name must lead back to the same key. Two keys sharing a name would fail
  // here for at least one of them.
  for (int k = 1; k < static_cast<int>(Key::Count); ++k)
    EXPECT_EQ(KeyFromControlName(KeyControlName(static_cast<Key>(k))), static_cast<Key>(k));
}

}  // namespace
