#pragma once
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/Tween/Ease.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Runtime/UI/UILayer.h"
#include "Runtime/UI/WindowAnimationType.h"

namespace Quilmar {

// Base of every screen and dialog. Show and Hide each run a before-step at once and an
// after-step when the animation has ended:
//
//   state    | object   | showing | fader takes input | animation
//   hidden   | inactive | no      | no                | none
//   opening  | active   | yes     | no                | opening tweens
//   shown    | active   | yes     | yes               | none
//   closing  | active   | no      | no                | closing tweens
//
// An after-step that follows a tween runs from the tween update, never inside Show or Hide;
// an instant one (or one whose animation starts no tween) runs before they return. A new show
// or hide stops the running animation, whose after-step then never runs. Overrides of Show,
// Hide and the four steps call the base first, on every call. A subclass that overrides
// Show(bool) or Hide(bool) adds `using UIWindow::Show; using UIWindow::Hide;`.
class UIWindow : public engine::Component {
 public:
  // Layer setting
  UILayer layer = UILayer::Base;
  // Animation setting
  WindowAnimationType animationType = WindowAnimationType::None;
  engine::Ease inType = engine::Ease::OutBack;
  engine::Ease outType = engine::Ease::InBack;
  float animationTime = 0.2f;
  engine::Handle<engine::CanvasGroup> canvasGroup;
  engine::Handle<engine::RectTransform> pannel;
  // Stack setting
  bool useStack = false;

  bool showing() const { return _showing; }
  void Show() { Show(true); }
  void Hide() { Hide(true); }
  virtual void Show(bool fx);
  virtual void Hide(bool fx);
  // The show steps run even when the window was showing.
  void ForceShow();
  // The hide steps run even when the window was hidden.
  void ForceHide();

  static void Reflect(engine::ClassBuilder<UIWindow>& b);

 protected:
  virtual void _BeforeShow();
  virtual void _AfterShow();
  virtual void _BeforeHide();
  virtual void _AfterHide();

  bool _showing = false;

 private:
  void StopAnimation();
  // Starts the tweens of one animation; false when it started none. `after` runs once, when
  // they have all ended.
  bool Animate(bool opening, void (UIWindow::*after)());
};

}  // namespace Quilmar
