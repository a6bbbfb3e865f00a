#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "Engine/Core/Component.h"

namespace engine {

// Position, rotation and scale relative to the parent, and the object's place in the tree.
// Children are kept in order; the last child draws above the earlier ones.
class Transform : public Component {
 public:
  glm::vec3 localPosition{0.0f};
  glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale{1.0f};

  Transform* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  Transform* GetChild(size_t index) const { return children_.at(index); }
  const std::vector<Transform*>& children() const { return children_; }
  void SetAsLastSibling();
  void SetSiblingIndex(size_t index);

  // Moves the object under `parent` (nullptr: a root of its scene) as its last child. With
  // worldPositionStays the world placement is kept and the local values recomputed; otherwise
  // the local values are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);

  glm::mat4 localToWorldMatrix() const;
  glm::vec3 position() const;
  void SetPosition(const glm::vec3& world);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& world);
  glm::vec3 lossyScale() const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

  // Euler angles in degrees, applied about z, then x, then y.
  static glm::quat Euler(const glm::vec3& degrees);

  static void Reflect(ClassBuilder<Transform>& b);

 private:
  friend class GameObject;
  friend class World;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
