#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/UI/Image.h"

// An image with named sprite presets, switched by index or by key.
class UI_MulImage : public engine::Component {
 public:
  struct KeySprite {
    std::string key;
    std::shared_ptr<engine::Sprite> sprite;
    static void Reflect(engine::ClassBuilder<KeySprite>& b);
  };

  std::vector<KeySprite> presets;
  // The image on this object, found when it wakes.
  engine::Handle<engine::Image> image;

  // An index outside the presets changes nothing.
  void SetPreset(int index);
  // The first preset with exactly this key; no match changes nothing.
  void SetPreset(const std::string& key);

  static void Reflect(engine::ClassBuilder<UI_MulImage>& b);

 protected:
  void Awake() override;
};
