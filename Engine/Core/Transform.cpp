/*
 * Keeps an object's links in the tree and its local placement, and works out the world placement
 * from them by walking up the parents. Nothing is cached, so a change to a parent shows at once in
 * its descendants. The order among siblings lives in the parent's children_, or for a root in its
 * scene's roots_. SetParent changes the links first, then the placement, and last has the World
 * wake or disable the tree.
 */
#include "Engine/Core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"

namespace engine {

void Transform::SetAsLastSibling() {
  SetSiblingIndex(SIZE_MAX);
}

void Transform::SetSiblingIndex(size_t index) {
  auto move = [index](auto& list, auto* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    // The index counts places after the item was taken out: in A, B, C, moving A to 1 gives B, A,
    // C. Too large an index, such as SIZE_MAX, is cut to the end.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), item);
  };
  if (parent_)
    move(parent_->children_, this);
  else
    move(gameObject()->scene()->roots_, gameObject());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // A cycle would make the recursive walks up the parents endless, so it is refused before
  // anything changes.
  for (Transform* p = parent; p; p = p->parent_)
    if (p == this) throw SceneError("an object cannot become a child of itself or of its own child");
  GameObject* object = gameObject();
  // Read before relinking, since these values depend on the old parent.
  const bool was = object->activeInHierarchy();
  const glm::vec3 worldPos = position();
  const glm::quat worldRot = rotation();
  const glm::vec3 worldScale = lossyScale();

  Scene* scene = object->scene();
  if (parent_) {
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
  } else if (scene) {
    auto& roots = scene->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
  }
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
  } else {
    object->scene_ = scene;
    if (scene) scene->roots_.push_back(object);
  }

  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
    // A world scale of 6 under a parent scale of 2 gives a local 3. An axis where the parent's
    // scale is 0 takes the world value, to avoid dividing by zero.
    localScale = glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                           parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                           parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
  }

  // Only a change of the effective state calls components; moving between two active parents wakes
  // nothing again.
  const bool now = object->activeInHierarchy();
  if (!was && now)
    World::current().ActivateTree(object);
  else if (was && !now)
    World::current().DeactivateTree(object);
}

glm::mat4 Transform::localToWorldMatrix() const {
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                    glm::scale(glm::mat4(1.0f), localScale);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

glm::vec3 Transform::position() const {
  // The object's own rotation and scale do not move its origin, so the parent's matrix is enough.
  return parent_ ? glm::vec3(parent_->localToWorldMatrix() * glm::vec4(localPosition, 1.0f)) : localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
  localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
  localRotation = parent_ ? glm::inverse(parent_->rotation()) * world : world;
}

glm::vec3 Transform::lossyScale() const {
  return parent_ ? parent_->lossyScale() * localScale : localScale;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.0f));
}

glm::quat Transform::Euler(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

}  // namespace engine
