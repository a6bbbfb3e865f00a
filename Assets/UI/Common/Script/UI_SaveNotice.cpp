#include "UI/Common/Script/UI_SaveNotice.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/Template.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Runtime/Core/CoreController.h"
#include "Runtime/UI/UIManager.h"

namespace {
constexpr const char* kKey = "UI_SaveNotice";
}  // namespace

UI_SaveNotice* UI_SaveNotice::Find(bool make) {
  auto core = Quilmar::MonoSingleton<Quilmar::CoreController>::instance();
  if (!core || !core->uiManager) throw std::runtime_error("the save notice needs the window manager");
  engine::Transform* root = core->uiManager->transform();
  for (engine::Transform* child : root->children())
    if (auto* notice = child->gameObject()->GetComponent<UI_SaveNotice>()) return notice;
  if (!make) return nullptr;
  auto templ = engine::AssetCatalogue::LoadAsset<engine::Template>(kKey);
  if (!templ || !templ->root()) throw std::runtime_error("the save notice's template 'UI_SaveNotice' is missing");
  engine::GameObject* copy = engine::GameObject::Instantiate(templ->root(), root);
  auto* notice = copy->GetComponent<UI_SaveNotice>();
  if (!notice) throw std::runtime_error("the template 'UI_SaveNotice' has no UI_SaveNotice");
  return notice;
}

void UI_SaveNotice::Tell(const std::string& message) {
  UI_SaveNotice* notice = Find(true);
  notice->text->SetText(message);
  notice->canvasGroup->alpha = 1.0f;
  notice->_left = notice->showTime + notice->fadeTime;
  notice->gameObject()->SetActive(true);
}

UI_SaveNotice* UI_SaveNotice::Showing() {
  UI_SaveNotice* notice = Find(false);
  return notice && notice->gameObject()->activeInHierarchy() ? notice : nullptr;
}

void UI_SaveNotice::Update() {
  _left -= engine::Time::deltaTime();
  if (_left <= 0.0f) {
    gameObject()->SetActive(false);
    return;
  }
  canvasGroup->alpha = fadeTime > 0.0f ? std::min(_left / fadeTime, 1.0f) : 1.0f;
}

void UI_SaveNotice::Reflect(engine::ClassBuilder<UI_SaveNotice>& b) {
  b.Base<engine::Component>()
      .Field("text", &UI_SaveNotice::text)
      .Field("canvasGroup", &UI_SaveNotice::canvasGroup)
      .Field("showTime", &UI_SaveNotice::showTime)
      .Field("fadeTime", &UI_SaveNotice::fadeTime);
}

ENGINE_REGISTER(UI_SaveNotice)
