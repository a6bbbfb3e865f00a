#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Content/JsonDocument.h"
#include "Engine/Content/ValueReader.h"
#include "Engine/Core/ClassInfo.h"

namespace engine {

class GameObject;
class Scene;

// Reads content JSON into reflected objects, strictly (ReadRules::Content): an unknown field, a
// value of the wrong kind, an asset key or reference path that names nothing fails with a
// ContentError naming the file and the field. References to scene objects are collected while
// reading and resolved once the whole tree exists (ResolveReferences).
class ContentReader : private ValueReader {
 public:
  explicit ContentReader(std::string file) : ValueReader(ReadRules::Content()), file_(std::move(file)) {}
  const std::string& file() const { return file_; }

  // Members named in `reserved` are skipped (the file's own bookkeeping, such as "$type").
  void ReadObject(const ClassInfo& cls, void* object, JsonValue json, const std::string& where,
                  std::initializer_list<std::string_view> reserved = {});
  void ReadValue(const TypeDesc& type, void* value, JsonValue json, const std::string& where);

  // Paths are "Child/Grandchild" from `root` ("" or "." for root itself), optionally followed by
  // "#ComponentClass"; in a scene (root nullptr) the first part names a root object of `scene`.
  void ResolveReferences(GameObject* root, Scene* scene);

  [[noreturn]] void Fail(const std::string& where, const std::string& what) const;

 private:
  ObjectClass ClassOf(JsonValue json, const ClassInfo& declared, Site site) override;
  void ReadReference(const TypeDesc& type, void* value, JsonValue json) override;
  [[noreturn]] void Raise(const std::string& where, const std::string& what) const override;

  struct PendingRef {
    const TypeDesc* type;
    void* address;
    std::string path;
    std::string where;
  };
  std::string file_;
  std::vector<PendingRef> refs_;
};

}  // namespace engine
