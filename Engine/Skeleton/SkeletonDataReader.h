#pragma once
#include <memory>
#include <string>

namespace engine {

class JsonValue;
class SkeletonData;

// Reads a ".skeleton" content file (JSON; the format is in docs/content.md) into SkeletonData.
// Content that does not fit throws ContentError naming the file and the member. Sprites are
// loaded by their content paths as they are read.
class SkeletonDataReader {
 public:
  static std::shared_ptr<SkeletonData> Read(const std::string& text, const std::string& file);
};

}  // namespace engine
