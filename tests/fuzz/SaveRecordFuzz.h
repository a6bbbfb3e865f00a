#pragma once
// A save record read from any bytes through the store's reading path, then written back: what was
// read must write, and what was written must read back to the same text.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "Engine/Json/JsonSerializer.h"
#include "FuzzWorld.h"
#include "Runtime/Common/SaveData.h"

namespace fuzz {

[[noreturn]] inline void Fault(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

template <class T>
void FuzzSaveRecord(std::string_view bytes, const std::string& name) {
  using Quilmar::SaveDataHelper;
  using Quilmar::SaveLoadOutcome;
  std::ofstream(FuzzWorld::DataDir() / name, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), std::streamsize(bytes.size()));
  auto first = SaveDataHelper::LoadWithOutcome<T>(name);
  if (first.outcome == SaveLoadOutcome::ReadFailed || !first.record) Fault("a file that is there read as failed");
  SaveDataHelper::Save(*first.record, name);
  const std::string written = engine::Serialize(*first.record, SaveDataHelper::SerializerSettings());
  auto second = SaveDataHelper::LoadWithOutcome<T>(name);
  if (second.outcome != SaveLoadOutcome::Loaded) Fault("a written record does not read back: " + second.failure);
  const std::string again = engine::Serialize(*second.record, SaveDataHelper::SerializerSettings());
  if (again != written) Fault("a written record reads back different:\n" + written + "\n" + again);
}

}  // namespace fuzz
