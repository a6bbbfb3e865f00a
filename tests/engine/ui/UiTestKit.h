#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputState.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectTransform.h"
#include "support/TestWorld.h"

namespace ui_test {

// A fresh world with helpers to build canvas trees in code and to drive the pointer in canvas
// coordinates (y up, origin bottom left) through the real input state and event system.
class UiTest : public testing_support::TestWorld {
 protected:
  engine::GameObject* Rect(const std::string& name, engine::GameObject* parent, glm::vec2 size,
                           glm::vec2 anchoredPosition = {0, 0}, glm::vec2 anchorMin = {0.5f, 0.5f},
                           glm::vec2 anchorMax = {0.5f, 0.5f}, glm::vec2 pivot = {0.5f, 0.5f}) {
    engine::GameObject* go =
        engine::GameObject::Create(name, engine::ClassOf<engine::RectTransform>(), &world->activeScene());
    if (parent) go->transform()->SetParent(parent->transform(), false);
    auto* rt = rect(go);
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->sizeDelta = size;
    rt->anchoredPosition = anchoredPosition;
    return go;
  }
  // A rect with an image, hit by pointers.
  engine::GameObject* Box(const std::string& name, engine::GameObject* parent, glm::vec2 size,
                          glm::vec2 anchoredPosition = {0, 0}) {
    engine::GameObject* go = Rect(name, parent, size, anchoredPosition);
    go->AddComponent<engine::Image>();
    return go;
  }
  // A root canvas at 1:1 (no scaler) unless a reference resolution is given.
  engine::GameObject* RootCanvas(const std::string& name, int order = 0, glm::vec2 reference = {0, 0},
                                 float match = 0) {
    engine::GameObject* go = Rect(name, nullptr, {0, 0});
    if (reference.x > 0) {
      auto* scaler = go->AddComponent<engine::CanvasScaler>();
      scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
      scaler->referenceResolution = reference;
      scaler->matchWidthOrHeight = match;
    }
    go->AddComponent<engine::Canvas>()->sortingOrder = order;
    return go;
  }
  static engine::RectTransform* rect(engine::GameObject* go) {
    return dynamic_cast<engine::RectTransform*>(go->transform());
  }

  float screenHeight() const { return static_cast<float>(world->screenHeight()); }
  void PointerTo(glm::vec2 canvas) { engine::InputState::SimulatePointerMove({canvas.x, screenHeight() - canvas.y}); }
  void Button(engine::MouseButton b, bool down) { engine::InputState::SimulateMouseButton(b, down); }
  // Moves there and clicks with the left button, all within one frame.
  void ClickAt(glm::vec2 canvas) {
    PointerTo(canvas);
    Button(engine::MouseButton::Left, true);
    Button(engine::MouseButton::Left, false);
    Frames(1);
  }
};

// Writes down every pointer event it gets, as "<object>:<event>" with the click eligibility.
class Recorder : public engine::Component,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler {
 public:
  std::vector<std::string>* log = nullptr;
  void OnPointerEnter(engine::PointerEventData& e) override { Write("enter", e); }
  void OnPointerExit(engine::PointerEventData& e) override { Write("exit", e); }
  void OnPointerDown(engine::PointerEventData& e) override { Write("down", e); }
  void OnPointerUp(engine::PointerEventData& e) override { Write("up", e); }
  void OnPointerClick(engine::PointerEventData& e) override { Write("click", e); }

 private:
  void Write(const char* what, const engine::PointerEventData& e) {
    if (log) log->push_back(gameObject()->name() + ":" + what + (e.eligibleForClick ? "+" : ""));
  }
};

inline Recorder* Record(engine::GameObject* go, std::vector<std::string>& log) {
  auto* r = go->AddComponent<Recorder>();
  r->log = &log;
  return r;
}

}  // namespace ui_test
