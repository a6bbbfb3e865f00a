/*
 * Turns JSON content files into assets, templates and scenes, and keeps loaded assets so that
 * later requests share them. A catalogue key goes through Index, which maps keys to files once,
 * then LoadLocation and LoadAssetFile; a resource name leads straight to its file. LoadAssetFile
 * and BuildScene both put their file on building_, parse it, fill objects through one
 * ContentReader and resolve references last, when the objects they name exist. BuildTree makes the
 * object trees for both. Loaders and key resolvers are shared across the process, while the
 * catalogue and loaded assets belong to one database.
 */
#include "Engine/Content/AssetDatabase.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Engine/Content/ContentReader.h"
#include "Engine/Content/Template.h"
#include "Engine/Content/TemplateInstance.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
// The map is created on the first call, so a loader can be registered from another source file's
// static initialisation, whatever order those run in.
std::map<std::string, AssetDatabase::FileLoader>& FileLoaders() {
  static std::map<std::string, AssetDatabase::FileLoader> loaders;
  return loaders;
}
}  // namespace

AssetDatabase& AssetDatabase::Get() {
  return World::current().Service<AssetDatabase>();
}

void AssetDatabase::RegisterFileLoader(const std::string& extension, FileLoader loader) {
  FileLoaders()[extension] = std::move(loader);
}

namespace {
std::vector<AssetDatabase::KeyResolver>& KeyResolvers() {
  static std::vector<AssetDatabase::KeyResolver> resolvers;
  return resolvers;
}
}  // namespace

void AssetDatabase::RegisterKeyResolver(KeyResolver resolver) {
  KeyResolvers().push_back(std::move(resolver));
}

std::string AssetDatabase::ReadTextFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(file.string() + ": cannot be read");
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Runs its scan once; the methods that read catalogue_ or byKey_ by key or label call it first. A
// file that cannot be read or parsed is logged and skipped, and the rest are still indexed.
void AssetDatabase::Index() {
  if (indexed_) return;
  indexed_ = true;
  for (const auto& root : Paths::contentRoots()) {
    fs::path dir = root / "Catalogue";
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) continue;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir, ec))
      if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no fixed order. Sorting makes the order of label results, and which
    // file wins a duplicate key, the same on each run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      try {
        JsonDocument doc = JsonDocument::Parse(ReadTextFile(file));
        JsonValue json = doc.root();
        Location loc;
        loc.file = file;
        JsonValue key = json.Find("key"), name = json.Find("name");
        // "key" wins over "name", and the file name is the last resort: cat.json with neither gets
        // the key "cat".
        loc.primaryKey = key.isString() ? key.text() : name.isString() ? name.text() : file.stem().string();
        if (JsonValue labels = json.Find("labels"); labels.isArray())
          for (JsonValue l : labels)
            if (l.isString()) loc.labels.push_back(l.text());
        // The first file to claim a key keeps it, so an earlier content root wins over a later
        // one. The refused file is left out of label lookups as well.
        if (byKey_.count(loc.primaryKey)) {
          Log::Error(file.string() + ": the key '" + loc.primaryKey + "' is already used by " +
                     catalogue_[byKey_[loc.primaryKey]].file.string());
          continue;
        }
        // The size before push_back is the position the new entry is about to take.
        byKey_[loc.primaryKey] = catalogue_.size();
        catalogue_.push_back(std::move(loc));
      } catch (const std::exception& e) {
        Log::Error(file.string() + ": " + e.what());
      }
    }
  }
}

std::vector<AssetDatabase::Location> AssetDatabase::LocationsOfLabel(const std::string& label) {
  Index();
  std::vector<Location> result;
  for (const auto& loc : catalogue_)
    if (std::find(loc.labels.begin(), loc.labels.end(), label) != loc.labels.end()) result.push_back(loc);
  return result;
}

// The asset is stored after it has loaded, so a load that throws leaves no entry and the next
// request tries again.
std::shared_ptr<Asset> AssetDatabase::LoadLocation(const Location& location) {
  if (auto it = loaded_.find(location.primaryKey); it != loaded_.end()) return it->second;
  auto asset = LoadAssetFile(location.file, location.primaryKey);
  loaded_[location.primaryKey] = asset;
  return asset;
}

// Tries the loaded assets, the catalogue, then the file loader for the key's extension. Resolvers
// are asked when no loader is registered for that extension: "QuilmarMixer/Music" has none and
// reaches them, while a missing "Art/cat.svg" with an ".svg" loader registered gives nullptr
// without asking them.
std::shared_ptr<Asset> AssetDatabase::LoadByKey(const std::string& key) {
  if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;
  Index();
  if (auto it = byKey_.find(key); it != byKey_.end()) return LoadLocation(catalogue_[it->second]);
  const fs::path relative(key);
  const std::string ext = relative.extension().string();
  auto loader = FileLoaders().find(ext);
  if (loader == FileLoaders().end()) {
    for (const auto& resolve : KeyResolvers())
      if (auto asset = resolve(key)) return loaded_[key] = asset;
    return nullptr;
  }
  auto file = Paths::FindContent(relative);
  if (!file) return nullptr;
  auto asset = loader->second(*file, key);
  if (asset && asset->name().empty()) asset->SetName(relative.stem().string());
  loaded_[key] = asset;
  return asset;
}

