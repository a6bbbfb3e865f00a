/*
 * Registers a component that adds no fields or behaviour to engine::Component.
 */
#include "UI/Common/Script/UI_TextTemplateViewer.h"

#include "Engine/Reflection/ClassBuilder.h"

void UI_TextTemplateViewer::Reflect(engine::ClassBuilder<UI_TextTemplateViewer>& b) {
  b.Base<engine::Component>();
}

ENGINE_REGISTER(UI_TextTemplateViewer)
