#pragma once
#include <memory>

#include "Engine/Core/World.h"

namespace engine {

// The current world's instance of a replaceable service: `Default` until something else is put
// in, and again when nothing is (tests put in fakes). It goes with the world, so a new world
// starts with `Default`.
template <class Service, class Default>
class ServiceSlot {
 public:
  static Service& current() { return *Held(); }
  static std::unique_ptr<Service> Use(std::unique_ptr<Service> service) {
    auto previous = std::move(Held());
    Held() = service ? std::move(service) : std::make_unique<Default>();
    return previous;
  }

 private:
  struct Holder {
    std::unique_ptr<Service> held = std::make_unique<Default>();
  };
  static std::unique_ptr<Service>& Held() { return World::current().Service<Holder>().held; }
};

}  // namespace engine
