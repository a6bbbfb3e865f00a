/*
 * Finds the root of a canvas chain, turns sorting layer names into an order, and keeps a canvas
 * registered with the UISystem while it is enabled. The root is searched for on each call, so
 * scaleFactor follows changes of parent or enabled state.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/UISystem.h"

namespace engine {

Canvas* Canvas::rootCanvas() const {
  Canvas* top = const_cast<Canvas*>(this);
  // The walk continues to the top and the last match wins, passing over disabled canvases: with A
  // enabled, B disabled under it and C under B, C gets A.
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) top = c;
  return top;
}

bool Canvas::isRootCanvas() const {
  return rootCanvas() == this;
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  return root ? root->scaleFactor_ : 1.0f;
}

int Canvas::SortingLayerIndex(const std::string& name) {
  if (name == "Default" || name.empty()) return 0;
  if (name == "UI") return 1;
  // Said once per world for a run of the same name, so a new world reports it again.
  struct LastReported {
    std::string name;
  };
  // Remembers only the latest unknown name: X, X logs once, but X, Y, X logs three times.
  std::string& reported = World::current().Service<LastReported>().name;
  if (reported != name) {
    reported = name;
    Log::Error("unknown sorting layer '" + name + "' (the layers are \"Default\" and \"UI\"); drawn as \"Default\"");
  }
  return 0;
}

void Canvas::OnEnable() {
  UISystem::Get().Register(this);
}

void Canvas::OnDisable() {
  if (UISystem* ui = World::current().FindService<UISystem>()) ui->Unregister(this);
}

void Canvas::Reflect(ClassBuilder<Canvas>& b) {
  b.Base<Component>()
      .Field("sortingOrder", &Canvas::sortingOrder)
      .Field("overrideSorting", &Canvas::overrideSorting)
      .Field("sortingLayerName", &Canvas::sortingLayerName);
}

}  // namespace engine

ENGINE_REGISTER(engine::Canvas)
