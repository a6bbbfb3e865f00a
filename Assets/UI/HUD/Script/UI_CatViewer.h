#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/UI/TextLabel.h"
#include "Script/SpineAnimationController.h"

class Cat;

// One hired cat at work. Each fixed step the cat works (Cat::Work, at the play screen's speed
// for it) and the row types its letters, random ones, from the row's position; each frame it shows
// the cat's status, drives its animator and clicks (at most every 0.2 s) when the cat typed.
class UI_CatViewer : public engine::Component {
 public:
  engine::Handle<SpineAnimationController> spineAnimationController;
  engine::Handle<engine::TextLabel> textInfo;
  std::shared_ptr<Cat> cat;  // none while the row is disabled

  // Keeps the cat; a new one also gets its skin, named after its data.
  void SetUp(const std::shared_ptr<Cat>& cat);

  static void Reflect(engine::ClassBuilder<UI_CatViewer>& b);

 protected:
  void Update() override;
  void FixedUpdate() override;
  // The next SetUp sets the skin again, whichever cat it brings.
  void OnDisable() override;

 private:
  uint64_t _lastCharged = 0;      // letters typed since the last frame's click check
  float _vfxCooldown = 0.0f;      // frame time
  std::string _sb;                // the status text, rebuilt each frame
  float _triggerCoolDown = 0.0f;  // fixed-step time
};
