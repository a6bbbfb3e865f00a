/*
 * Blends two Euler rotations by the player record's time of day; without a record the rotation
 * stays as it was.
 */
#include "UI/Common/Script/UI_RotateByTime.h"

#include <algorithm>

#include "Script/GameRecords.h"

void UI_RotateByTime::Update() {
  const SaveDataPlayer* player = GameRecords::FindPlayer();
  if (!player) return;
  const float f = std::clamp(player->time.normalize(), 0.0f, 1.0f);
  // From 0 to -360 degrees, an `f` of 0.25 gives -90.
  transform()->SetRotation(engine::Transform::Euler(start + (end - start) * f));
}

void UI_RotateByTime::Reflect(engine::ClassBuilder<UI_RotateByTime>& b) {
  b.Base<engine::Component>().Field("start", &UI_RotateByTime::start).Field("end", &UI_RotateByTime::end);
}

ENGINE_REGISTER(UI_RotateByTime)
