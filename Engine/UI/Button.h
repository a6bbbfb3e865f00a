#pragma once
#include "Engine/UI/ButtonClickedEvent.h"
#include "Engine/UI/Selectable.h"

namespace engine {

// A clickable widget. Frame by frame, primary button (looks as Selectable lists them):
//   frame  pointer                                   Button gets                         look
//   1      moves onto it                             OnPointerEnter                      Highlighted
//   2      goes down on it                           OnPointerDown (it becomes selected)  Pressed
//   3..    held, moving anywhere                     enter/exit as it crosses             Pressed
//   n      comes up on it                            OnPointerUp, OnPointerClick: onClick Selected
//   n'     comes up elsewhere                        OnPointerUp only, no click           Selected
//   -      a drag starts under it (scroll view)      OnPointerUp at once, no click later  Selected
// A press and release within one frame is a click too. Other buttons click nothing. A
// non-interactable button (or one under a non-interactable group) never runs onClick.
class Button : public Selectable, public IPointerClickHandler {
 public:
  ButtonClickedEvent onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  // What a click does: onClick, when active and interactable.
  void Press();

  static void Reflect(ClassBuilder<Button>& b);

 protected:
  // Reports bound listeners that cannot run (missing target or method), once per copy.
  void Awake() override;
};

}  // namespace engine
