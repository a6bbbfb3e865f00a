/*
 * Fills reflected objects from JSON and turns failures into a ContentError with file and field.
 * Asset keys are loaded as soon as they are met, but references to scene objects wait in refs_,
 * since their targets may not be built yet. Callers therefore read all objects first and then call
 * ResolveReferences once on the same reader.
 */
#include "Engine/Content/ContentReader.h"

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"

namespace engine {
namespace {

// Names the value being read in messages for as long as it lives.
class Naming {
 public:
  // Moves the current prefix and path aside, and the destructor puts them back even when reading
  // throws, so a nested read leaves the outer names intact.
  Naming(std::string& prefix, MemberPath& path, const std::string& where)
      : prefix_(prefix), path_(path), saved_(std::move(prefix)), savedPath_(std::move(path)) {
    prefix_ = where;
    path_.Clear();
  }
  ~Naming() {
    prefix_ = std::move(saved_);
    path_ = std::move(savedPath_);
  }
  Naming(const Naming&) = delete;
  Naming& operator=(const Naming&) = delete;

 private:
  std::string& prefix_;
  MemberPath& path_;
  std::string saved_;
  MemberPath savedPath_;
};

}  // namespace

void ContentReader::Fail(const std::string& where, const std::string& what) const {
  throw ContentError(file_ + ": " + where + ": " + what);
}

void ContentReader::Raise(const std::string& where, const std::string& what) const {
  Fail(where, what);
}

void ContentReader::ReadObject(const ClassInfo& cls, void* object, JsonValue json, const std::string& where,
                               std::initializer_list<std::string_view> reserved) {
  Naming naming(prefix_, path_, where);
  ReadMembers(cls, object, json, 1, false, reserved);
}

void ContentReader::ReadValue(const TypeDesc& type, void* value, JsonValue json, const std::string& where) {
  Naming naming(prefix_, path_, where);
  Read(type, value, json, 1);
}

// Outside a Shared site the declared class is used as it stands, without consulting "$type".
ValueReader::ObjectClass ContentReader::ClassOf(JsonValue json, const ClassInfo& declared, Site site) {
  ObjectClass kind;
  kind.cls = &declared;
  if (site != Site::Shared) return kind;
  // A shared object may hold any registered class derived from the declared one.
  if (JsonValue t = json.Find("$type"); t.valid()) {
    kind.cls = t.isString() ? TypeRegistry::Find(t.text()) : nullptr;
    if (!kind.cls || !kind.cls->IsA(&declared))
      ValueReader::Fail("'" + t.text() + "' is not a kind of " + declared.name);
  }
  kind.skipTypeKey = true;
  return kind;
}

void ContentReader::ReadReference(const TypeDesc& type, void* value, JsonValue json) {
  switch (type.kind) {
    case TypeKind::Handle:
      if (json.isNull()) return type.handleSet(value, nullptr);
      if (!json.isString()) Expected("a reference path or null", json);
      // Keeps the address of the field, so the object holding it must neither move nor die before
      // ResolveReferences. Where() is taken now because the names change as reading goes on.
      refs_.push_back({&type, value, json.text(), Where()});
      return;
    case TypeKind::AssetRef: {
      if (json.isNull()) return type.assetSet(value, nullptr);
      if (!json.isString()) Expected("an asset key or null", json);
      std::shared_ptr<Asset> asset;
      try {
        asset = AssetDatabase::Get().LoadByKey(json.text());
      } catch (const ContentError& e) {
        // The inner message already names the file that failed, so the result shows both the
        // referring field and the cause.
        ValueReader::Fail(std::string("asset '") + json.text() + "' could not be loaded: " + e.what());
      }
      if (!asset) ValueReader::Fail("no asset has the key '" + json.text() + "'");
      try {
        type.assetSet(value, asset);
      } catch (const ContentError& e) {
        ValueReader::Fail(e.what());
      }
      return;
    }
    default:
      ValueReader::Fail("this field cannot be set from content");
  }
}

// For "Player/Hand#Camera" in a scene, the class is "Camera", FindRoot gets "Player" and Find gets
// "Hand". With a `root`, the whole "Player/Hand" is searched from there.
void ContentReader::ResolveReferences(GameObject* root, Scene* scene) {
  for (const auto& ref : refs_) {
    std::string path = ref.path;
    std::string componentClass;
    if (auto hash = path.find('#'); hash != std::string::npos) {
      componentClass = path.substr(hash + 1);
      path = path.substr(0, hash);
    }
    GameObject* object = nullptr;
    if (root) {
      object = root->Find(path);
    } else if (scene) {
      const auto slash = path.find('/');
      // Without a slash, substr takes the whole path and the root object itself is the target.
      GameObject* top = scene->FindRoot(path.substr(0, slash));
      object = top && slash != std::string::npos ? top->Find(path.substr(slash + 1)) : top;
    }
    if (!object) Fail(ref.where, "'" + ref.path + "' names no object");
    Object* target = object;
    // A field that holds a GameObject takes the object directly unless the path has a "#" class.
    // Otherwise a component is looked up, by the "#" class if given, else by the field's declared
    // class.
    if (!ref.type->handleToGameObject || !componentClass.empty()) {
      const ClassInfo* cls =
          componentClass.empty() ? (ref.type->cls ? ref.type->cls() : nullptr) : TypeRegistry::Find(componentClass);
      if (!cls) Fail(ref.where, "unknown component class in '" + ref.path + "'");
      target = object->GetComponent(*cls);
      if (!target) Fail(ref.where, "'" + ref.path + "' has no " + cls->name);
    }
    try {
      ref.type->handleSet(ref.address, target);
    } catch (const ContentError& e) {
      Fail(ref.where, e.what());
    }
  }
  // Emptied so that a later call on this reader does not write to these addresses again.
  refs_.clear();
}

}  // namespace engine
