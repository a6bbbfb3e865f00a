#pragma once
#include <array>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Handle.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/TextLabel.h"
#include "Runtime/Common/ObjectPool.h"
#include "Runtime/Common/PoolItem.h"

// A short label that pops up where something was typed, rises and fades, then returns to its
// pool. At most one starts per exact position between two ResetDirtyPos calls, so a burst from
// one key or cat row in one frame shows a single label.
class UI_FloatText : public Quilmar::PoolItem<UI_FloatText> {
 public:
  engine::Handle<engine::TextLabel> text;           // on the same object, found on waking
  engine::Handle<engine::CanvasGroup> canvasGroup;  // on the same object, found on waking
  glm::vec3 startPos{0.0f};

  // `delta`: the rise in the pool root's local units; `time`: seconds of pop, rise and fade.
  static void ShowFloatText(const glm::vec3& position, float delta, float time, std::u16string_view text,
                            const engine::Color& color);
  // A new frame: every position may start one floating text again.
  static void ResetDirtyPos();

  // Back to the pool; its position is free again.
  void Release() override;

  // The pool and its root, for inspection; none before the first ShowFloatText.
  static Quilmar::ObjectPool<UI_FloatText>* pool() { return state().floatTextPool.get(); }
  static engine::GameObject* poolRoot() { return state()._poolRoot.get(); }
  static size_t dirtyCount() { return state()._dirtyPos.size(); }

  static void Reflect(engine::ClassBuilder<UI_FloatText>& b);

 protected:
  void Awake() override;

 private:
  void Show(const glm::vec3& position, float delta, float time, std::u16string_view text, const engine::Color& color);
  static void CreatePool();

  static std::vector<glm::vec3>::iterator FindDirty(std::vector<glm::vec3>& dirty, const glm::vec3& position);

  // The pool, its root and the positions taken: the current world's, so a new world starts
  // without them.
  struct Pool {
    // Each entry once. A frame's bursts come from a few keys and cat rows, so a scan of a short
    // flat list beats a tree, and clearing it keeps its storage for the next frame.
    std::vector<glm::vec3> _dirtyPos;
    std::unique_ptr<Quilmar::ObjectPool<UI_FloatText>> floatTextPool;
    engine::Handle<engine::GameObject> _poolRoot;
  };
  static Pool& state();
};
