/*
 * Shows a pooled label at a position nobody has claimed, animates it with three tweens of equal
 * length and hands it back when the fade completes. The pool, its root and the claimed positions
 * sit in one service of the current world, which the static methods reach through state().
 * ShowFloatText builds the pool when needed, claims the position and starts the label; Release
 * gives the claim up. ResetDirtyPos drops all claims at once and leaves labels still in flight
 * alone.
 */
#include "UI/Common/Script/UI_FloatText.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/Template.h"
#include "Engine/Core/World.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UITweens.h"
#include "Runtime/Core/CoreController.h"
#include "Runtime/UI/UIManager.h"

UI_FloatText::Pool& UI_FloatText::state() {
  return engine::World::current().Service<Pool>();
}

void UI_FloatText::Awake() {
  text = GetComponent<engine::TextLabel>();
  canvasGroup = GetComponent<engine::CanvasGroup>();
}

void UI_FloatText::ShowFloatText(const glm::vec3& position, float delta, float time, std::u16string_view text,
                                 const engine::Color& color) {
  Pool& pool = state();
  // A pool whose root was destroyed starts afresh.
  if (!pool.floatTextPool || !pool._poolRoot) CreatePool();
  // Of two calls at (3, 4, 0) with no reset or release between them, the second finds the first
  // one's claim and returns before it takes a label from the pool.
  if (FindDirty(pool._dirtyPos, position) != pool._dirtyPos.end()) return;
  // Taken before the position is claimed: if this throws, the position stays free.
  UI_FloatText* item = pool.floatTextPool->GetItem();
  pool._dirtyPos.push_back(position);  // not dirty, or this would have returned
  item->Show(position, delta, time, text, color);
}

std::vector<glm::vec3>::iterator UI_FloatText::FindDirty(std::vector<glm::vec3>& dirty, const glm::vec3& position) {
  // Component by component, exactly: no tolerance.
  return std::find_if(dirty.begin(), dirty.end(),
                      [&](const glm::vec3& p) { return p.x == position.x && p.y == position.y && p.z == position.z; });
}

void UI_FloatText::ResetDirtyPos() {
  state()._dirtyPos.clear();
}

void UI_FloatText::CreatePool() {
  Pool& pool = state();
  // Claims made under a former root must not block positions in the new pool.
  pool._dirtyPos.clear();
  auto core = Quilmar::MonoSingleton<Quilmar::CoreController>::instance();
  if (!core || !core->uiManager) throw std::runtime_error("floating texts need the window manager");
  engine::GameObject* root =
      engine::GameObject::Create("FloatTextPool", engine::ClassOf<engine::RectTransform>(), nullptr);
  root->transform()->SetParent(core->uiManager->transform(), false);
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingLayerName = "UI";
  canvas->sortingOrder = 1001;
  pool._poolRoot = root;
  // Stored before the template load, so a missing template is looked for once only.
  pool.floatTextPool = std::make_unique<Quilmar::ObjectPool<UI_FloatText>>();
  auto templ = engine::AssetCatalogue::LoadAsset<engine::Template>("UI_FloatText");
  if (!templ || !templ->root()) throw std::runtime_error("the floating-text template 'UI_FloatText' is missing");
  pool.floatTextPool->SetUp(templ->root(), root->transform());
}

void UI_FloatText::Show(const glm::vec3& position, float delta, float time, std::u16string_view label,
                        const engine::Color& color) {
  // Kept because Release has to find this exact position again, while the transform moves on.
  startPos = position;
  engine::Transform* t = transform();
  t->SetPosition(position);
  text->SetText(std::u16string(label));
  text->color = color;
  // The tweens of its last run left a reused label at scale 1 and alpha 0, so both are set anew
  // before this run's tweens.
  t->localScale = glm::vec3(0.1f);
  engine::Tweens::Scale(t, 1.0f, time, engine::Ease::OutBack);
  // Reads the local height only after SetPosition, so the rise starts from the new spot: from a
  // local y of 20, a `delta` of 30 ends at 50.
  engine::Tweens::LocalMoveY(t, t->localPosition.y + delta, time, engine::Ease::OutExpo);
  canvasGroup->alpha = 1.0f;
  // The fade alone carries the callback; pop and rise last the same `time`, so one is enough to
  // end the run.
  engine::UITweens::Fade(canvasGroup.get(), 0.0f, time, engine::Ease::InExpo).OnComplete(this, &UI_FloatText::Release);
  t->SetAsLastSibling();
}

void UI_FloatText::Release() {
  Quilmar::PoolItem<UI_FloatText>::Release();
  std::vector<glm::vec3>& dirty = state()._dirtyPos;
  const auto it = FindDirty(dirty, startPos);
  // ResetDirtyPos may have dropped the claim while the label was still fading.
  if (it == dirty.end()) return;
  *it = dirty.back();
  // The order of the claims means nothing, so the last one fills the gap and no others shift:
  // freeing A in A, B, C leaves C, B.
  dirty.pop_back();
}

void UI_FloatText::Reflect(engine::ClassBuilder<UI_FloatText>& b) {
  b.Base<Quilmar::PoolItem<UI_FloatText>>()
      .Requires<engine::CanvasGroup>()
      .Requires<engine::TextLabel>()
      .Field("text", &UI_FloatText::text, engine::kNonPublic)
      .Field("canvasGroup", &UI_FloatText::canvasGroup, engine::kNonPublic)
      .Field("startPos", &UI_FloatText::startPos);
}

ENGINE_REGISTER(UI_FloatText)
