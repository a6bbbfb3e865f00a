/*
 * Collects component requirements in one process-wide table and reports those a component on a
 * given object still lacks.
 */
#include "Engine/Core/RequiredComponents.h"

#include "Engine/Core/GameObject.h"

namespace engine {
namespace {
// Built on first use, so a declaration made during static initialisation finds it ready.
std::vector<RequiredComponents::Requirement>& Table() {
  static std::vector<RequiredComponents::Requirement> table;
  return table;
}

bool Met(const GameObject& object, const RequiredComponents::Requirement& r) {
  // A destroyed component may still be listed, so it must not count as a partner.
  for (const auto& c : object.components())
    if (c->alive() && r.satisfies(c.get())) return true;
  return false;
}
}  // namespace

void RequiredComponents::Add(const Requirement& requirement) {
  // Growth can move the entries: pointers returned by Missing hold only until the next Add.
  Table().push_back(requirement);
}

std::vector<const RequiredComponents::Requirement*> RequiredComponents::Missing(
    const GameObject& object, const Component& component, const std::vector<const Component*>& alsoPresent) {
  std::vector<const Requirement*> result;
  for (const auto& r : Table()) {
    if (!r.applies(&component) || Met(object, r)) continue;
    bool pending = false;
    for (const Component* c : alsoPresent) pending = pending || r.satisfies(c);
    if (!pending) result.push_back(&r);
  }
  return result;
}

std::string RequiredComponents::Describe(const Requirement& requirement, const GameObject& object) {
  return requirement.className() + " on '" + object.path() + "' needs a " + requirement.partnerName() +
         " on its object";
}

}  // namespace engine
