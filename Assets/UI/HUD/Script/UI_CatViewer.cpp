/*
 * Shows one cat as a row and turns its work into key presses for the play screen. FixedUpdate asks
 * the cat how many letters it finished and queues them with UI_HUD::TypeIn; Update writes the
 * status text and plays the click. The two share _lastCharged, which fixed steps add to and a
 * frame clears. A row without a cat switches itself off in either method.
 */
#include "UI/HUD/Script/UI_CatViewer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "GameData/_Script/DynamicData/Cat.h"
#include "Runtime/Common/Utils.h"
#include "Runtime/Core/CoreController.h"
#include "Script/GameRecords.h"
#include "Script/GameWindows.h"
#include "UI/HUD/Script/UI_HUD.h"

namespace {

constexpr float kClickCooldown = 0.2f;
constexpr float kTypeTriggerCooldown = 0.15f;

UI_HUD& Hud() {
  return GameWindows::Get<UI_HUD>("UI_HUD");
}

// Throws for a cat without data; UI_HUD::RenderCats gives rows to cats that have it.
const std::string& DataName(Cat& cat) {
  auto data = cat.catData();
  if (!data) throw std::runtime_error("the cat '" + cat.catKey + "' has no cat data");
  return data->name();
}

// At most two decimals, no trailing zeros, no point for a whole number: 0.4, 12, 1.26.
void AppendSpeed(std::string& out, float speed) {
  // Room for any float: the largest has 39 digits before the point, plus sign, point, two decimals
  // and the terminator.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(speed));
  std::string text(buffer);
  if (text.find('.') != std::string::npos) {
    // "12.00" becomes "12." here and loses its point on the next line; "0.40" becomes "0.4".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  // A tiny negative speed prints as "-0.00", which the trimming turns into "-0".
  if (text == "-0") text = "0";
  out += text;
}

}  // namespace

void UI_CatViewer::SetUp(const std::shared_ptr<Cat>& newCat) {
  // UI_HUD::RenderCats calls this each frame, so an unchanged cat must not have its skin set
  // again.
  if (newCat == cat) return;
  cat = newCat;
  if (cat && spineAnimationController) spineAnimationController->SetSkin(DataName(*cat));
}

void UI_CatViewer::OnDisable() {
  cat.reset();
}

void UI_CatViewer::FixedUpdate() {
  if (!cat) {
    gameObject()->SetActive(false);
    return;
  }
  const float step = engine::Time::fixedDeltaTime();
  _triggerCoolDown = std::max(_triggerCoolDown - step, 0.0f);
  UI_HUD& hud = Hud();
  const uint32_t letters = cat->Work(step, hud.GetCPS(*cat));
  const glm::vec3 position = transform()->position();
  _lastCharged += letters;
  for (uint32_t i = 0; i < letters; ++i) {
    // Limits the animation, not the typing: five letters in one step fire one trigger, yet all
    // five are queued.
    if (_triggerCoolDown <= 0.0f) {
      spineAnimationController->animator->SetTrigger("type");
      _triggerCoolDown = kTypeTriggerCooldown;
    }
    // The letters are at 0 to 25 and REFRESH_KEY is at 26, hence 26 as the bound and not the
    // array's size.
    hud.TypeIn(position, UI_HUD::KEYBOARD_KEYS[static_cast<size_t>(engine::Random::Range(0, 26))]);
  }
}

void UI_CatViewer::Update() {
  if (!cat) {
    gameObject()->SetActive(false);
    return;
  }
  engine::Animator& animator = *spineAnimationController->animator;
  animator.SetFloat("random", engine::Random::value());
  animator.SetInteger("state", 0);

  _sb.clear();
  _sb += "<align=\"center\">";
  _sb += DataName(*cat);
  _sb += "</align>\n";
  _sb += "状态：";
  if (cat->energy > 0.0f && cat->hungry > 0.0f) {
    _sb += GameRecords::Player().time.IsTwilight() ? "<color=orange>精神</color>" : "平静";
  } else {
    if (cat->energy <= 0.0f) {
      _sb += "<color=red>疲惫 </color>";
      animator.SetInteger("state", 1);
    }
    if (cat->hungry <= 0.0f) {
      _sb += "<color=red>饥饿 </color>";
      animator.SetInteger("state", 1);
    }
  }
  _sb += "\n打字速度：";
  AppendSpeed(_sb, Hud().GetCPS(*cat));
  _sb += "/s\n工作量：";
  _sb += Quilmar::Utils::GetStringWithUnit(cat->charCount);
  _sb += "字符\n";
  textInfo->SetText(_sb);

  _vfxCooldown = std::max(_vfxCooldown - engine::Time::deltaTime(), 0.0f);
  if (_lastCharged != 0) {
    if (_vfxCooldown <= 0.0f) {
      Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->audioManager->Play("鼠标点击");
      _vfxCooldown = kClickCooldown;
    }
    // Cleared even while the cooldown runs, so letters typed during it cause no late click.
    _lastCharged = 0;
  }
}

void UI_CatViewer::Reflect(engine::ClassBuilder<UI_CatViewer>& b) {
  b.Base<engine::Component>()
      .Field("spineAnimationController", &UI_CatViewer::spineAnimationController)
      .Field("textInfo", &UI_CatViewer::textInfo);
}

ENGINE_REGISTER(UI_CatViewer)
