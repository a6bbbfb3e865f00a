#pragma once
// The pointer and selection handler interfaces. A component that derives from one of these
// receives that event when the event system (or ExecuteEvents) delivers it to the component's
// object; every enabled component of the object that implements it is called, in component
// order. The interfaces live together as they are read together; each is one call.

namespace engine {

class PointerEventData;

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  // The pointer came over this object or one of its children; also while a button is held.
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  // The pointer left this object (and its children).
  virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  // A button went down over this object (the first object up the parent chain that handles it).
  virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  // The button that went down over this object came up (wherever the pointer is now).
  virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  // Down and up on this object, still eligible for a click.
  virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  // A press landed on this drag handler; a drag may follow.
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  // Each pointer move while dragging.
  virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  // The wheel turned over this object; eventData.scrollDelta holds the notches.
  virtual void OnScroll(PointerEventData& eventData) = 0;
};

class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  // This object became the event system's selected object.
  virtual void OnSelect() = 0;
};

class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

}  // namespace engine
