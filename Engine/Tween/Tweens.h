#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <type_traits>

#include "Engine/Core/Color.h"
#include "Engine/Core/Handle.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/TweenRef.h"

namespace engine {

class Component;
class GameObject;
class Transform;

// Starters for the usual tweens, each from where its target stands now to `to`:
//   Tweens::Scale(panel, 1.0f, 0.2f, Ease::OutBack).OnComplete([this] { _AfterShow(); });
// (canvas properties have their starters beside the canvas, in Engine/UI/UITweens.h).
// The tween belongs to the component it changes; Kill stops it. A missing target throws
// MissingReferenceError.
class Tweens {
 public:
  // Local scale: all three axes, or one.
  static TweenRef Scale(Transform* target, const glm::vec3& to, float duration, Ease ease = Ease::OutQuad);
  static TweenRef Scale(Transform* target, float to, float duration, Ease ease = Ease::OutQuad);
  static TweenRef ScaleX(Transform* target, float to, float duration, Ease ease = Ease::OutQuad);
  static TweenRef ScaleY(Transform* target, float to, float duration, Ease ease = Ease::OutQuad);
  // Local position: all three axes, or one.
  static TweenRef LocalMove(Transform* target, const glm::vec3& to, float duration, Ease ease = Ease::OutQuad);
  static TweenRef LocalMoveX(Transform* target, float to, float duration, Ease ease = Ease::OutQuad);
  static TweenRef LocalMoveY(Transform* target, float to, float duration, Ease ease = Ease::OutQuad);

  // Any float, vec2, vec3, vec4 or Color value reached through a getter (read once, now) and a
  // setter (called every update), belonging to `target`.
  template <class T>
  static TweenRef To(Handle<Component> target, std::function<T()> get, std::function<void(const T&)> set,
                     const std::type_identity_t<T>& to, float duration, Ease ease = Ease::OutQuad);

  // A tween of `target` that `apply` moves to each value (a plain function: nothing to allocate).
  using Apply = void (*)(Object* target, const glm::vec4& value);
  static TweenRef Start(Component* target, const glm::vec4& from, const glm::vec4& to, float duration, Ease ease,
                        Apply apply);

  // Stops every tween of the component, or of the object and all its components, where it stands
  // and without completing. Nothing (or nothing tweening) is nothing to stop. Returns how many.
  static int Kill(Component* target);
  static int Kill(GameObject* target);

  // A value as the four floats a tween steps.
  static glm::vec4 Pack(float v) { return {v, 0.0f, 0.0f, 0.0f}; }
  static glm::vec4 Pack(const glm::vec2& v) { return {v, 0.0f, 0.0f}; }
  static glm::vec4 Pack(const glm::vec3& v) { return {v, 0.0f}; }
  static glm::vec4 Pack(const glm::vec4& v) { return v; }
  static glm::vec4 Pack(const Color& c) { return {c.r, c.g, c.b, c.a}; }

 private:
  static TweenRef StartCustom(Component* target, const glm::vec4& from, const glm::vec4& to, float duration, Ease ease,
                              std::function<void(const glm::vec4&)> set);

  template <class T>
  static T Unpack(const glm::vec4& v) {
    if constexpr (std::is_same_v<T, float>)
      return v.x;
    else if constexpr (std::is_same_v<T, glm::vec2>)
      return glm::vec2(v);
    else if constexpr (std::is_same_v<T, glm::vec3>)
      return glm::vec3(v);
    else if constexpr (std::is_same_v<T, glm::vec4>)
      return v;
    else if constexpr (std::is_same_v<T, Color>)
      return Color(v.x, v.y, v.z, v.w);
    else
      static_assert(!sizeof(T), "tweens animate float, vec2, vec3, vec4 and Color values");
  }
};

template <class T>
TweenRef Tweens::To(Handle<Component> target, std::function<T()> get, std::function<void(const T&)> set,
                    const std::type_identity_t<T>& to, float duration, Ease ease) {
  Component* c = target.get();
  if (!c) throw MissingReferenceError("a tween was started on a missing target");
  const glm::vec4 from = Pack(get());
  return StartCustom(c, from, Pack(to), duration, ease,
                     [set = std::move(set)](const glm::vec4& v) { set(Unpack<T>(v)); });
}

}  // namespace engine
