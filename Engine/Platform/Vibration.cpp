#include "Engine/Platform/Vibration.h"

namespace engine {
namespace {
class NoVibration : public Vibration {
 public:
  void Play(float, float, float) override {}
};

std::unique_ptr<Vibration>& Current() {
  static std::unique_ptr<Vibration> current = std::make_unique<NoVibration>();
  return current;
}
}  // namespace

Vibration& Vibration::current() {
  return *Current();
}

std::unique_ptr<Vibration> Vibration::Use(std::unique_ptr<Vibration> service) {
  auto previous = std::move(Current());
  Current() = service ? std::move(service) : std::make_unique<NoVibration>();
  return previous;
}

}  // namespace engine
