#pragma once
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIEvent.h"

namespace engine {

// An on/off switch; `graphic` (the check mark) shows while it is on. Frame by frame:
//   frame  pointer / code                         Toggle does
//   1      goes down on it                        Pressed look, selected
//   n      comes up on it (a click)               isOn flips, onValueChanged(isOn)
//   n'     comes up elsewhere                     nothing changes
//   any    SetIsOn(v) with v != isOn              isOn = v, check mark, onValueChanged(v)
//   any    SetIsOnWithoutNotify(v)                isOn = v, check mark, no listener runs
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Handle<Graphic> graphic;
  UIEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(PointerEventData& eventData) override;

  static void Reflect(ClassBuilder<Toggle>& b);

 protected:
  void OnEnable() override;

 private:
  void Set(bool on, bool notify);
  void ShowCheck();
  bool isOn_ = true;
};

}  // namespace engine
