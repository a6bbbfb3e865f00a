#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Content/JsonDocument.h"
#include "Engine/Core/Asset.h"

namespace engine {

class ContentReader;
class GameObject;
class Scene;

// The world's loaded content: the asset catalogue (Assets/Catalogue/**.json, each file one asset
// with a key and labels), the resources folder (Assets/Resources/<name>.json) and plain files
// addressed by their content path ("Art/cat.svg"), each loaded once and kept for the run.
class AssetDatabase {
 public:
  static AssetDatabase& Get();  // the current world's

  struct Location {
    std::string primaryKey;
    std::filesystem::path file;
    std::vector<std::string> labels;
  };

  // Every catalogue asset that carries `label`, in file order; empty when none does.
  std::vector<Location> LocationsOfLabel(const std::string& label);
  // A catalogue asset by its key, or a file by its content path; nullptr when nothing has it.
  // Content that does not fit throws ContentError.
  std::shared_ptr<Asset> LoadByKey(const std::string& key);
  std::shared_ptr<Asset> LoadLocation(const Location& location);
  // Assets/Resources/<name>.json, nullptr when missing.
  std::shared_ptr<Asset> LoadResource(const std::string& name);

  // Loaders of plain files by extension (".svg", ".png", ".wav"); the path is absolute.
  using FileLoader = std::function<std::shared_ptr<Asset>(const std::filesystem::path& file, const std::string& key)>;
  static void RegisterFileLoader(const std::string& extension, FileLoader loader);
  // Resolvers for keys that are neither catalogue keys nor files, such as "QuilmarMixer/Music"
  // (a group inside a mixer resource); each returns nullptr for a key it does not know.
  using KeyResolver = std::function<std::shared_ptr<Asset>(const std::string& key)>;
  static void RegisterKeyResolver(KeyResolver resolver);

  // Reads one content file of the form {"$type": "<Class>", ...}: a data asset of a registered
  // class, or a "Template" with an object tree under "root".
  std::shared_ptr<Asset> LoadAssetFile(const std::filesystem::path& file, const std::string& defaultName);
  // Builds an object tree (with "name", "active", "transform", "components", "children", or a
  // copy of another template, TemplateInstance.h) into `scene` without waking anything;
  // references are left to the reader.
  static GameObject* BuildTree(JsonValue json, Scene& scene, ContentReader& reader, const std::string& where);
  // Builds Assets/Scenes/<name>.json into `scene`; false when there is no such scene.
  bool BuildScene(const std::string& name, Scene& scene);

  static std::string ReadTextFile(const std::filesystem::path& file);

  // The catalogue file of `key`, nullopt when the key is not in the catalogue.
  std::optional<std::filesystem::path> FileOfKey(const std::string& key);
  // Content files being built right now, outermost first, so that a template nested in itself
  // is caught: whether `file` is one of them, and "A.json → B.json → A.json" up to it.
  bool IsBuilding(const std::filesystem::path& file) const;
  std::string BuildingChain(const std::filesystem::path& file) const;

 private:
  void Index();
  bool indexed_ = false;
  std::vector<Location> catalogue_;
  std::unordered_map<std::string, size_t> byKey_;
  std::unordered_map<std::string, std::shared_ptr<Asset>> loaded_;     // by catalogue key or path
  std::unordered_map<std::string, std::shared_ptr<Asset>> resources_;  // by resource name
  std::vector<std::filesystem::path> building_;
};

}  // namespace engine
