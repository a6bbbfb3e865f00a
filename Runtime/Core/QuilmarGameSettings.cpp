/*
 * Hands out the settings asset, loading it only when no live one is remembered.
 */
#include "Runtime/Core/QuilmarGameSettings.h"

#include "Engine/Content/Resources.h"

namespace Quilmar {

std::shared_ptr<QuilmarGameSettings> QuilmarGameSettings::GetSettings() {
  // The lock makes the caller an owner, so the asset cannot expire before it is returned.
  if (auto live = _settings.lock()) return live;
  auto loaded = engine::Resources::Load<QuilmarGameSettings>("QuilmarGameSettings");
  _settings = loaded;
  return loaded;
}

void QuilmarGameSettings::Reflect(engine::ClassBuilder<QuilmarGameSettings>& b) {
  b.Base<engine::Asset>().Field("screenResolution", &QuilmarGameSettings::screenResolution);
}

}  // namespace Quilmar

ENGINE_REGISTER(Quilmar::QuilmarGameSettings)
