/*
 * Caches the label in Start and writes the version into it again on each Update, so text set from
 * elsewhere does not last.
 */
#include "Runtime/UI/UI_VersionLabel.h"

#include "Engine/Platform/Application.h"

namespace Quilmar {

void UI_VersionLabel::Start() {
  label = GetComponent<engine::TextLabel>();
}

void UI_VersionLabel::Update() {
  label->SetText(engine::Application::version());
}

void UI_VersionLabel::Reflect(engine::ClassBuilder<UI_VersionLabel>& b) {
  b.Base<engine::Component>().Requires<engine::TextLabel>();
}

}  // namespace Quilmar

ENGINE_REGISTER(Quilmar::UI_VersionLabel)
