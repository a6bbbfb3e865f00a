#pragma once
#include <functional>
#include <string>

#include "Engine/Core/Handle.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextLabel.h"
#include "Runtime/UI/UIWindow.h"
#include "Script/QuestionPopup.h"

// A dialog with a title, a body text and up to two buttons, configured afresh by each caller:
// SetContent, then SetButton, then Show(). Texts, captions and listeners stay until the next
// call. Without a shown button the template's own close (the dimmed backdrop, "Cancel") closes it.
class UI_Popup : public Quilmar::UIWindow, public QuestionPopup {
 public:
  engine::Handle<engine::TextLabel> textTitle;
  engine::Handle<engine::TextLabel> textContex;
  engine::Handle<engine::TextLabel> textButton1;
  engine::Handle<engine::Button> btn1;
  engine::Handle<engine::TextLabel> textButton2;
  engine::Handle<engine::Button> btn2;

  void SetContent(const std::string& title, const std::string& text) override;
  // A button with an empty text is hidden and keeps its former listener; a shown one gets one
  // listener that hides the popup (animated) and then runs its callback, if any.
  void SetButton(const std::string& text1, Callback callback1, const std::string& text2, Callback callback2) override;

  static void Reflect(engine::ClassBuilder<UI_Popup>& b);

 private:
  void SetOne(engine::TextLabel& caption, engine::Button& button, const std::string& text, Callback callback);
};
