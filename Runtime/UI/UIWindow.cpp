/*
 * Runs a window's show and hide sequences: the before-step, the stop of any running animation,
 * then the after-step, either directly or as the completion of a tween. The before-steps also keep
 * the manager's back stack current, so hiding a stacked window hides those above it too. Animate
 * reports whether a tween will deliver the after-step; when it will not, Show and Hide run it
 * themselves.
 */
#include "Runtime/UI/UIWindow.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/UITweens.h"
#include "Runtime/Core/CoreController.h"
#include "Runtime/UI/UIManager.h"

namespace Quilmar {

namespace {
UIManager& Manager() {
  auto core = MonoSingleton<CoreController>::instance();
  return *core->uiManager;  // no registered core object: this throws
}
}  // namespace

void UIWindow::_BeforeShow() {
  _showing = true;
  gameObject()->SetActive(true);
  if (useStack) Manager().PushToStack(this);
  if (canvasGroup) canvasGroup->blocksRaycasts = false;
}

void UIWindow::_AfterShow() {
  if (canvasGroup) canvasGroup->blocksRaycasts = true;
}

// _showing is cleared before the stack is touched, so a Hide that comes back to this window
// meanwhile returns at once.
void UIWindow::_BeforeHide() {
  _showing = false;
  if (useStack) Manager().PopFromStack(this);
  if (canvasGroup) canvasGroup->blocksRaycasts = false;
}

void UIWindow::_AfterHide() {
  gameObject()->SetActive(false);
}

void UIWindow::Show(bool fx) {
  if (_showing) return;
  _BeforeShow();
  // This must come before Animate, because the kill goes by target and would also end tweens just
  // started on the same fader and panel.
  StopAnimation();
  if (!fx) {
    _AfterShow();
    return;
  }
  // With no tween to wait for, the after-step has to run here, or the window would stay open
  // without taking input.
  if (!Animate(true, &UIWindow::_AfterShow)) _AfterShow();
}

void UIWindow::Hide(bool fx) {
  if (!_showing) return;
  _BeforeHide();
  StopAnimation();
  if (!fx) {
    _AfterHide();
    return;
  }
  if (!Animate(false, &UIWindow::_AfterHide)) _AfterHide();
}

void UIWindow::ForceShow() {
  // Clearing the flag gets past the early return in Show.
  _showing = false;
  Show(false);
}

void UIWindow::ForceHide() {
  _showing = true;
  Hide(false);
}

void UIWindow::StopAnimation() {
  if (canvasGroup) engine::Tweens::Kill(canvasGroup.get());
  if (pannel) engine::Tweens::Kill(pannel.get());
}

bool UIWindow::Animate(bool opening, void (UIWindow::*after)()) {
  using engine::Tweens;
  using engine::UITweens;
  const engine::Ease ease = opening ? inType : outType;
  const float time = animationTime;
  // Holds only the tween started last. Every tween here gets the same duration, so its end stands
  // for the end of them all.
  engine::TweenRef last;
  engine::CanvasGroup* fader = canvasGroup.get();
  engine::RectTransform* panel = pannel.get();

  auto fade = [&](float to) {
    if (!fader) return;
    // Only opening sets a start value; closing runs on from the current one, so a window closed
    // halfway through its opening does not jump.
    if (opening) fader->alpha = 0.0f;
    last = UITweens::Fade(fader, to, time, ease);
  };

  switch (animationType) {
    case WindowAnimationType::None:
      return false;
    case WindowAnimationType::Fade:
      fade(opening ? 1.0f : 0.0f);
      break;
    case WindowAnimationType::Pop:
      if (panel) {
        if (opening) panel->localScale = glm::vec3(0.1f);
        last = Tweens::Scale(panel, opening ? glm::vec3(1.0f) : glm::vec3(0.1f), time, ease);
      }
      fade(opening ? 1.0f : 0.0f);
      break;
    case WindowAnimationType::Vertical:
      if (panel) {
        if (opening) panel->localScale = glm::vec3(0.1f, 1.0f, 1.0f);
        last = Tweens::ScaleX(panel, opening ? 1.0f : 0.1f, time, ease);
      }
      fade(opening ? 1.0f : 0.0f);
      break;
    case WindowAnimationType::Horizontal:
      if (panel) {
        if (opening) panel->localScale = glm::vec3(1.0f, 0.1f, 1.0f);
        last = Tweens::ScaleY(panel, opening ? 1.0f : 0.1f, time, ease);
      }
      fade(opening ? 1.0f : 0.0f);
      break;
    case WindowAnimationType::Anchor:
      if (panel) {
        for (int axis = 0; axis < 2; ++axis) {
          const float pivot = panel->pivot[axis];
          // With a pivot of (0, 0.5) only x slides; a corner pivot slides both axes.
          if (pivot != 0.0f && pivot != 1.0f) continue;  // only an exact edge pivot slides
          // A 400 wide panel with pivot 0 starts from -400 and opens to 0; with pivot 1 it starts
          // from 400. The open position is 0 on a sliding axis, whatever the template placed
          // there.
          const float off = pivot == 0.0f ? -panel->sizeDelta[axis] : panel->sizeDelta[axis];
          if (opening) {
            glm::vec2 p = panel->anchoredPosition;
            p[axis] = off;
            panel->SetAnchoredPosition(p);
          }
          const float to = opening ? 0.0f : off;
          last = axis == 0 ? UITweens::AnchorPosX(panel, to, time, ease) : UITweens::AnchorPosY(panel, to, time, ease);
        }
      }
      fade(opening ? 1.0f : 0.0f);
      break;
  }
  // Reached without a tween when, for example, neither a fader nor a panel is set.
  if (!last.active()) return false;
  last.OnComplete(this, after);  // the window's, not the panel's: skipped if the window goes
  return true;
}

void UIWindow::Reflect(engine::ClassBuilder<UIWindow>& b) {
  // The casts pick the overloads without arguments, which forward to the virtual ones with the
  // animation on.
  b.Base<engine::Component>()
      .Field("layer", &UIWindow::layer)
      .Field("animationType", &UIWindow::animationType)
      .Field("inType", &UIWindow::inType)
      .Field("outType", &UIWindow::outType)
      .Field("animationTime", &UIWindow::animationTime)
      .Field("canvasGroup", &UIWindow::canvasGroup)
      .Field("pannel", &UIWindow::pannel)
      .Field("useStack", &UIWindow::useStack)
      // Templates bind buttons to these (a close button runs Hide).
      .Method("Show", static_cast<void (UIWindow::*)()>(&UIWindow::Show))
      .Method("Hide", static_cast<void (UIWindow::*)()>(&UIWindow::Hide));
}

}  // namespace Quilmar

ENGINE_REGISTER(Quilmar::UIWindow)
