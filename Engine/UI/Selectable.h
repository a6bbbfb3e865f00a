#pragma once
#include <memory>

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/EventHandlers.h"

namespace engine {

class Graphic;

// Base of the widgets that react to the pointer (Button, Toggle, Slider): hover, press and
// selection tracking and the look that goes with them, shown on targetGraphic.
//
// Look, evaluated in this order:
//   Disabled     interactable off, or a CanvasGroup above with interactable off
//   Pressed      the primary button went down on it and has not come up (wherever the pointer is)
//   Selected     it is the event system's selected object
//   Highlighted  the pointer is over it
//   Normal       otherwise
// With ColorTint the look is a colour multiplied into the target graphic's drawing (its own
// `color` stays the game's), faded over colors.fadeDuration; with SpriteSwap the target Image shows the look's sprite
// (the template's sprite for Normal, or where a look has none). Only the primary (left) button presses. Hover, press
// and selection are forgotten when it is disabled or deactivated.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2 };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = Color(0.961f, 0.961f, 0.961f, 1.0f);
    Color pressedColor = Color(0.784f, 0.784f, 0.784f, 1.0f);
    Color selectedColor = Color(0.961f, 0.961f, 0.961f, 1.0f);
    Color disabledColor = Color(0.784f, 0.784f, 0.784f, 0.502f);
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;  // seconds from one look's colour to the next
    static void Reflect(ClassBuilder<ColorBlock>& b);
  };
  struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
    static void Reflect(ClassBuilder<SpriteState>& b);
  };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  Handle<Graphic> targetGraphic;  // defaults to a graphic on its own object
  ColorBlock colors;
  SpriteState spriteState;

  // interactable, and no CanvasGroup above turns interaction off.
  bool IsInteractable() const;
  SelectionState currentSelectionState() const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }
  bool hasSelection() const { return hasSelection_; }
  // Selects it in the event system.
  void Select();

  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnSelect() override;
  void OnDeselect() override;

  static void Reflect(ClassBuilder<Selectable>& b);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Keeps the look in step with interactable and the groups, which change without events.
  void Update() override;
  // Shows the current look (at once when `instant`, else fading the tint).
  void EvaluateAndTransition(bool instant = false);

 private:
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool hasSelection_ = false;
  bool shown_ = false;
  bool fading_ = false;
  float fadeTime_ = 0.0f;
  Color tintFrom_, tintTo_;
  SelectionState shownState_ = SelectionState::Normal;
  std::shared_ptr<Sprite> normalSprite_;
};

}  // namespace engine
