#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"

namespace engine {

class GameObject;

// Components that need another component on their own object (a label, an image, a button, a
// group fader, an animator). A class declares it once, in its Reflect:
//
//   static void Reflect(engine::ClassBuilder<UI_VersionLabel>& b) {
//     b.Base<engine::Component>().Requires<engine::TextLabel>();
//   }
//
// and the declaration holds for derived classes too. Then:
//   - AddComponent, content and Instantiate add a missing partner (with its defaults) before the
//     component that needs it, so the partner wakes first and Awake may fetch it;
//   - a partner that cannot be added (an abstract class, or a transform class the object's
//     transform is not) fails: AddComponent throws SceneError, content fails naming the file;
//   - a partner destroyed later makes the component that needs it log one error and stop being
//     called (Awake, OnEnable, Start and the updates), until a partner is added again.
class RequiredComponents {
 public:
  struct Requirement {
    bool (*applies)(const Component*);    // the component is of the declaring class
    bool (*satisfies)(const Component*);  // the component is a partner
    Component* (*create)();               // a new partner, nullptr when the class cannot be made
    std::string (*className)();           // the declaring class, for messages
    std::string (*partnerName)();
  };

  // Called by ClassBuilder::Requires; the names are read only when a message needs them.
  template <class C, class P>
  static void Declare(std::string (*className)(), std::string (*partnerName)());

  // The requirements of `component` that neither a live component of `object` nor one of
  // `alsoPresent` (components about to be attached) meets.
  static std::vector<const Requirement*> Missing(const GameObject& object, const Component& component,
                                                 const std::vector<const Component*>& alsoPresent = {});
  // "UI_VersionLabel on 'Canvas/Version' needs a TextLabel on its object"
  static std::string Describe(const Requirement& requirement, const GameObject& object);

 private:
  static void Add(const Requirement& requirement);
};

template <class C, class P>
void RequiredComponents::Declare(std::string (*className)(), std::string (*partnerName)()) {
  static_assert(std::is_base_of_v<Component, C> && std::is_base_of_v<Component, P>,
                "only components require components");
  Requirement r;
  r.applies = [](const Component* c) { return dynamic_cast<const C*>(c) != nullptr; };
  r.satisfies = [](const Component* c) { return dynamic_cast<const P*>(c) != nullptr; };
  r.create = nullptr;
  // A transform cannot be added: the object has one from the start.
  if constexpr (std::is_default_constructible_v<P> && !std::is_abstract_v<P> && !std::is_base_of_v<Transform, P>)
    r.create = []() -> Component* { return new P(); };
  r.className = className;
  r.partnerName = partnerName;
  Add(r);
}

}  // namespace engine
