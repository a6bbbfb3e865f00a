/*
 * Passes the current vibration service and its replacement through a service slot, with a fallback
 * type whose Play ignores its arguments and does nothing.
 */
#include "Engine/Platform/Vibration.h"

#include "Engine/Core/ServiceSlot.h"

namespace engine {
namespace {
class NoVibration : public Vibration {
 public:
  void Play(float, float, float) override {}
};

using Slot = ServiceSlot<Vibration, NoVibration>;
}  // namespace

Vibration& Vibration::current() {
  return Slot::current();
}

std::unique_ptr<Vibration> Vibration::Use(std::unique_ptr<Vibration> service) {
  return Slot::Use(std::move(service));
}

}  // namespace engine