// Resources have their own map, so a resource and a catalogue asset may share a name without one
// hiding the other.
std::shared_ptr<Asset> AssetDatabase::LoadResource(const std::string& name) {
  if (auto it = resources_.find(name); it != resources_.end()) return it->second;
  auto file = Paths::FindContent(fs::path("Resources") / (name + ".json"));
  if (!file) return nullptr;
  auto asset = LoadAssetFile(*file, name);
  resources_[name] = asset;
  return asset;
}

namespace {
// Keeps `file` on the stack of files being built while it is read.
class BuildingGuard {
 public:
  BuildingGuard(std::vector<fs::path>& stack, const fs::path& file) : stack_(stack) { stack_.push_back(file); }
  // Also runs while an exception unwinds, so a file that failed to build does not stay listed as
  // being built.
  ~BuildingGuard() { stack_.pop_back(); }
  BuildingGuard(const BuildingGuard&) = delete;
  BuildingGuard& operator=(const BuildingGuard&) = delete;

 private:
  std::vector<fs::path>& stack_;
};
}  // namespace

std::optional<fs::path> AssetDatabase::FileOfKey(const std::string& key) {
  Index();
  if (auto it = byKey_.find(key); it != byKey_.end()) return catalogue_[it->second].file;
  return std::nullopt;
}

// Paths are compared by spelling, not by the file they lead to on disk, so `file` must be written
// the way it was when pushed.
bool AssetDatabase::IsBuilding(const fs::path& file) const {
  return std::find(building_.begin(), building_.end(), file) != building_.end();
}

// Starts at the first entry equal to `file`, leaving out the files outside the loop. When `file`
// is not being built, the result is just its own name.
std::string AssetDatabase::BuildingChain(const fs::path& file) const {
  std::string chain;
  auto it = std::find(building_.begin(), building_.end(), file);
  for (; it != building_.end(); ++it) chain += it->filename().string() + " → ";
  return chain + file.filename().string();
}

// Builds a new asset on each call and does not look at loaded_ or resources_; sharing is up to the
// callers.
std::shared_ptr<Asset> AssetDatabase::LoadAssetFile(const fs::path& file, const std::string& defaultName) {
  BuildingGuard building(building_, file);
  JsonDocument doc;
  try {
    doc = JsonDocument::Parse(ReadTextFile(file));
  } catch (const JsonError& e) {
    throw ContentError(file.string() + ": " + e.what());
  }
  ContentReader reader(file.string());
  JsonValue json = doc.root();
  if (!json.isObject()) reader.Fail("(file)", "expected an object");
  JsonValue typeName = json.Find("$type");
  if (!typeName.isString()) reader.Fail("$type", "every content file names its class in \"$type\"");
  JsonValue name = json.Find("name");
  const std::string assetName = name.isString() ? name.text() : defaultName;

  if (typeName.text() == "Template") {
    JsonValue root = json.Find("root");
    if (!root.isObject()) reader.Fail("root", "a template holds its object tree in \"root\"");
    // Unknown members are refused, so a misspelt name shows up as an error instead of being
    // silently ignored.
    for (JsonValue member : json)
      if (member.key() != "$type" && member.key() != "root" && member.key() != "name" && member.key() != "key" &&
          member.key() != "labels")
        reader.Fail(member.key(), "no such member of a template");
    Scene& scene = World::current().templateScene();
    GameObject* object = nullptr;
    try {
      object = BuildTree(root, scene, reader, "root");
      reader.ResolveReferences(object, nullptr);
    } catch (...) {
      // A tree whose references do not resolve is destroyed before the error goes on to the
      // caller.
      if (object) GameObject::Destroy(object);
      throw;
    }
    auto templ = std::make_shared<Template>(object);
    templ->SetName(assetName);
    return templ;
  }

  const ClassInfo* cls = TypeRegistry::Find(typeName.text());
  if (!cls || !cls->isAsset || !cls->create) reader.Fail("$type", "'" + typeName.text() + "' is not an asset class");
  void* raw = cls->create();
  // `raw` is the address of the whole object and its Asset base may lie elsewhere in it, so the
  // pointer is converted through the class info. The deleter keeps `raw`, because destroy needs
  // the address create returned. Ownership is taken before reading, so a field that fails to read
  // still frees the object.
  auto* asset = static_cast<Asset*>(cls->UpcastTo(raw, &ClassOf<Asset>()));
  std::shared_ptr<Asset> result(asset, [destroy = cls->destroy, raw](Asset*) { destroy(raw); });
  result->SetName(assetName);
  reader.ReadObject(*cls, raw, json, cls->name, {"$type", "name", "key", "labels"});
  // With neither a root nor a scene, a non-null object reference in a data asset names nothing and
  // fails here.
  reader.ResolveReferences(nullptr, nullptr);
  if (cls->afterRead) cls->afterRead(raw);
  return result;
}

