/*
 * Finds a banner under the window manager's root, or instantiates one there, and hands it the
 * message; a missing manager, template or component ends in an exception.
 */
#include "Script/SaveFailureNotice.h"

#include <stdexcept>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/Template.h"
#include "Engine/Core/GameObject.h"
#include "Runtime/Core/CoreController.h"
#include "Runtime/UI/UIManager.h"

namespace {
constexpr const char* kKey = "UI_SaveNotice";
}  // namespace

SaveFailureNotice* SaveFailureNotice::Find(bool make) {
  auto core = Quilmar::MonoSingleton<Quilmar::CoreController>::instance();
  if (!core || !core->uiManager) throw std::runtime_error("the save notice needs the window manager");
  engine::Transform* root = core->uiManager->transform();
  // No pointer to the banner is kept, so a later Tell meets the first one's copy here. Only direct
  // children are looked at: a banner moved deeper would be missed and another made.
  for (engine::Transform* child : root->children())
    if (auto* notice = child->gameObject()->GetComponent<SaveFailureNotice>()) return notice;
  if (!make) return nullptr;
  auto templ = engine::AssetCatalogue::LoadAsset<engine::Template>(kKey);
  if (!templ || !templ->root()) throw std::runtime_error("the save notice's template 'UI_SaveNotice' is missing");
  engine::GameObject* copy = engine::GameObject::Instantiate(templ->root(), root);
  auto* notice = copy->GetComponent<SaveFailureNotice>();
  if (!notice) throw std::runtime_error("the template 'UI_SaveNotice' has no UI_SaveNotice");
  return notice;
}

void SaveFailureNotice::Tell(const std::string& message) {
  Find(true)->Show(message);
}
