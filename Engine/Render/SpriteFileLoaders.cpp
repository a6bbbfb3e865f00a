// Lets content name pictures by path ("icon": "Art/cat_orange.svg"): the asset database hands
// such keys to these loaders. A file that cannot be decoded still gives a sprite (a placeholder,
// with the error logged), so one broken picture never stops a data asset from loading.
#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Render/Sprite.h"

namespace engine {
namespace {

std::shared_ptr<Asset> LoadSprite(const std::filesystem::path&, const std::string& key) {
  return Sprite::Load(key);
}

const bool kRegistered = [] {
  AssetDatabase::RegisterFileLoader(".svg", &LoadSprite);
  AssetDatabase::RegisterFileLoader(".png", &LoadSprite);
  return true;
}();

}  // namespace
}  // namespace engine
