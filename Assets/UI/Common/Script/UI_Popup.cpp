/*
 * Fills in the popup's texts and sets up its two buttons independently. SetOne either hides a
 * button or gives it a listener that closes the popup and passes control to the caller's callback.
 */
#include "UI/Common/Script/UI_Popup.h"

void UI_Popup::SetContent(const std::string& title, const std::string& text) {
  textTitle->SetText(title);
  textContex->SetText(text);
}

void UI_Popup::SetButton(const std::string& text1, Callback callback1, const std::string& text2, Callback callback2) {
  SetOne(*textButton1, *btn1, text1, std::move(callback1));
  SetOne(*textButton2, *btn2, text2, std::move(callback2));
}

void UI_Popup::SetOne(engine::TextLabel& caption, engine::Button& button, const std::string& text, Callback callback) {
  caption.SetText(text);
  if (text.empty()) {
    button.gameObject()->SetActive(false);
    return;
  }
  button.gameObject()->SetActive(true);
  // Otherwise a popup used twice would also run the former caller's callback.
  button.onClick.RemoveAllListeners();
  // The reset of the save runs while the popup is still closing.
  button.onClick.AddListener(this, [this, callback = std::move(callback)] {
    // Hides first, so that a callback which shows this same popup again is not undone by this
    // call.
    Hide();
    if (callback) callback();
  });
}

void UI_Popup::Reflect(engine::ClassBuilder<UI_Popup>& b) {
  b.Base<Quilmar::UIWindow>()
      .Field("textTitle", &UI_Popup::textTitle)
      .Field("textContex", &UI_Popup::textContex)
      .Field("textButton1", &UI_Popup::textButton1)
      .Field("btn1", &UI_Popup::btn1)
      .Field("textButton2", &UI_Popup::textButton2)
      .Field("btn2", &UI_Popup::btn2);
}

ENGINE_REGISTER(UI_Popup)
