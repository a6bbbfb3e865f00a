#pragma once
#include "Engine/Core/GameObject.h"

// A placeholder that templates may carry; it does nothing.
class UI_TextTemplateViewer : public engine::Component {
 public:
  static void Reflect(engine::ClassBuilder<UI_TextTemplateViewer>& b);
};
