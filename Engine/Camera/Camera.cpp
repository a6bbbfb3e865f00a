/*
 * Projects world points to screen pixels using the current world's screen size, and finds the main
 * camera by a depth-first walk of the persistent scene, then the active one.
 */
#include "Engine/Camera/Camera.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace engine {

float Camera::aspect() const {
  const World& w = World::current();
  return static_cast<float>(w.screenWidth()) / static_cast<float>(w.screenHeight());
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const World& w = World::current();
  const glm::vec3 local = transform()->InverseTransformPoint(world);
  float halfHeight = orthographicSize;
  // In perspective the visible half height grows with depth: with fieldOfView 90 and local.z 10 it
  // is 10, so local.y 5 gives ndcY 0.5, three quarters up the screen. Behind the camera it is
  // negative, which mirrors x and y, so z has to be checked too.
  if (!orthographic) halfHeight = local.z * std::tan(glm::radians(fieldOfView) * 0.5f);
  // A point level with the camera would otherwise divide by zero.
  if (halfHeight == 0.0f) halfHeight = 1e-6f;
  const float ndcX = local.x / (halfHeight * aspect());
  const float ndcY = local.y / halfHeight;
  return {(ndcX + 1.0f) * 0.5f * static_cast<float>(w.screenWidth()),
          (ndcY + 1.0f) * 0.5f * static_cast<float>(w.screenHeight()), local.z};
}

namespace {
Camera* FindIn(GameObject* object) {
  // An inactive object ends the search of its whole subtree.
  if (!object->activeInHierarchy()) return nullptr;
  if (auto* c = object->GetComponent<Camera>(); c && c->enabled()) return c;
  for (Transform* child : object->transform()->children())
    if (Camera* c = FindIn(child->gameObject())) return c;
  return nullptr;
}
}  // namespace

Camera* Camera::main() {
  World& w = World::current();
  for (Scene* scene : {&w.persistentScene(), &w.activeScene()})
    for (GameObject* root : scene->rootObjects())
      if (Camera* c = FindIn(root)) return c;
  return nullptr;
}

void Camera::Reflect(ClassBuilder<Camera>& b) {
  b.Base<Component>()
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("orthographic", &Camera::orthographic);
}

}  // namespace engine

ENGINE_REGISTER(engine::Camera)
