// A scene file built into a scene: it builds or fails with a ContentError, nothing else.
#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Errors.h"
#include "FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzWorld world;
  fuzz::FuzzWorld::WriteContent("Scenes/FuzzInput.json", fuzz::FuzzWorld::Text(data, size));
  engine::Scene& scene = world.world->CreateScene("FuzzInput");
  try {
    engine::AssetDatabase::Get().BuildScene("FuzzInput", scene);
  } catch (const engine::ContentError&) {
  }
  return 0;
}
