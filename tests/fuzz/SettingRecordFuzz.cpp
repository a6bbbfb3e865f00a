#include "Runtime/Core/CoreController.h"
#include "Runtime/Core/GameManager.h"
#include "SaveRecordFuzz.h"
#include "Script/SaveDataSetting.h"
#include "UI/Common/Script/VibratorHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Reading settings applies them to the core object's mixer; one world with its core object
  // serves every input, as the record touches nothing else.
  static fuzz::FuzzWorld* world = [] {
    auto* w = new fuzz::FuzzWorld;
    Quilmar::GameManager::Touch();
    return w;
  }();
  (void)world;
  fuzz::FuzzSaveRecord<SaveDataSetting>(fuzz::FuzzWorld::Text(data, size), "setting");
  fuzz::FuzzWorld::ClearData();
  VibratorHelper::enable = true;
  return 0;
}
