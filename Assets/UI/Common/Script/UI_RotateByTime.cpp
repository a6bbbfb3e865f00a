#include "UI/Common/Script/UI_RotateByTime.h"

#include <algorithm>

#include "Runtime/Core/GameManager.h"
#include "Script/ThimbleworthProjectController.h"

void UI_RotateByTime::Update() {
  auto* controller = Quilmar::GameManager::instance()->GetController<ThimbleworthProjectController>();
  if (!controller) return;
  const float f = std::clamp(controller->savePlayer->time.normalize(), 0.0f, 1.0f);
  transform()->SetRotation(engine::Transform::Euler(start + (end - start) * f));
}

void UI_RotateByTime::Reflect(engine::ClassBuilder<UI_RotateByTime>& b) {
  b.Base<engine::Component>().Field("start", &UI_RotateByTime::start).Field("end", &UI_RotateByTime::end);
}

ENGINE_REGISTER(UI_RotateByTime)