// Works from the top down: the object, its transform, its components, then its children by
// recursion. References are merely collected in `reader`, so the caller must resolve them after
// the last tree is built.
GameObject* AssetDatabase::BuildTree(JsonValue json, Scene& scene, ContentReader& reader, const std::string& where) {
  if (TemplateInstance::Is(json)) return TemplateInstance::Build(json, scene, reader, where);
  if (!json.isObject()) reader.Fail(where, "expected an object");
  JsonValue name = json.Find("name");
  if (!name.isString()) reader.Fail(where, "every object has a \"name\"");
  // The path used in error messages: a root "Player" gives "Player", and its child "Hand", called
  // with "Player", gives "Player/Hand".
  const std::string here = where == "root" || where.empty() ? name.text() : where + "/" + name.text();
  for (JsonValue member : json) {
    const std::string& k = member.key();
    if (k != "name" && k != "active" && k != "transform" && k != "components" && k != "children")
      reader.Fail(here, "no such member of an object: '" + k + "'");
  }
  // Create needs the transform's class, so "$type" is looked up here and the other transform
  // members are read once the object exists.
  const ClassInfo* transformClass = &ClassOf<Transform>();
  JsonValue transform = json.Find("transform");
  if (transform.valid()) {
    if (JsonValue t = transform.Find("$type"); t.valid()) {
      transformClass = t.isString() ? TypeRegistry::Find(t.text()) : nullptr;
      if (!transformClass || !transformClass->IsA(&ClassOf<Transform>()))
        reader.Fail(here + ".transform", "'" + t.text() + "' is not a transform class");
    }
  }
  GameObject* object = GameObject::Create(name.text(), *transformClass, &scene);
  if (JsonValue active = json.Find("active"); active.valid()) {
    if (!active.isBool()) reader.Fail(here + ".active", "expected true or false");
    object->SetActive(active.boolean());
  }
  // dynamic_cast to void* gives the start of the most derived object, the address that goes with
  // its own ClassInfo.
  if (transform.valid())
    reader.ReadObject(*transformClass, dynamic_cast<void*>(object->transform()), transform,
                      here + "." + transformClass->name, {"$type"});
  if (JsonValue components = json.Find("components"); components.valid()) {
    if (!components.isArray()) reader.Fail(here + ".components", "expected an array");
    for (JsonValue c : components) {
      JsonValue t = c.Find("$type");
      if (!t.isString()) reader.Fail(here + ".components", "every component names its class in \"$type\"");
      const ClassInfo* cls = TypeRegistry::Find(t.text());
      if (!cls || !cls->isComponent) reader.Fail(here + ".components", "'" + t.text() + "' is not a component class");
      // Create has already given the object its transform, so a second one is refused.
      if (cls->IsA(&ClassOf<Transform>())) reader.Fail(here + ".components", "give the transform under \"transform\"");
      Component* component = object->AddListedComponent(*cls);
      reader.ReadObject(*cls, dynamic_cast<void*>(component), c, here + "." + cls->name, {"$type"});
    }
  }
  // Comes after the whole list, so a component does not count as missing just because it is listed
  // later. A SceneError is reported again with the file and object.
  try {
    object->AddMissingPartners();
  } catch (const SceneError& e) {
    reader.Fail(here + ".components", e.what());
  }
  if (JsonValue children = json.Find("children"); children.valid()) {
    if (!children.isArray()) reader.Fail(here + ".children", "expected an array");
    for (JsonValue child : children) {
      GameObject* childObject = BuildTree(child, scene, reader, here);
      childObject->transform()->SetParent(object->transform(), false);
    }
  }
  return object;
}

// A missing file returns false, while a malformed one throws ContentError. One reader serves all
// roots and resolves after the last, so an object may refer to one under a later root.
bool AssetDatabase::BuildScene(const std::string& name, Scene& scene) {
  auto file = Paths::FindContent(fs::path("Scenes") / (name + ".json"));
  if (!file) return false;
  BuildingGuard building(building_, *file);
  JsonDocument doc;
  try {
    doc = JsonDocument::Parse(ReadTextFile(*file));
  } catch (const JsonError& e) {
    throw ContentError(file->string() + ": " + e.what());
  }
  ContentReader reader(file->string());
  JsonValue json = doc.root();
  JsonValue type = json.Find("$type");
  if (!type.isString() || type.text() != "Scene") reader.Fail("$type", "a scene file has \"$type\": \"Scene\"");
  JsonValue roots = json.Find("roots");
  if (!roots.isArray()) reader.Fail("roots", "a scene lists its objects in \"roots\"");
  for (JsonValue root : roots) BuildTree(root, scene, reader, "");
  reader.ResolveReferences(nullptr, &scene);
  return true;
}

}  // namespace engine
