#pragma once
#include <glm/vec2.hpp>
#include <memory>

#include "Engine/Core/Asset.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace Quilmar {

// The framework's settings asset, the resource "QuilmarGameSettings".
class QuilmarGameSettings : public engine::Asset {
 public:
  glm::ivec2 screenResolution{1920, 1080};  // reference resolution of the canvas scaler

  // The settings asset, or nullptr; a missing asset is looked for again at every call.
  static std::shared_ptr<QuilmarGameSettings> GetSettings();

  static void Reflect(engine::ClassBuilder<QuilmarGameSettings>& b);

 private:
  // The loaded content keeps the asset; this only remembers it while that content lives.
  static inline std::weak_ptr<QuilmarGameSettings> _settings;
};

}  // namespace Quilmar
