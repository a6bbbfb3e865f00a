// Skeleton data read from any text: it reads or fails with a ContentError, nothing else.
#include "Engine/Core/Errors.h"
#include "Engine/Skeleton/SkeletonDataReader.h"
#include "FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzWorld world;
  try {
    engine::SkeletonDataReader::Read(std::string(fuzz::FuzzWorld::Text(data, size)), "Input.skeleton");
  } catch (const engine::ContentError&) {
  }
  return 0;
}
