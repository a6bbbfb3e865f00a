/*
 * Lays out, draws and hit-tests the canvases of the current world. Two frame hooks drive it, and
 * both run UpdateLayout first: it places the root canvases, walks their trees from parent to child
 * and rebuilds sorted_. Draw goes through sorted_ from back to front, while Raycast goes through
 * it in reverse, so the two must keep mirrored orders. A canvas with its own sorting is left out
 * of its parent's walk and handled as an entry of sorted_.
 */
#include "Engine/UI/UISystem.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Affine2D.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Skeleton/SkeletonSystem.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIComponentKinds.h"

namespace engine {
namespace {

// Applied to a point from right to left: scale, then rotation, then translation.
glm::mat4 LocalMatrix(const Transform* t) {
  return glm::translate(glm::mat4(1.0f), t->localPosition) * glm::mat4_cast(t->localRotation) *
         glm::scale(glm::mat4(1.0f), t->localScale);
}

using K = UIComponentKinds;

// Product of the group alphas above `node` (not its own), as drawing would reach it.
float GroupAlphaAbove(const Transform* node) {
  float alpha = 1.0f;
  // Starts at the parent because DrawTree applies the node's own group. Groups of 0.5 and 0.8
  // above give 0.4.
  for (const Transform* t = node->parent(); t; t = t->parent())
    for (const auto& c : t->gameObject()->components())
      if ((K::Of(c.get()) & K::kCanvasGroup) && c->isActiveAndEnabled()) {
        auto* g = static_cast<const CanvasGroup*>(c.get());
        alpha *= g->alpha;
        // The group's own alpha is already multiplied in; only the groups further up are cut off.
        if (g->ignoreParentGroups) return alpha;
      }
  return alpha;
}

bool GroupsAboveBlock(const Transform* node) {
  for (const Transform* t = node->parent(); t; t = t->parent())
    for (const auto& c : t->gameObject()->components())
      if ((K::Of(c.get()) & K::kCanvasGroup) && c->isActiveAndEnabled()) {
        auto* g = static_cast<const CanvasGroup*>(c.get());
        // Tested before ignoreParentGroups, so a group that ignores its parents can still block
        // the canvas itself. The node's own group is left to RaycastTree.
        if (!g->blocksRaycasts) return true;
        if (g->ignoreParentGroups) return false;
      }
  return false;
}

// Returns null for a plain Transform. The kind bit comes from a dynamic_cast on the same class,
// which makes the static_cast valid; t itself must not be null.
RectTransform* AsRect(Transform* t) {
  return (K::Of(t) & K::kRectTransform) ? static_cast<RectTransform*>(t) : nullptr;
}

// Layer first, then order within the layer, then registration. Register hands out rising numbers,
// so canvases that tie on the first two keep a fixed order from frame to frame.
bool SortsBefore(const Canvas* a, const Canvas* b) {
  const int la = a->sortingLayerIndex(), lb = b->sortingLayerIndex();
  if (la != lb) return la < lb;
  if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
  return a->registration() < b->registration();
}

}  // namespace

UISystem::UISystem() {
  World& world = World::current();
  // Layout comes before the events so that pointer hits are tested against up-to-date rects and
  // canvas order.
  inputHook_ = world.AddHook(FrameSlot::PointerEvents, {this, [this] {
                                                          UpdateLayout();
                                                          EventSystem::current().Process();
                                                        }});
  drawHook_ = world.AddHook(FrameSlot::DrawUI, {this, [this] {
                                                  UpdateLayout();
                                                  const Display* display = World::current().FindService<Display>();
                                                  // With no display or no frame renderer the layout is
                                                  // still updated and only the drawing is skipped.
                                                  if (Renderer* renderer = display ? display->frameRenderer() : nullptr)
                                                    Draw(*renderer);
                                                }});
  canvases_.reserve(16);
  sorted_.reserve(16);
}

UISystem& UISystem::Get() {
  return World::current().Service<UISystem>();
}

glm::vec2 UISystem::screenSize() const {
  const World& world = World::current();
  return {static_cast<float>(world.screenWidth()), static_cast<float>(world.screenHeight())};
}

// Turns y down into y up: on a screen 720 high, y = 100 becomes 620. Raycast expects points in
// this form.
glm::vec2 UISystem::ScreenToCanvas(glm::vec2 screen) const {
  return {screen.x, screenSize().y - screen.y};
}

void UISystem::Register(Canvas* canvas) {
  // Registering twice keeps the first number, and with it the canvas's place among ties.
  if (std::find(canvases_.begin(), canvases_.end(), canvas) != canvases_.end()) return;
  canvas->registration_ = nextRegistration_++;
  canvases_.push_back(canvas);
}

void UISystem::Unregister(Canvas* canvas) {
  canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), canvas), canvases_.end());
  // sorted_ is otherwise rebuilt only by the next UpdateLayout, so a removed canvas has to leave
  // it here or Draw and Raycast would still use the pointer.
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
  // Set before the tree is laid out, since TextLabel::preferredSize reads the canvas's factor.
  canvas->SetScaleFactor(scale);
  Transform* t = canvas->transform();
  // The canvas covers the screen: its centre at the screen's centre, one unit = `scale` pixels.
  const glm::vec3 centre(screen.x * 0.5f, screen.y * 0.5f, 0.0f);
  if (Transform* parent = t->parent()) {
    t->SetPosition(centre);
    t->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const glm::vec3 ps = parent->lossyScale();
    // Divides out the parent's scale so that the canvas ends up at `scale` overall: 2 under a
    // parent scaled by 4 gives 0.5. A zero parent scale skips the division.
    t->localScale = glm::vec3(ps.x != 0 ? scale / ps.x : scale, ps.y != 0 ? scale / ps.y : scale, 1.0f);
  } else {
    t->localPosition = centre;
    t->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    t->localScale = glm::vec3(scale, scale, 1.0f);
  }
  rect = Rect{};
  if (RectTransform* rt = AsRect(t)) {
    rt->SetDrivenByCanvas(true);
    rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.5f);
    rt->anchoredPosition = glm::vec2(0.0f);
    // The size is in canvas units: a 1920 x 1080 screen at scale 1.5 gives 1280 x 720. The rect is
    // computed only after all these fields are set.
    rt->sizeDelta = screen / scale;
    rect = rt->RectInParent(Rect{});
  }
}

