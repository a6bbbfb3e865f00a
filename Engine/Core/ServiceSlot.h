#pragma once
#include <memory>

namespace engine {

// The one instance of a replaceable service: `Default` until something else is put in, and again
// when nothing is (tests put in fakes and hand back what they took out).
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
  static std::unique_ptr<Service>& Held() {
    static std::unique_ptr<Service> held = std::make_unique<Default>();
    return held;
  }
};

}  // namespace engine
