// A content file (a template, a data asset such as an animator controller) read by the asset
// database: it loads or fails with a ContentError, nothing else.
#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Errors.h"
#include "FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzWorld world;
  const auto file = fuzz::FuzzWorld::WriteContent("Fuzz/Input.json", fuzz::FuzzWorld::Text(data, size));
  try {
    engine::AssetDatabase::Get().LoadAssetFile(file, "Input");
  } catch (const engine::ContentError&) {
  }
  return 0;
}
