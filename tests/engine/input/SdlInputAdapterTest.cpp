/*
 * Hands filled-in SDL events to TranslateSdlEvent and checks what InputState shows after the next
 * frame. The fixture's helpers zero an event and set just the fields that matter, so no window or
 * device is needed. The tests cover keys, mouse buttons, touch and the loss of focus.
 */
#include <gtest/gtest.h>

// Only SDL's event structs are used here; the adapter does the reading.
#include <SDL2/SDL_events.h>

#include "Engine/Core/World.h"
#include "Engine/Input/InputState.h"
#include "Engine/Input/SdlInputAdapter.h"

using namespace engine;

namespace {

class SdlInput : public ::testing::Test {
 protected:
  // As the runners do it: begin the input frame, (events,) then step the world.
  void NextFrame() {
    // The tests send their events before this call, so beginning an input frame must keep what is
    // still waiting for the world's step.
    BeginInputFrame();
    world.Step(0.016f);
  }
  World world;
  // Inside the fixture this name hides the engine's key type, which is why the tests spell out
  // engine::Key.
  static void Key(SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    TranslateSdlEvent(&e);
  }
  static void Button(Uint8 button, bool down, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    TranslateSdlEvent(&e);
  }
  // The position stays at zero; what counts in these events is which finger went down or up.
  static void Finger(Uint32 type, SDL_FingerID id) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    TranslateSdlEvent(&e);
  }
};

TEST_F(SdlInput, PhysicalKeysMapByPositionAndRepeatsAreIgnored) {
  Key(SDL_SCANCODE_A, true);
  Key(SDL_SCANCODE_COMMA, true);
  Key(SDL_SCANCODE_AC_BACK, true);
  Key(SDL_SCANCODE_0, true);
  Key(SDL_SCANCODE_1, true);
  NextFrame();
  EXPECT_TRUE(InputState::GetKeyDown(engine::Key::A));
  EXPECT_TRUE(InputState::GetKeyDown(engine::Key::Comma));
  EXPECT_TRUE(InputState::GetKeyDown(engine::Key::AndroidBack));
  EXPECT_TRUE(InputState::GetKeyDown(engine::Key::Digit0));
  EXPECT_TRUE(InputState::GetKeyDown(engine::Key::Digit1));
  Key(SDL_SCANCODE_A, true, /*repeat=*/true);
  NextFrame();
  EXPECT_FALSE(InputState::GetKeyDown(engine::Key::A));
  // The repeat leaves no trace in the event list either, so action maps that read the list do not
  // see it.
  EXPECT_TRUE(InputState::buttonEvents().empty());
  Key(SDL_SCANCODE_A, false);
  NextFrame();
  EXPECT_TRUE(InputState::GetKeyUp(engine::Key::A));
}

TEST_F(SdlInput, MouseButtonsCarryTheirPositionAndTouchIsNotCountedTwice) {
  Button(SDL_BUTTON_LEFT, true, 30, 40);
  Button(SDL_BUTTON_RIGHT, true, 30, 40, SDL_TOUCH_MOUSEID);  // SDL's copy of a touch
  NextFrame();
  EXPECT_TRUE(InputState::GetMouseButtonDown(MouseButton::Left));
  EXPECT_FALSE(InputState::GetMouseButton(MouseButton::Right));
  // No motion event was sent, so the position comes from the button event itself.
  EXPECT_EQ(InputState::pointerPosition(), glm::vec2(30, 40));
  Button(SDL_BUTTON_LEFT, false, 35, 40);
  NextFrame();
  EXPECT_TRUE(InputState::GetMouseButtonUp(MouseButton::Left));
  ASSERT_FALSE(InputState::pointerEvents().empty());
  EXPECT_EQ(InputState::pointerEvents().back().position, glm::vec2(35, 40));
}

TEST_F(SdlInput, TheFirstFingerIsThePrimaryPointer) {
  Finger(SDL_FINGERDOWN, 7);
  Finger(SDL_FINGERDOWN, 8);  // a second finger is ignored
  NextFrame();
  EXPECT_TRUE(InputState::GetMouseButtonDown(MouseButton::Left));
  // Finger 8 never led, so lifting it must not end the press that finger 7 still holds.
  Finger(SDL_FINGERUP, 8);
  NextFrame();
  EXPECT_TRUE(InputState::GetMouseButton(MouseButton::Left));
  Finger(SDL_FINGERUP, 7);
  NextFrame();
  EXPECT_TRUE(InputState::GetMouseButtonUp(MouseButton::Left));
  Finger(SDL_FINGERDOWN, 8);  // now another finger may lead
  NextFrame();
  EXPECT_TRUE(InputState::GetMouseButtonDown(MouseButton::Left));
  // TranslateSdlEvent is a free function that receives only the event, so the leading finger is
  // remembered outside the fixture. Lifting it here keeps it from leading on into a later test.
  Finger(SDL_FINGERUP, 8);
}

TEST_F(SdlInput, LosingFocusLetsGoOfHeldKeys) {
  Key(SDL_SCANCODE_W, true);
  NextFrame();
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  // A key let go while another window has the focus sends no key-up here. Without a release at
  // this point W would stay held.
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  TranslateSdlEvent(&e);
  NextFrame();
  EXPECT_TRUE(InputState::GetKeyUp(engine::Key::W));
  EXPECT_FALSE(InputState::GetKey(engine::Key::W));
}

}  // namespace
