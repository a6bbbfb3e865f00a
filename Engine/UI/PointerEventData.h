#pragma once
#include <glm/vec2.hpp>

#include "Engine/Core/Handle.h"
#include "Engine/Input/InputControl.h"

namespace engine {

class GameObject;

// What a pointer handler is told about one pointer button. The event system keeps one per mouse
// button and hands it to the handlers by reference: the data is transient, do not keep it.
// Positions are canvas world coordinates: screen pixels with the origin at the bottom left, y up
// (the same numbers as a UI object's Transform::position()).
class PointerEventData {
 public:
  using InputButton = MouseButton;

  InputButton button = InputButton::Left;
  glm::vec2 position{0.0f};       // where the pointer is now
  glm::vec2 delta{0.0f};          // moved since the last event
  glm::vec2 pressPosition{0.0f};  // where the button went down
  glm::vec2 scrollDelta{0.0f};    // wheel notches this event; y > 0 is away from the player (up)
  // Down and up on the same object still make a click: set on the press, cleared by a drag start
  // (when something under the press handles drags) and by the release.
  bool eligibleForClick = false;
  bool dragging = false;
  // False for handlers (slider) that want drags to start without the threshold.
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0.0f;

  Handle<GameObject> pointerEnter;     // the object the pointer is over (topmost raycast hit)
  Handle<GameObject> pointerPress;     // the object that took the press (down or click handler)
  Handle<GameObject> rawPointerPress;  // the object hit when the button went down
  Handle<GameObject> pointerDrag;      // the object that takes drags of this press

  bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace engine
