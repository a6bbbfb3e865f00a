/*
 * Turns the frame's pointer events into handler calls. Process replays them in arrival order, and
 * each event goes through MoveTo first, which raycasts, sends exit and enter and advances drags,
 * so that Press, Release and Scroll find hovered_ up to date. Each button has its own
 * PointerEventData in data_, which carries a press from down to up, while held_ tells whether that
 * button is down. Objects are kept as Handles and read back with get() around handler calls, since
 * a handler may destroy them.
 */
#include "Engine/UI/EventSystem.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputState.h"
#include "Engine/UI/ExecuteEvents.h"
#include "Engine/UI/UISystem.h"

namespace engine {
namespace {
constexpr float kDoubleClickTime = 0.3f;

// An object counts as its own ancestor; a null object has none.
bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* object) {
  for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
    if (t->gameObject() == ancestor) return true;
  return false;
}
}  // namespace

EventSystem& EventSystem::current() {
  return World::current().Service<EventSystem>();
}

EventSystem* EventSystem::find() {
  return World::exists() ? World::current().FindService<EventSystem>() : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  // A nested call from a handler would change the selection while the outer call is still halfway
  // through, so it is dropped.
  if (selecting_) {
    Log::Error("SetSelectedGameObject was called from a select or deselect handler; the selection is unchanged");
    return;
  }
  GameObject* old = selected_.get();
  if (old == selected) return;
  selecting_ = true;
  // OnDeselect runs while selected_ still names the old object, and OnSelect runs once it names
  // the new one.
  if (old) ExecuteEvents::Execute<IDeselectHandler>(old, &IDeselectHandler::OnDeselect);
  selected_ = selected;
  if (selected) ExecuteEvents::Execute<ISelectHandler>(selected, &ISelectHandler::OnSelect);
  selecting_ = false;
}

void EventSystem::Process() {
  // Press and Release find their slot in held_ and lastPress_ through data.button, so it has to
  // match the index in data_.
  for (size_t b = 0; b < data_.size(); ++b) data_[b].button = static_cast<PointerEventData::InputButton>(b);
  const auto& events = InputState::pointerEvents();
  if (!events.empty()) pointerSeen_ = true;
  // Before the first event position_ is only its initial (0, 0), and raycasting there would hover
  // whatever lies in that spot.
  if (!pointerSeen_) return;
  UISystem& ui = UISystem::Get();
  // What lies under a resting pointer changes as windows open, close and move.
  MoveTo(position_);
  for (size_t i = 0; i < events.size(); ++i) {
    const InputState::PointerEvent ev = events[i];
    // Moving first makes a press or release act on what lies under its own position, even when
    // several events arrive in one frame.
    MoveTo(ui.ScreenToCanvas(ev.position));
    const size_t b = static_cast<size_t>(ev.button);
    switch (ev.type) {
      case InputState::PointerEvent::Type::Move:
        break;
      case InputState::PointerEvent::Type::Down:
        // A second Down while held, or an Up without a Down, is ignored, so Press and Release
        // alternate for each button. Button values beyond the three slots are dropped too.
        if (b < data_.size() && !held_[b]) Press(data_[b]);
        break;
      case InputState::PointerEvent::Type::Up:
        if (b < data_.size() && held_[b]) Release(data_[b]);
        break;
      case InputState::PointerEvent::Type::Wheel:
        Scroll(ev.wheel);
        break;
    }
  }
}

void EventSystem::MoveTo(glm::vec2 position) {
  for (PointerEventData& d : data_) {
    // Measured from the previous MoveTo, so the call for a resting pointer gives a zero delta.
    // position_ may only be overwritten after this loop.
    d.delta = position - position_;
    d.position = position;
  }
  position_ = position;
  GameObject* target = UISystem::Get().Raycast(position);
  hovered_ = target;
  // Reads the previous target from data_[0].pointerEnter, so it has to run before the loop below
  // stores the new one in every slot.
  HandleExitAndEnter(data_[0], target);
  for (PointerEventData& d : data_) d.pointerEnter = target;
  for (size_t b = 0; b < data_.size(); ++b)
    if (held_[b]) ProcessDrag(data_[b]);
}

