#pragma once
#include <cstdint>

namespace engine {

class Component;

// Which UI roles a component plays, looked up by its runtime class once and then remembered: the
// UI pass walks every canvas object twice a frame, and asking dynamic_cast for each role of each
// component was most of its time.
class UIComponentKinds {
 public:
  enum : uint32_t {
    kRectTransform = 1u << 0,
    kCanvas = 1u << 1,
    kCanvasGroup = 1u << 2,
    kRectMask = 1u << 3,
    kGraphic = 1u << 4,
    kLayoutGroup = 1u << 5,
    kFitter = 1u << 6,
  };
  static uint32_t Of(const Component* component);
};

}  // namespace engine
