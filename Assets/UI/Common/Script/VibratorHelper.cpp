/*
 * Switch holds no state itself: reading or assigning it goes to a flag kept as a service of the
 * current world, which Vibrate tests before playing.
 */
#include "UI/Common/Script/VibratorHelper.h"

#include "Engine/Core/World.h"
#include "Engine/Platform/Vibration.h"

namespace {
struct Enabled {
  bool on = true;
};
}  // namespace

VibratorHelper::Switch& VibratorHelper::Switch::operator=(bool on) {
  engine::World::current().Service<Enabled>().on = on;
  return *this;
}

VibratorHelper::Switch::operator bool() const {
  return engine::World::current().Service<Enabled>().on;
}

void VibratorHelper::Vibrate() {
  if (!enable) return;
  engine::Vibration::current().Play(0.05f, 0.05f, 0.1f);
}
