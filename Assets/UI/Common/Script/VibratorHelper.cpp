#include "UI/Common/Script/VibratorHelper.h"

#include "Engine/Platform/Vibration.h"

void VibratorHelper::Vibrate() {
  if (!enable) return;
  engine::Vibration::current().Play(0.05f, 0.05f, 0.1f);
}
