/*
 * Tracks hover, press and selection for a widget and shows the resulting look on its target
 * graphic. Event handlers update the flags and call EvaluateAndTransition, which derives one state
 * and either swaps the sprite or starts a tint change. Update repeats the evaluation when the
 * state differs from the one last shown, and advances a running fade. shown_ and shownState_ link
 * the two, while OnDisable clears the flags and restores the plain look.
 */
#include "Engine/UI/Selectable.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/UIComponentKinds.h"

// The numbers have to stay equal to the enumerator values in the header.
ENGINE_ENUM(engine::Selectable::Transition, false, {"None", 0}, {"ColorTint", 1}, {"SpriteSwap", 2})

namespace engine {

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  // The walk starts at the widget's own object, so a CanvasGroup placed there counts as well.
  for (Transform* t = transform(); t; t = t->parent()) {
    for (const auto& c : t->gameObject()->components()) {
      // The kind check comes before the static_cast below, which does no checking of its own.
      // Disabled groups have no say.
      if (!(UIComponentKinds::Of(c.get()) & UIComponentKinds::kCanvasGroup) || !c->isActiveAndEnabled()) continue;
      auto* group = static_cast<const CanvasGroup*>(c.get());
      if (!group->interactable) return false;
      // This group allows interaction and cuts off those above it, so a parent group that is
      // turned off no longer matters.
      if (group->ignoreParentGroups) return true;
    }
  }
  return true;
}

Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  if (gameObject()->activeInHierarchy()) EventSystem::current().SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  EvaluateAndTransition();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable()) Select();
  // Recorded even when the widget is not interactable. Disabled outranks Pressed, so the press
  // only shows if interaction comes back while the button is held.
  pointerDown_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  pointerDown_ = false;
  EvaluateAndTransition();
}

void Selectable::OnSelect() {
  hasSelection_ = true;
  EvaluateAndTransition();
}

void Selectable::OnDeselect() {
  hasSelection_ = false;
  EvaluateAndTransition();
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
  // Swaps overwrite image->sprite, so the template's sprite is kept here for the Normal look, for
  // missing sprites and for OnDisable.
  if (auto* image = dynamic_cast<Image*>(targetGraphic.get())) normalSprite_ = image->sprite;
}

void Selectable::OnEnable() {
  // The first look is applied at once, so a newly enabled widget does not fade in from an older
  // tint.
  shown_ = false;
  EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
  pointerInside_ = pointerDown_ = false;
  if (hasSelection_) {
    hasSelection_ = false;
    // The event system is cleared only while it still names this object, so a selection that has
    // moved elsewhere is left alone.
    if (EventSystem* es = EventSystem::find(); es && es->currentSelectedGameObject() == gameObject())
      es->SetSelectedGameObject(nullptr);
  }
  // Back to the plain look, so a hidden widget never comes back pressed.
  fading_ = false;
  if (Graphic* g = targetGraphic.get()) {
    if (transition == Transition::ColorTint) g->SetTint(Color::White());
    if (auto* image = dynamic_cast<Image*>(g); image && transition == Transition::SpriteSwap)
      image->sprite = normalSprite_;
  }
  shown_ = false;
}

void Selectable::Update() {
  // Comparing with the look last shown avoids running a transition on frames where nothing
  // changed.
  if (!shown_ || currentSelectionState() != shownState_) EvaluateAndTransition();
  if (!fading_) return;
  Graphic* g = targetGraphic.get();
  if (!g) {
    fading_ = false;
    return;
  }
  fadeTime_ += Time::deltaTime();
  // At 0.025 s into a 0.1 s fade f is 0.25, so a channel going from 1.0 to 0.784 stands at 0.946.
  // The cap at 1 keeps a long frame from passing the target.
  const float f = std::min(1.0f, fadeTime_ / colors.fadeDuration);
  auto mix = [f](float a, float b) { return a + (b - a) * f; };
  g->SetTint(Color(mix(tintFrom_.r, tintTo_.r), mix(tintFrom_.g, tintTo_.g), mix(tintFrom_.b, tintTo_.b),
                   mix(tintFrom_.a, tintTo_.a)));
  if (f >= 1.0f) fading_ = false;
}

void Selectable::EvaluateAndTransition(bool instant) {
  // Returning before shown_ is set leaves the look marked as not shown, so Update evaluates it
  // once the widget runs again.
  if (!isActiveAndEnabled()) return;
  const SelectionState state = currentSelectionState();
  // Recorded before the graphic is checked, so a widget without a graphic does not re-evaluate
  // every frame.
  shown_ = true;
  shownState_ = state;
  Graphic* g = targetGraphic.get();
  if (!g) return;
  switch (transition) {
    case Transition::None:
      break;
    case Transition::ColorTint: {
      const Color c = state == SelectionState::Highlighted ? colors.highlightedColor
                      : state == SelectionState::Pressed   ? colors.pressedColor
                      : state == SelectionState::Selected  ? colors.selectedColor
                      : state == SelectionState::Disabled  ? colors.disabledColor
                                                           : colors.normalColor;
      const float m = colors.colorMultiplier;
      // The multiplier scales alpha along with the colour channels.
      const Color target(c.r * m, c.g * m, c.b * m, c.a * m);
      if (instant || colors.fadeDuration <= 0.0f) {
        g->SetTint(target);
        fading_ = false;
      } else if (target != (fading_ ? tintTo_ : g->tint())) {
        tintFrom_ = g->tint();
        tintTo_ = target;
        fadeTime_ = 0.0f;
        fading_ = true;
      }
      break;
    }
    case Transition::SpriteSwap: {
      auto* image = dynamic_cast<Image*>(g);
      if (!image) break;
      const std::shared_ptr<Sprite>& s = state == SelectionState::Highlighted ? spriteState.highlightedSprite
                                         : state == SelectionState::Pressed   ? spriteState.pressedSprite
                                         : state == SelectionState::Selected  ? spriteState.selectedSprite
                                         : state == SelectionState::Disabled  ? spriteState.disabledSprite
                                                                              : normalSprite_;
      // An empty slot falls back to the normal sprite, so a look without its own sprite does not
      // keep the previous look's one.
      image->sprite = s ? s : normalSprite_;
      break;
    }
  }
}

void Selectable::ColorBlock::Reflect(ClassBuilder<ColorBlock>& b) {
  b.Field("normalColor", &ColorBlock::normalColor)
      .Field("highlightedColor", &ColorBlock::highlightedColor)
      .Field("pressedColor", &ColorBlock::pressedColor)
      .Field("selectedColor", &ColorBlock::selectedColor)
      .Field("disabledColor", &ColorBlock::disabledColor)
      .Field("colorMultiplier", &ColorBlock::colorMultiplier)
      .Field("fadeDuration", &ColorBlock::fadeDuration);
}

void Selectable::SpriteState::Reflect(ClassBuilder<SpriteState>& b) {
  b.Field("highlightedSprite", &SpriteState::highlightedSprite)
      .Field("pressedSprite", &SpriteState::pressedSprite)
      .Field("selectedSprite", &SpriteState::selectedSprite)
      .Field("disabledSprite", &SpriteState::disabledSprite);
}

// Only the settings are registered; the pointer, selection and fade flags are runtime state and
// start from their defaults.
void Selectable::Reflect(ClassBuilder<Selectable>& b) {
  b.Base<Component>()
      .Field("interactable", &Selectable::interactable)
      .Field("transition", &Selectable::transition)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Field("colors", &Selectable::colors)
      .Field("spriteState", &Selectable::spriteState);
}

}  // namespace engine

ENGINE_REGISTER(engine::Selectable)
