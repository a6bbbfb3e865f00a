#pragma once
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"

// An animator bench: fires "type" every `triggerInterval` seconds and feeds "random" a fresh
// value every frame, so a controller can be watched without the play screen. Nothing uses it.
class test : public engine::Component {
 public:
  engine::Handle<engine::Animator> animator;
  float triggerInterval = 1.0f;

  static void Reflect(engine::ClassBuilder<test>& b);

 protected:
  void Update() override;

 private:
  float timer = 0.0f;
};