// Compares the old target (data.pointerEnter) with the new one and keeps enteredChain_ as the
// record of who is owed an exit. Going from Panel > Row > Button to Panel > Icon sends exit to
// Button and Row, then enter to Icon, while Panel and its parents hear nothing.
void EventSystem::HandleExitAndEnter(PointerEventData& data, GameObject* target) {
  // Forget what was destroyed while hovered.
  enteredChain_.erase(
      std::remove_if(enteredChain_.begin(), enteredChain_.end(), [](const Handle<GameObject>& h) { return !h; }),
      enteredChain_.end());
  GameObject* old = data.pointerEnter.get();
  if (!target || !old) {
    // Child first: up the old target's chain, then whatever else still counts as entered.
    for (Transform* t = old ? old->transform() : nullptr; t; t = t->parent()) {
      // Only objects on record get an exit; a parent acquired after the enter was sent is passed
      // over.
      auto it = std::find(enteredChain_.begin(), enteredChain_.end(), Handle<GameObject>(t->gameObject()));
      if (it == enteredChain_.end()) continue;
      enteredChain_.erase(it);
      ExecuteEvents::Execute<IPointerExitHandler>(t->gameObject(), &IPointerExitHandler::OnPointerExit, data);
    }
    // What remains was entered but no longer sits above the old target, for instance because that
    // target was destroyed or moved to another parent.
    for (size_t i = 0; i < enteredChain_.size(); ++i)
      if (GameObject* h = enteredChain_[i].get())
        ExecuteEvents::Execute<IPointerExitHandler>(h, &IPointerExitHandler::OnPointerExit, data);
    enteredChain_.clear();
    if (!target) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  // An empty record lets even an unchanged target be entered afresh, which is why the break in the
  // enter loop tests for emptiness as well.
  if (old == target && !enteredChain_.empty()) return;
  // The nearest object that both the old and the new target sit under keeps its hover.
  GameObject* common = nullptr;
  // The search starts at the target itself, so moving from a child to its parent makes the parent
  // common: the child gets its exit and nobody gets an enter.
  if (old)
    for (Transform* t = target->transform(); t && !common; t = t->parent())
      if (IsAncestorOrSelf(t->gameObject(), old)) common = t->gameObject();
  if (old && !enteredChain_.empty()) {
    for (Transform* t = old->transform(); t; t = t->parent()) {
      GameObject* o = t->gameObject();
      // Without a common parent this never matches and the exits run up to the root.
      if (o == common) break;
      ExecuteEvents::Execute<IPointerExitHandler>(o, &IPointerExitHandler::OnPointerExit, data);
      enteredChain_.erase(std::remove(enteredChain_.begin(), enteredChain_.end(), Handle<GameObject>(o)),
                          enteredChain_.end());
    }
  }
  // Exit handlers above still saw the old target in pointerEnter; enter handlers below see the new
  // one.
  data.pointerEnter = target;
  for (Transform* t = target->transform(); t; t = t->parent()) {
    GameObject* o = t->gameObject();
    if (o == common && !enteredChain_.empty()) break;
    if (std::find(enteredChain_.begin(), enteredChain_.end(), Handle<GameObject>(o)) != enteredChain_.end()) continue;
    enteredChain_.emplace_back(o);
    ExecuteEvents::Execute<IPointerEnterHandler>(o, &IPointerEnterHandler::OnPointerEnter, data);
  }
}

// Compares the nearest select handler up the chain, not the pressed object itself, so pressing a
// child of the selected object keeps the selection. Pressing elsewhere or on nothing clears it; no
// new selection is made here.
void EventSystem::DeselectIfSelectionChanged(GameObject* pressed) {
  GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(pressed);
  if (selectHandler != selected_.get()) SetSelectedGameObject(nullptr);
}

void EventSystem::Press(PointerEventData& data) {
  const size_t b = static_cast<size_t>(data.button);
  held_[b] = true;
  GameObject* current = hovered_.get();
  data.eligibleForClick = true;
  data.delta = glm::vec2(0.0f);
  data.dragging = false;
  // Set anew for each press and before OnInitializePotentialDrag below, where a handler can turn
  // it off for this press.
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  // Runs before the down handlers, so a selection made in OnPointerDown is not cleared again.
  DeselectIfSelectionChanged(current);
  GameObject* pressed =
      ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(current, &IPointerDownHandler::OnPointerDown, data);
  // An object that only handles clicks must still be recorded as pressed, or Release would have
  // nothing to match the click against.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
  const float now = Time::unscaledTime();
  // Each press is compared with the one before it on this button: presses on one object at 1.00,
  // 1.20 and 1.45 s count 1, 2 and 3, and one at 1.80 s starts again at 1. A press that nobody
  // takes counts 1.
  if (pressed && pressed == lastPress_[b].get() && now - data.clickTime < kDoubleClickTime)
    ++data.clickCount;
  else
    data.clickCount = 1;
  data.clickTime = now;
  lastPress_[b] = pressed;
  data.pointerPress = pressed;
  data.rawPointerPress = current;
  data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
  if (GameObject* drag = data.pointerDrag.get())
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, &IInitializePotentialDragHandler::OnInitializePotentialDrag, data);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  GameObject* drag = data.pointerDrag.get();
  if (!drag || !data.IsPointerMoving()) return;
  if (!data.dragging) {
    const float moved = glm::length(data.position - data.pressPosition);
    // The straight distance from the press counts, in canvas units. With a threshold of 10, a
    // press at (100, 100) moved to (106, 107) is about 9.2 away and waits; (106, 108) is exactly
    // 10 and begins the drag.
    if (data.useDragThreshold && moved < static_cast<float>(pixelDragThreshold)) return;
    ExecuteEvents::Execute<IBeginDragHandler>(drag, &IBeginDragHandler::OnBeginDrag, data);
    data.dragging = true;
  }
  // A drag takes the press away from a button under it: it gets its up now and never a click.
  if (data.pointerPress.get() != data.pointerDrag.get()) {
    // Clearing pointerPress afterwards keeps Release from sending a second up.
    if (GameObject* press = data.pointerPress.get())
      ExecuteEvents::Execute<IPointerUpHandler>(press, &IPointerUpHandler::OnPointerUp, data);
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  // Read again because the begin or up handlers may have destroyed the dragged object.
  if (GameObject* still = data.pointerDrag.get())
    ExecuteEvents::Execute<IDragHandler>(still, &IDragHandler::OnDrag, data);
}

void EventSystem::Release(PointerEventData& data) {
  const size_t b = static_cast<size_t>(data.button);
  held_[b] = false;
  GameObject* current = hovered_.get();
  if (GameObject* press = data.pointerPress.get())
    ExecuteEvents::Execute<IPointerUpHandler>(press, &IPointerUpHandler::OnPointerUp, data);
  // Looked up from what is under the pointer now, so letting go over a different child of the same
  // button still clicks.
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
  // Fetched again because OnPointerUp may have destroyed the pressed object.
  GameObject* press = data.pointerPress.get();
  if (press && press == clickHandler && data.eligibleForClick)
    ExecuteEvents::Execute<IPointerClickHandler>(press, &IPointerClickHandler::OnPointerClick, data);
  data.eligibleForClick = false;
  data.pointerPress = nullptr;
  data.rawPointerPress = nullptr;
  if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(drag, &IEndDragHandler::OnEndDrag, data);
  // Cleared only after OnEndDrag, whose handlers therefore still see dragging as true.
  data.dragging = false;
  data.pointerDrag = nullptr;
}

void EventSystem::Scroll(glm::vec2 wheel) {
  PointerEventData& data = data_[0];
  // The wheel amount is present only during this call, so later events sent with the left button's
  // data carry none.
  data.scrollDelta = wheel;
  ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hovered_.get(), &IScrollHandler::OnScroll, data);
  data.scrollDelta = glm::vec2(0.0f);
}

}  // namespace engine
