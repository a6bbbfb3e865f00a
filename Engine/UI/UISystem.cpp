#include "Engine/UI/UISystem.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Display.h"
#include "Engine/Render/Affine2D.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/RectTransform.h"

namespace engine {
namespace {

glm::mat4 LocalMatrix(const Transform* t) {
  return glm::translate(glm::mat4(1.0f), t->localPosition) * glm::mat4_cast(t->localRotation) *
         glm::scale(glm::mat4(1.0f), t->localScale);
}

// Product of the group alphas above `node` (not its own), as drawing would reach it.
float GroupAlphaAbove(const Transform* node) {
  float alpha = 1.0f;
  for (const Transform* t = node->parent(); t; t = t->parent())
    for (const auto& c : t->gameObject()->components())
      if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->isActiveAndEnabled()) {
        alpha *= g->alpha;
        if (g->ignoreParentGroups) return alpha;
      }
  return alpha;
}

bool GroupsAboveBlock(const Transform* node) {
  for (const Transform* t = node->parent(); t; t = t->parent())
    for (const auto& c : t->gameObject()->components())
      if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->isActiveAndEnabled()) {
        if (!g->blocksRaycasts) return true;
        if (g->ignoreParentGroups) return false;
      }
  return false;
}

bool SortsBefore(const Canvas* a, const Canvas* b) {
  const int la = a->sortingLayerIndex(), lb = b->sortingLayerIndex();
  if (la != lb) return la < lb;
  if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
  return a->registration() < b->registration();
}

}  // namespace

UISystem::UISystem() {
  World& world = World::current();
  // The Display clears the frame in a Render hook; ours must come after it.
  world.Service<Display>();
  inputHook_ = world.AddHook(FramePhase::Input, [this] {
    UpdateLayout();
    EventSystem::current().Process();
  });
  renderHook_ = world.AddHook(FramePhase::Render, [this] {
    UpdateLayout();
    const Display* display = World::current().FindService<Display>();
    if (display && display->renderer()) Draw(*display->renderer());
  });
  canvases_.reserve(16);
  sorted_.reserve(16);
}

UISystem::~UISystem() {
  if (!World::exists()) return;
  World::current().RemoveHook(inputHook_);
  World::current().RemoveHook(renderHook_);
}

UISystem& UISystem::Get() { return World::current().Service<UISystem>(); }

glm::vec2 UISystem::screenSize() const {
  const World& world = World::current();
  return {static_cast<float>(world.screenWidth()), static_cast<float>(world.screenHeight())};
}

glm::vec2 UISystem::ScreenToCanvas(glm::vec2 screen) const { return {screen.x, screenSize().y - screen.y}; }

void UISystem::Register(Canvas* canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), canvas) != canvases_.end()) return;
  canvas->registration_ = nextRegistration_++;
  canvases_.push_back(canvas);
}

void UISystem::Unregister(Canvas* canvas) {
  canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), canvas), canvases_.end());
  sorted_.erase(std::remove(sorted_.begin(), sorted_.end(), canvas), sorted_.end());
}

void UISystem::SortCanvases() {
  sorted_.clear();
  for (Canvas* c : canvases_)
    if (c->isActiveAndEnabled() && c->isSortingRoot()) sorted_.push_back(c);
  // Insertion sort: a handful of canvases, already in order most frames, and no allocation.
  for (size_t i = 1; i < sorted_.size(); ++i)
    for (size_t j = i; j > 0 && SortsBefore(sorted_[j], sorted_[j - 1]); --j) std::swap(sorted_[j], sorted_[j - 1]);
}

void UISystem::PlaceRootCanvas(Canvas* canvas, Rect& rect) {
  const glm::vec2 screen = screenSize();
  float scale = 1.0f;
  if (auto* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
    scale = scaler->ComputeScaleFactor(screen);
  canvas->SetScaleFactor(scale);
  Transform* t = canvas->transform();
  // The canvas covers the screen: its centre at the screen's centre, one unit = `scale` pixels.
  const glm::vec3 centre(screen.x * 0.5f, screen.y * 0.5f, 0.0f);
  if (Transform* parent = t->parent()) {
    t->SetPosition(centre);
    t->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const glm::vec3 ps = parent->lossyScale();
    t->localScale = glm::vec3(ps.x != 0 ? scale / ps.x : scale, ps.y != 0 ? scale / ps.y : scale, 1.0f);
  } else {
    t->localPosition = centre;
    t->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    t->localScale = glm::vec3(scale, scale, 1.0f);
  }
  rect = Rect{};
  if (auto* rt = dynamic_cast<RectTransform*>(t)) {
    rt->SetDrivenByCanvas(true);
    rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.5f);
    rt->anchoredPosition = glm::vec2(0.0f);
    rt->sizeDelta = screen / scale;
    rect = rt->RectInParent(Rect{});
  }
}

void UISystem::UpdateLayout() {
  for (size_t i = 0; i < canvases_.size(); ++i) {
    Canvas* c = canvases_[i];
    if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    Rect rect;
    PlaceRootCanvas(c, rect);
    LayoutTree(c->transform(), rect);
  }
  SortCanvases();
}