void UISystem::UpdateLayout() {
  for (size_t i = 0; i < canvases_.size(); ++i) {
    Canvas* c = canvases_[i];
    // Only root canvases start a walk; nested ones are reached by LayoutTree as children.
    if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    Rect rect;
    PlaceRootCanvas(c, rect);
    LayoutTree(c->transform(), rect);
  }
  SortCanvases();
}

void UISystem::LayoutTree(Transform* node, const Rect& parentRect) {
  // Walked only through active objects, so a component's own flag says whether it is enabled.
  const auto& children = node->children();
  for (size_t i = 0; i < children.size(); ++i) {
    Transform* child = children[i];
    GameObject* go = child->gameObject();
    if (!go->activeSelf() || !go->alive()) continue;
    // A child without a RectTransform passes this empty rect on to its own children.
    Rect own{};
    if (RectTransform* rt = AsRect(child)) {
      rt->SetDrivenByCanvas(false);
      LayoutGroup* group = nullptr;
      for (const auto& c : go->components()) {
        const uint32_t kinds = K::Of(c.get());
        if (!(kinds & (K::kFitter | K::kLayoutGroup)) || !c->enabled() || !c->alive()) continue;
        // Fitters run before the rect is computed below, because they may change the size it is
        // built from.
        if (kinds & K::kFitter) static_cast<ContentSizeFitter*>(c.get())->Fit(parentRect);
        // The first enabled layout group wins; later ones on the same object are ignored.
        if ((kinds & K::kLayoutGroup) && !group) group = static_cast<LayoutGroup*>(c.get());
      }
      rt->SyncWith(parentRect);
      own = rt->RectInParent(parentRect);
      // Children are arranged before the recursion, so each one's own rect is computed from the
      // arranged values.
      if (group) group->Arrange(own);
    }
    LayoutTree(child, own);
  }
}

void UISystem::Draw(Renderer& renderer) {
  // World-space skeletons sit behind every canvas.
  if (SkeletonSystem* skeletons = SkeletonSystem::Find()) skeletons->DrawWorld(renderer);
  for (Canvas* c : sorted_) {
    Transform* t = c->transform();
    // The walk starts at the canvas, so what its ancestors would have passed down (alpha, matrix
    // and rect) is gathered here. A canvas without a parent gets the identity matrix and an empty
    // rect.
    const float alpha = GroupAlphaAbove(t);
    const glm::mat4 parentWorld = t->parent() ? t->parent()->localToWorldMatrix() : glm::mat4(1.0f);
    const auto* parentRect = dynamic_cast<const RectTransform*>(t->parent());
    DrawTree(renderer, t, parentWorld, parentRect ? parentRect->rect() : Rect{}, alpha, c->scaleFactor(), true);
  }
}

