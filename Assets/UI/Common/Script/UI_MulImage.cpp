/*
 * Copies a preset's sprite onto the image that Awake finds, so Awake must have run before either
 * SetPreset.
 */
#include "UI/Common/Script/UI_MulImage.h"

#include "Engine/Reflection/ClassBuilder.h"

void UI_MulImage::Awake() {
  image = GetComponent<engine::Image>();
}

void UI_MulImage::SetPreset(int index) {
  // With 3 presets, 0 to 2 pass; the sign is tested before the cast to an unsigned type.
  if (index < 0 || static_cast<size_t>(index) >= presets.size()) return;
  image->sprite = presets[static_cast<size_t>(index)].sprite;
}

void UI_MulImage::SetPreset(const std::string& key) {
  for (const KeySprite& preset : presets)
    if (preset.key == key) {
      // Assigned as it is, even when the matching preset holds no sprite.
      image->sprite = preset.sprite;
      return;
    }
}

void UI_MulImage::KeySprite::Reflect(engine::ClassBuilder<KeySprite>& b) {
  b.Field("key", &KeySprite::key).Field("sprite", &KeySprite::sprite);
}

void UI_MulImage::Reflect(engine::ClassBuilder<UI_MulImage>& b) {
  b.Base<engine::Component>().Requires<engine::Image>().Field("presets", &UI_MulImage::presets);
}

ENGINE_REGISTER(UI_MulImage)
