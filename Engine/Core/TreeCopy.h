#pragma once
#include <unordered_map>

namespace engine {

class GameObject;
class Object;
class Scene;

// Deep copies of object trees, the one copy behind GameObject::Instantiate (defined in
// TreeCopy.cpp) and behind templates nested in templates (Engine/Content/TemplateInstance.h).
class TreeCopy {
 public:
  // Original to copy, for every object and component of the tree.
  using Map = std::unordered_map<const Object*, Object*>;

  // Copies `original` with its children, components and their reflected fields into `scene`,
  // at the root, with the original's local placement; references that point into the tree are
  // remapped to the copy, references outside stay. Nothing wakes unless `scene` is live: build
  // into a scene that is not (the template scene, a scene being loaded). `map` receives the
  // pairs.
  static GameObject* Build(const GameObject* original, Scene& scene, Map& map);
};

}  // namespace engine