void UISystem::DrawTree(Renderer& renderer, Transform* node, const glm::mat4& parentWorld, const Rect& parentRect,
                        float alpha, float pixelsPerUnit, bool canvasRoot) {
  GameObject* go = node->gameObject();
  if (!go->activeSelf() || !go->alive()) return;
  bool masked = false, hasGraphics = false;
  for (const auto& c : go->components()) {
    const uint32_t kinds = K::Of(c.get());
    if (!kinds || !c->enabled() || !c->alive()) continue;
    // canvasRoot is true only for the node a walk starts from. Without this test a canvas with its
    // own sorting would be drawn twice, here and from sorted_.
    if ((kinds & K::kCanvas) && !canvasRoot && static_cast<Canvas*>(c.get())->overrideSorting)
      return;  // drawn in its own place
    if (kinds & K::kCanvasGroup) {
      auto* g = static_cast<CanvasGroup*>(c.get());
      // An inherited 0.5 and an own 0.8 give 0.4, or 0.8 when parents are ignored. alpha is a
      // by-value parameter, so siblings are not affected.
      alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
    }
    if (kinds & K::kRectMask) masked = true;
    if (kinds & K::kGraphic) hasGraphics = true;
  }
  // A fully faded subtree (a pooled floating text at rest) costs nothing.
  if (alpha <= 0.0f) return;

  // Built from the matrix passed down, so no node has to climb its ancestors again.
  const glm::mat4 world = parentWorld * LocalMatrix(node);
  RectTransform* rt = AsRect(node);
  const Rect r = rt ? rt->RectInParent(parentRect) : Rect{};
  bool clipped = false;
  if (rt && (masked || hasGraphics)) {
    const Affine2D worldToScreen{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, screenSize().y};
    const Affine2D flip{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, 0.0f};
    // Read from right to left: y down to y up, the node's world transform, then world to screen.
    // With the node at world y 360 on a screen 720 high, a point 100 below its origin goes 100,
    // -100, 260, 460.
    const Affine2D toScreen =
        worldToScreen * Affine2D{world[0][0], world[0][1], world[1][0], world[1][1], world[3][0], world[3][1]} * flip;
    // The top edge becomes the smaller y: r.y = -20 with h = 100 reaches up to 80, so local.y is
    // -80 and the bottom is 20.
    const Rect local{r.x, -(r.y + r.h), r.w, r.h};  // y down
    if (masked) {
      const glm::vec2 corners[4] = {toScreen.Apply({local.x, local.y}), toScreen.Apply({local.right(), local.y}),
                                    toScreen.Apply({local.x, local.bottom()}),
                                    toScreen.Apply({local.right(), local.bottom()})};
      // The clip is an upright rectangle, so a rotated mask clips to the bounding box of its four
      // corners.
      glm::vec2 lo = corners[0], hi = corners[0];
      for (const glm::vec2& p : corners) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
      }
      renderer.PushClip(Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
      clipped = true;
      const Rect* clip = renderer.currentClip();
      if (clip && clip->empty()) {
        // Nothing below can show through an empty clip, but the push still has to be matched
        // before returning.
        renderer.PopClip();
        return;
      }
    }
    // Runs after PushClip, so a mask also clips the graphics on its own object.
    if (hasGraphics)
      for (const auto& c : go->components())
        if ((K::Of(c.get()) & K::kGraphic) && c->enabled() && c->alive())
          static_cast<Graphic*>(c.get())->Draw(renderer, toScreen, local, alpha, pixelsPerUnit);
  }
  const auto& children = node->children();
  // Children come after the node's graphics and therefore paint over them, later siblings over
  // earlier ones.
  for (size_t i = 0; i < children.size(); ++i) DrawTree(renderer, children[i], world, r, alpha, pixelsPerUnit, false);
  // Popped only after the children, which share the clip.
  if (clipped) renderer.PopClip();
}

GameObject* UISystem::Raycast(glm::vec2 point) const {
  for (size_t i = sorted_.size(); i-- > 0;) {
    Canvas* c = sorted_[i];
    // sorted_ dates from the last UpdateLayout, so a canvas may have died or been disabled since
    // then and is checked again.
    if (!c->alive() || !c->isActiveAndEnabled() || GroupsAboveBlock(c->transform())) continue;
    if (GameObject* hit = RaycastTree(c->transform(), point, true)) return hit;
  }
  return nullptr;
}

GameObject* UISystem::RaycastTree(Transform* node, glm::vec2 point, bool canvasRoot) const {
  GameObject* go = node->gameObject();
  if (!go->activeSelf() || !go->alive()) return nullptr;
  bool hasGraphics = false;
  for (const auto& c : go->components()) {
    const uint32_t kinds = K::Of(c.get());
    if (!kinds || !c->enabled() || !c->alive()) continue;
    if ((kinds & K::kCanvas) && !canvasRoot && static_cast<Canvas*>(c.get())->overrideSorting)
      return nullptr;  // raycast in its own place
    // A group that does not block raycasts hides its whole subtree from the pointer, not just its
    // own object.
    if ((kinds & K::kCanvasGroup) && !static_cast<CanvasGroup*>(c.get())->blocksRaycasts) return nullptr;
    // A point outside the mask misses the children too, including those that reach beyond it.
    if (kinds & K::kRectMask)
      if (RectTransform* rt = AsRect(node); rt && !rt->ContainsWorldPoint(point)) return nullptr;
    if (kinds & K::kGraphic) hasGraphics = true;
  }
  const auto& children = node->children();
  // The reverse of the drawing order: last child first, and children before the node's own
  // graphics, so the hit is what was painted on top.
  for (size_t i = children.size(); i-- > 0;)
    if (GameObject* hit = RaycastTree(children[i], point, false)) return hit;
  if (!hasGraphics) return nullptr;
  const auto& components = go->components();
  // Graphics on one object are drawn in component order, so the last one is asked first. One that
  // is not a raycast target lets the search go on.
  for (size_t i = components.size(); i-- > 0;) {
    Component* c = components[i].get();
    if (!(K::Of(c) & K::kGraphic) || !c->enabled() || !c->alive()) continue;
    auto* g = static_cast<Graphic*>(c);
    if (g->raycastTarget && g->Raycast(point)) return go;
  }
  return nullptr;
}

}  // namespace engine
