#pragma once
#include <memory>
#include <string>

#include "Engine/Content/AssetDatabase.h"

namespace engine {

// The resources folder: assets loaded by name, synchronously.
class Resources {
 public:
  // The asset Assets/Resources/<name>.json as a T; nullptr when there is none (or of another class).
  template <class T>
  static std::shared_ptr<T> Load(const std::string& name) {
    return std::dynamic_pointer_cast<T>(AssetDatabase::Get().LoadResource(name));
  }
};

}  // namespace engine
