#pragma once
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/UI/Button.h"

// A button that opens a web address with the system's handler.
class UI_LinkButton : public engine::Component {
 public:
  std::string url;

  void OpenURL();

  static void Reflect(engine::ClassBuilder<UI_LinkButton>& b);

 protected:
  void Start() override;

 private:
  engine::Handle<engine::Button> btn;
};
