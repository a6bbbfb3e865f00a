/*
 * Runs the save record round trip on SaveDataPlayer, with a new world per input.
 */
#include "SaveRecordFuzz.h"
#include "Script/SaveDataPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzWorld world;
  fuzz::FuzzSaveRecord<SaveDataPlayer>(fuzz::FuzzWorld::Text(data, size), "player");
  return 0;
}