void UISystem::LayoutTree(Transform* node, const Rect& parentRect) {
  const auto& children = node->children();
  for (size_t i = 0; i < children.size(); ++i) {
    Transform* child = children[i];
    GameObject* go = child->gameObject();
    if (!go->activeSelf() || !go->alive()) continue;
    Rect own{};
    if (auto* rt = dynamic_cast<RectTransform*>(child)) {
      rt->SetDrivenByCanvas(false);
      if (auto* fitter = go->GetComponent<ContentSizeFitter>(); fitter && fitter->isActiveAndEnabled())
        fitter->Fit(parentRect);
      rt->SyncWith(parentRect);
      own = rt->RectInParent(parentRect);
      if (auto* group = go->GetComponent<LayoutGroup>(); group && group->isActiveAndEnabled()) group->Arrange(own);
    }
    LayoutTree(child, own);
  }
}

void UISystem::Draw(Renderer& renderer) {
  for (Canvas* c : sorted_) {
    Transform* t = c->transform();
    const float alpha = GroupAlphaAbove(t);
    const glm::mat4 parentWorld = t->parent() ? t->parent()->localToWorldMatrix() : glm::mat4(1.0f);
    DrawTree(renderer, t, parentWorld, alpha, c->scaleFactor(), true);
  }
}

void UISystem::DrawTree(Renderer& renderer, Transform* node, const glm::mat4& parentWorld, float alpha,
                        float pixelsPerUnit, bool canvasRoot) {
  GameObject* go = node->gameObject();
  if (!go->activeSelf() || !go->alive()) return;
  RectMask2D* mask = nullptr;
  for (const auto& c : go->components()) {
    Component* comp = c.get();
    if (!canvasRoot)
      if (auto* canvas = dynamic_cast<Canvas*>(comp); canvas && canvas->isActiveAndEnabled() && canvas->overrideSorting)
        return;  // drawn in its own place
    if (auto* g = dynamic_cast<CanvasGroup*>(comp); g && g->isActiveAndEnabled())
      alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
    else if (auto* m = dynamic_cast<RectMask2D*>(comp); m && m->isActiveAndEnabled())
      mask = m;
  }
  // A fully faded subtree (a pooled floating text at rest) costs nothing.
  if (alpha <= 0.0f) return;

  const glm::mat4 world = parentWorld * LocalMatrix(node);
  const float screenHeight = screenSize().y;
  const Affine2D worldToScreen{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, screenHeight};
  const Affine2D flip{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, 0.0f};
  const Affine2D toScreen =
      worldToScreen * Affine2D{world[0][0], world[0][1], world[1][0], world[1][1], world[3][0], world[3][1]} * flip;
  auto* rt = dynamic_cast<RectTransform*>(node);
  const Rect r = rt ? rt->rect() : Rect{};
  const Rect local{r.x, -(r.y + r.h), r.w, r.h};  // y down

  bool clipped = false;
  if (mask && rt) {
    const glm::vec2 corners[4] = {toScreen.Apply({local.x, local.y}), toScreen.Apply({local.right(), local.y}),
                                  toScreen.Apply({local.x, local.bottom()}),
                                  toScreen.Apply({local.right(), local.bottom()})};
    glm::vec2 lo = corners[0], hi = corners[0];
    for (const glm::vec2& p : corners) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    renderer.PushClip(Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
    clipped = true;
    const Rect* clip = renderer.currentClip();
    if (clip && clip->empty()) {
      renderer.PopClip();
      return;
    }
  }
  if (rt)
    for (const auto& c : go->components())
      if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled())
        g->Draw(renderer, toScreen, local, alpha, pixelsPerUnit);
  const auto& children = node->children();
  for (size_t i = 0; i < children.size(); ++i)
    DrawTree(renderer, children[i], world, alpha, pixelsPerUnit, false);
  if (clipped) renderer.PopClip();
}

GameObject* UISystem::Raycast(glm::vec2 point) const {
  for (size_t i = sorted_.size(); i-- > 0;) {
    Canvas* c = sorted_[i];
    if (!c->alive() || !c->isActiveAndEnabled() || GroupsAboveBlock(c->transform())) continue;
    if (GameObject* hit = RaycastTree(c->transform(), point, true)) return hit;
  }
  return nullptr;
}

GameObject* UISystem::RaycastTree(Transform* node, glm::vec2 point, bool canvasRoot) const {
  GameObject* go = node->gameObject();
  if (!go->activeSelf() || !go->alive()) return nullptr;
  for (const auto& c : go->components()) {
    Component* comp = c.get();
    if (!canvasRoot)
      if (auto* canvas = dynamic_cast<Canvas*>(comp); canvas && canvas->isActiveAndEnabled() && canvas->overrideSorting)
        return nullptr;  // raycast in its own place
    if (auto* g = dynamic_cast<CanvasGroup*>(comp); g && g->isActiveAndEnabled() && !g->blocksRaycasts)
      return nullptr;
    if (auto* m = dynamic_cast<RectMask2D*>(comp); m && m->isActiveAndEnabled()) {
      auto* rt = dynamic_cast<RectTransform*>(node);
      if (rt && !rt->ContainsWorldPoint(point)) return nullptr;
    }
  }
  const auto& children = node->children();
  for (size_t i = children.size(); i-- > 0;)
    if (GameObject* hit = RaycastTree(children[i], point, false)) return hit;
  const auto& components = go->components();
  for (size_t i = components.size(); i-- > 0;)
    if (auto* g = dynamic_cast<Graphic*>(components[i].get());
        g && g->raycastTarget && g->isActiveAndEnabled() && g->Raycast(point))
      return go;
  return nullptr;
}

}  // namespace engine
