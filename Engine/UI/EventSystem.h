#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <vector>

#include "Engine/Core/Handle.h"
#include "Engine/UI/PointerEventData.h"

namespace engine {

class GameObject;

// The world's pointer dispatcher and selection: EventSystem::current(). Run by the UI pass in
// the Input phase, it takes this frame's pointer events (mouse and touch alike, touch being the
// left button) in arrival order, raycasts each position through the canvases topmost first and
// calls the handler interfaces (EventHandlers.h):
//   move    exit on the objects the pointer left, then enter on the ones it reached (each
//           object of the parent chain up to the common parent), also while a button is held;
//           with a button held, a drag starts once the pointer is pixelDragThreshold away from
//           the press (at once for handlers that turn the threshold off)
//   down    the first object up the chain with a down handler (or else a click handler) takes
//           the press; the drag handler up the chain is noted; a selectable becomes selected
//   up      up goes to the object that took the press; click too when the pointer is over that
//           same object and the press is still eligible
//   wheel   the first scroll handler up the chain
// Enter and exit carry the left button's data: eligibleForClick is true exactly while a left
// press is held and has not turned into a drag. The pointer counts only once it has reported
// something, so a world without input sees no hover.
class EventSystem {
 public:
  static EventSystem& current();  // the current world's, made on first use
  static EventSystem* find();     // the current world's if it exists

  int pixelDragThreshold = 10;

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  // Deselect handlers on the old object, then select handlers on the new one (nullptr: none).
  void SetSelectedGameObject(GameObject* selected);
  // The pointer is over a raycast target.
  bool IsPointerOverGameObject() const { return hovered_.get() != nullptr; }
  // The object under the pointer as of the last event.
  GameObject* pointerEnterObject() const { return hovered_.get(); }

  // One frame of pointer handling; the UI pass calls it once per frame.
  void Process();

 private:
  void MoveTo(glm::vec2 position);
  void HandleExitAndEnter(PointerEventData& data, GameObject* target);
  void Press(PointerEventData& data);
  void Release(PointerEventData& data);
  void Scroll(glm::vec2 wheel);
  void ProcessDrag(PointerEventData& data);
  void DeselectIfSelectionChanged(GameObject* pressed);

  std::array<PointerEventData, 3> data_;
  std::array<bool, 3> held_{};
  std::array<Handle<GameObject>, 3> lastPress_;
  std::vector<Handle<GameObject>> enteredChain_;  // objects that got enter and not yet exit
  Handle<GameObject> hovered_;
  Handle<GameObject> selected_;
  glm::vec2 position_{0.0f};
  bool pointerSeen_ = false;
  bool selecting_ = false;
};

}  // namespace engine
