#pragma once
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <vector>

#include "Engine/Core/Signal.h"
#include "Engine/Render/Rect.h"

namespace engine {

class Canvas;
class GameObject;
class Renderer;
class Transform;

// The world's canvas UI pass, made by the first canvas that is enabled. Each frame:
//   Input phase   layout pass, then the event system turns this frame's pointer events into
//                 handler calls (EventSystem::Process)
//   Render phase  layout pass again (after Update, tweens and LateUpdate), then, when the
//                 Display draws this frame, every sorted canvas back to front
// The layout pass places every root canvas on the screen through its CanvasScaler, applies
// content size fitters and layout groups and re-derives every active RectTransform's
// localPosition, top down. Drawing walks each sorted canvas in child order (a parent before its
// children), skipping inactive objects, disabled graphics and nested canvases that sort on their
// own; group alphas multiply, RectMask2D clips. Nothing allocates per frame once warm.
class UISystem {
 public:
  UISystem();
  UISystem(const UISystem&) = delete;
  UISystem& operator=(const UISystem&) = delete;

  static UISystem& Get();  // the current world's, made on first use

  // Canvases that draw as a layer of their own, back to front: sorting layer, then
  // sortingOrder, then the order they were enabled in. As of the last layout pass.
  const std::vector<Canvas*>& sortedCanvases() const { return sorted_; }
  // The screen in pixels (the world's screen size).
  glm::vec2 screenSize() const;
  // Screen pixels (y down, as input reports them) to canvas world coordinates (y up).
  glm::vec2 ScreenToCanvas(glm::vec2 screen) const;

  void UpdateLayout();
  void Draw(Renderer& renderer);
  // The topmost raycast target under `point` (canvas world coordinates), or nullptr.
  GameObject* Raycast(glm::vec2 point) const;

  void Register(Canvas* canvas);
  void Unregister(Canvas* canvas);

 private:
  void SortCanvases();
  void PlaceRootCanvas(Canvas* canvas, Rect& rect);
  void LayoutTree(Transform* node, const Rect& parentRect);
  void DrawTree(Renderer& renderer, Transform* node, const glm::mat4& parentWorld, const Rect& parentRect, float alpha,
                float pixelsPerUnit, bool canvasRoot);
  GameObject* RaycastTree(Transform* node, glm::vec2 point, bool canvasRoot) const;

  std::vector<Canvas*> canvases_;  // enabled canvases
  std::vector<Canvas*> sorted_;
  uint64_t nextRegistration_ = 1;
  Signal<>::Token inputHook_;
  Signal<>::Token drawHook_;
};

}  // namespace engine
