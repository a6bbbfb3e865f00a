#pragma once
#include <string>

#include "Engine/Core/Object.h"

namespace engine {

class GameObject;
class Transform;
template <class T>
class ClassBuilder;

// Base of every scene component.
//
// Lifecycle, driven by the World (one thread, in this order for one component):
//   Awake       once, the first time its object is active in the hierarchy of a live scene:
//               inside AddComponent, inside Instantiate, inside SetActive(true) or the scene
//               load, before those return. Runs even when the component is disabled.
//   OnEnable    each time it becomes enabled and active in the hierarchy (right after Awake the
//               first time). Within one object: Awake then OnEnable per component, components in
//               order; a parent's components before its children's.
//   Start       once, before its first FixedUpdate or Update: at the next phase boundary of the
//               frame loop after it was first enabled.
//   FixedUpdate each fixed step (0.02 s, accumulated) while enabled and active.
//   Update      each frame; LateUpdate each frame after tweens.
//   OnDisable   when it stops being enabled and active (deactivation, SetEnabled(false),
//               destruction).
//   OnDestroy   when destroyed, if it had woken.
// A component whose required partner was destroyed gets none of these but OnDisable and
// OnDestroy (RequiredComponents.h).
// A throw from any of these is caught by the World, logged at error level with the object,
// the component and the call, and the rest of that call is skipped; the next frame runs normally.
class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Defined in GameObject.h, which every component source includes.
  template <class T>
  T* GetComponent() const;

  static void Reflect(ClassBuilder<Component>& b);

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class World;
  friend class GameObject;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledState_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool partnerMissing_ = false;  // a required partner was destroyed (RequiredComponents.h)
  bool startQueued_ = false;
  size_t listIndex_ = SIZE_MAX;  // place in the World's component list
};

}  // namespace engine
