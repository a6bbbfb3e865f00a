#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A set of root objects. Only objects of live scenes wake and run; templates are kept in a
// scene that is never live, and a scene being loaded becomes live once it is complete.
class Scene {
 public:
  enum class Kind { Regular, Persistent, Templates };
  Scene(std::string name, Kind kind) : name_(std::move(name)), kind_(kind) {}

  const std::string& name() const { return name_; }
  Kind kind() const { return kind_; }
  bool live() const { return live_; }
  const std::vector<GameObject*>& rootObjects() const { return roots_; }
  GameObject* FindRoot(const std::string& name) const;

 private:
  friend class World;
  friend class GameObject;
  friend class Transform;
  std::string name_;
  Kind kind_;
  bool live_ = false;
  std::vector<GameObject*> roots_;
};

}  // namespace engine
