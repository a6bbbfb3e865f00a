#pragma once
#include <cstdint>
#include <string>

#include "Engine/Core/Component.h"

namespace engine {

// A surface the UI draws on, as a screen-space overlay: its world units are screen pixels with
// the origin at the bottom left. A root canvas (no enabled canvas above it) fills the screen,
// scaled by a CanvasScaler on its object. Canvases draw and take pointers in order of sorting
// layer ("Default" below "UI"), then sortingOrder; a nested canvas with overrideSorting does so as
// a canvas of its own, otherwise it is part of the canvas above it.
class Canvas : public Component {
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;
  std::string sortingLayerName = "Default";

  // No enabled canvas above it.
  bool isRootCanvas() const;
  // The topmost enabled canvas of its chain (itself when root).
  Canvas* rootCanvas() const;
  // Draws and raycasts as its own sorted canvas: root, or nested with overrideSorting.
  bool isSortingRoot() const { return overrideSorting || isRootCanvas(); }
  // Canvas units to screen pixels (the root canvas's scale, set by the layout pass).
  float scaleFactor() const;

  // The place of a sorting layer name: "Default" 0, "UI" 1; another name logs an error and
  // counts as "Default".
  static int SortingLayerIndex(const std::string& name);
  int sortingLayerIndex() const { return SortingLayerIndex(sortingLayerName); }

  static void Reflect(ClassBuilder<Canvas>& b);

  // Set by the layout pass on root canvases.
  void SetScaleFactor(float scale) { scaleFactor_ = scale; }
  uint64_t registration() const { return registration_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UISystem;
  float scaleFactor_ = 1.0f;
  uint64_t registration_ = 0;
};

}  // namespace engine
