/*
 * Places new windows on their layer's canvas, keeps the back stack in step with what is open, and
 * refits the root canvas every frame. Windows drive the stack themselves: showing one that uses it
 * calls PushToStack and hiding it calls PopFromStack, so PopTop and CloseAllWindows call Hide and
 * rely on that call back. Stack entries are handles that can outlive their window, so the closing
 * code tests them before use.
 */
#include "Runtime/UI/UIManager.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Camera/Camera.h"
#include "Runtime/Core/CoreController.h"
#include "Runtime/Core/QuilmarGameSettings.h"

namespace Quilmar {

void UIManager::Awake() {
  // The core object wakes first (its component comes first in its template); without it
  // "Cancel" stays unbound for the run.
  auto core = MonoSingleton<CoreController>::instance();
  if (!core || !core->inputManager) return;
  core->inputManager->Bind("Cancel", {this, &UIManager::PopTop}, false);
}

engine::GameObject* UIManager::MakeWindowObject(const std::string& windowName) {
  auto templ = engine::AssetCatalogue::LoadAsset<engine::Template>(windowName);
  if (!templ) throw std::runtime_error("no window template has the key '" + windowName + "'");
  return engine::GameObject::Instantiate(templ->root());
}

void UIManager::_OnWindowInstantiated(UIWindow* window) {
  const auto index = static_cast<size_t>(window->layer);
  if (index >= canvas.size() || !canvas[index]) throw std::out_of_range("the window's layer has no canvas");
  window->transform()->SetParent(canvas[index]->transform(), false);
  // A fresh window has _showing false, so a plain Hide would return at once and leave the object
  // active.
  window->ForceHide();
}

void UIManager::PushToStack(UIWindow* window) {
  // A window stands on the stack once: showing a shown window again (ForceShow) keeps its place.
  const engine::Handle<UIWindow> entry(window);
  if (std::find(stakeWindows.begin(), stakeWindows.end(), entry) != stakeWindows.end()) return;
  stakeWindows.push_back(entry);
}

void UIManager::PopFromStack(UIWindow* window) {
  engine::Handle<UIWindow> target(window);
  bool onStack = false;
  for (const auto& w : stakeWindows) onStack |= w == target;
  // Without this return, a window that is not on the stack would empty it below. It also ends the
  // nested call ForceHide makes for a window already popped.
  if (!onStack) return;
  // With A, B, C on the stack, popping B removes and hides C, removes B and leaves A.
  while (!stakeWindows.empty()) {
    engine::Handle<UIWindow> top = stakeWindows.back();
    stakeWindows.pop_back();
    if (top == target) break;
    if (top && top->showing()) top->ForceHide();
  }
}

void UIManager::PopTop(InputManager::CallbackContext, bool&) {
  if (stakeWindows.empty()) return;
  engine::Handle<UIWindow> top = stakeWindows.back();
  if (top)
    top->Hide(true);
  else
    stakeWindows.pop_back();  // a destroyed window cannot close itself
}

void UIManager::CloseAllWindows() {
  while (!stakeWindows.empty()) {
    const size_t before = stakeWindows.size();
    engine::Handle<UIWindow> top = stakeWindows.back();
    if (top) top->Hide(true);
    if (stakeWindows.size() == before) stakeWindows.pop_back();  // it could not take itself off
  }
  // Open windows that do not use the stack are closed here.
  for (auto& [name, window] : dicWindows)
    if (window && window->showing()) window->Hide(true);
}

void UIManager::Update() {
  auto settings = QuilmarGameSettings::GetSettings();
  if (!settings) throw std::runtime_error("the framework settings asset \"QuilmarGameSettings\" is missing");
  const glm::vec2 reference(static_cast<float>(settings->screenResolution.x),
                            static_cast<float>(settings->screenResolution.y));
  scaler->referenceResolution = reference;
  auto core = MonoSingleton<CoreController>::instance();
  if (!core) return;
  const float aspect = core->cameraController->mainCamera->aspect();
  // With a 1600 x 900 reference (about 1.78), an aspect of 1.33 gives 0 and 2.0 gives 1; an equal
  // ratio also gives 1.
  scaler->matchWidthOrHeight = aspect < reference.x / reference.y ? 0.0f : 1.0f;
}

void UIManager::Reflect(engine::ClassBuilder<UIManager>& b) {
  b.Base<engine::Component>().Field("scaler", &UIManager::scaler).Field("canvas", &UIManager::canvas);
}

}  // namespace Quilmar

ENGINE_REGISTER(Quilmar::UIManager)
