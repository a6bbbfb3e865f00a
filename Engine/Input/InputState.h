#pragma once
#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "Engine/Input/InputControl.h"
#include "Engine/Input/Key.h"

namespace engine {

// The keyboard and mouse as the current frame sees them; the current world holds them, so a new
// world starts with nothing held.
//
// Frame bookkeeping: the "this frame" part (went down, went up, the ordered event lists) belongs
// to one frame. Events arriving between two frames (SDL polling, or a test's Simulate* calls)
// belong to the next frame: the first of them clears what the previous frame saw. A frame with
// no events sees nothing went down or up. BeginFrame() does that clearing without an event (the
// runners call it before polling); events already waiting for the coming frame are kept, so a
// test may simulate, then run the frame. "Is pressed" survives frames until the release.
//
// Touch drives the mouse's left button and the pointer position (primary finger only).
class InputState {
 public:
  struct ButtonEvent {
    InputControl control;
    bool down;
  };
  struct PointerEvent {
    enum class Type : uint8_t { Move, Down, Up, Wheel };
    Type type;
    MouseButton button;  // Down and Up only
    glm::vec2 position;  // the pointer when it happened, in screen (renderer) pixels
    glm::vec2 wheel;     // Wheel only
  };

  static void BeginFrame();
  // Releases every held button, reporting the releases (the window lost focus).
  static void ReleaseAll();

  // Injected events; SDL's adapter and tests use the same entry points. A press of a control
  // that is already held, or a release of one that is not, is ignored.
  static void SimulateKey(Key key, bool down);
  static void SimulateMouseButton(MouseButton button, bool down);
  static void SimulatePointerMove(glm::vec2 position);
  static void SimulateWheel(glm::vec2 delta);

  static bool GetKey(Key key);      // held now
  static bool GetKeyDown(Key key);  // went down this frame
  static bool GetKeyUp(Key key);    // went up this frame
  static bool GetMouseButton(MouseButton button);
  static bool GetMouseButtonDown(MouseButton button);
  static bool GetMouseButtonUp(MouseButton button);  // released this frame
  static bool IsPressed(InputControl control);

  static glm::vec2 pointerPosition();
  static glm::vec2 wheelDelta();  // summed over this frame
  // This frame's button and pointer events, in arrival order.
  static const std::vector<ButtonEvent>& buttonEvents();
  static const std::vector<PointerEvent>& pointerEvents();
};

}  // namespace engine
