#pragma once
#include <string>

#include "Engine/Core/OwnedCall.h"

// What the controller needs of the popup window "UI_Popup" to ask the player something: the
// popup derives from this, so the controller asks without knowing the screen.
class QuestionPopup {
 public:
  // Skipped once its owner is gone; nullptr for none.
  using Callback = engine::OwnedCall<>;

  virtual ~QuestionPopup() = default;
  virtual void SetContent(const std::string& title, const std::string& text) = 0;
  // A button with an empty text is hidden and keeps its former listener; a shown one gets one
  // listener that hides the popup (animated) and then runs its callback, if any.
  virtual void SetButton(const std::string& text1, Callback callback1, const std::string& text2,
                         Callback callback2) = 0;
};
