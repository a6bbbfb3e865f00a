/*
 * Builds one object tree as a copy of a template and then applies what the JSON changes in it.
 * Build checks the members and loads the template before it creates anything, then copies the tree
 * and sets name, active state, overrides and children in that order. Overrides go through
 * OverrideTarget to find their component and through the ContentReader to fill it. Problems are
 * reported through reader.Fail, and once the copy exists every exception destroys it on the way
 * out.
 */
#include "Engine/Content/TemplateInstance.h"

#include <algorithm>
#include <vector>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/ContentReader.h"
#include "Engine/Content/Template.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TreeCopy.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace engine {
namespace {

// The component that `target` ("Path#Class") names inside `root`.
Component* OverrideTarget(GameObject* root, const std::string& target, const std::string& templateKey,
                          ContentReader& reader, const std::string& where) {
  // Splits at the first '#': "Label#TextLabel" gives the path "Label" and the class "TextLabel".
  const auto hash = target.find('#');
  if (hash == std::string::npos) reader.Fail(where, "an override names its component: \"" + target + "#Class\"");
  const std::string path = target.substr(0, hash), className = target.substr(hash + 1);
  GameObject* object = root->Find(path);
  if (!object) reader.Fail(where, "'" + path + "' names no object in the template '" + templateKey + "'");
  const ClassInfo* cls = TypeRegistry::Find(className);
  if (!cls || !cls->isComponent) reader.Fail(where, "'" + className + "' is not a component class");
  if (Component* c = object->GetComponent(*cls)) return c;
  reader.Fail(where, "'" + object->path() + "' of the template '" + templateKey + "' has no " + cls->name);
}

}  // namespace

// Looks only for the presence of "template"; a value of the wrong type still counts here, so that
// Build can report it.
bool TemplateInstance::Is(JsonValue json) {
  return json.isObject() && json.Find("template").valid();
}

GameObject* TemplateInstance::Build(JsonValue json, Scene& scene, ContentReader& reader, const std::string& where) {
  // The file's root adds no prefix to the places named in errors. With `where` as "Panel" and the
  // name "Art", the place reads "Panel/Art".
  const std::string at = where == "root" || where.empty() ? std::string() : where + "/";
  JsonValue key = json.Find("template");
  JsonValue name = json.Find("name");
  const std::string shown = at + (name.isString() ? name.text() : "(template)");
  if (!key.isString()) reader.Fail(shown + ".template", "expected a template's asset key");
  for (JsonValue member : json) {
    const std::string& k = member.key();
    if (k != "template" && k != "name" && k != "active" && k != "overrides" && k != "children")
      reader.Fail(shown, "no such member of a template copy: '" + k + "'");
  }

  AssetDatabase& assets = AssetDatabase::Get();
  // Has to come before LoadByKey: a template still being built that is asked for again would start
  // building itself anew. A key without a file passes on to the null check below.
  if (auto file = assets.FileOfKey(key.text()); file && assets.IsBuilding(*file))
    reader.Fail(shown + ".template",
                "the template '" + key.text() + "' contains itself: " + assets.BuildingChain(*file));
  std::shared_ptr<Asset> asset = assets.LoadByKey(key.text());
  if (!asset) reader.Fail(shown + ".template", "no asset has the key '" + key.text() + "'");
  auto templ = std::dynamic_pointer_cast<Template>(asset);
  if (!templ) reader.Fail(shown + ".template", "'" + key.text() + "' is not a template");

  TreeCopy::Map map;
  GameObject* copy = TreeCopy::Build(templ->root(), scene, map);
  // From here on the copy stands in the scene, so a failure in any later step has to remove it.
  try {
    if (name.valid()) {
      if (!name.isString()) reader.Fail(shown + ".name", "expected a string");
      copy->SetName(name.text());
    }
    const std::string here = at + copy->name();
    if (JsonValue active = json.Find("active"); active.valid()) {
      if (!active.isBool()) reader.Fail(here + ".active", "expected true or false");
      copy->SetActive(active.boolean());
    }
    if (JsonValue overrides = json.Find("overrides"); overrides.valid()) {
      if (!overrides.isObject()) reader.Fail(here + ".overrides", "expected an object of \"Path#Class\": {fields}");
      // One override per component: a second one could replace a list whose references the
      // first has left for the reader to resolve.
      std::vector<const Component*> overridden;
      // Runs before the children are added, so an override path can reach only objects that came
      // with the template.
      for (JsonValue o : overrides) {
        const std::string field = here + ".overrides." + o.key();
        Component* target = OverrideTarget(copy, o.key(), key.text(), reader, field);
        if (std::find(overridden.begin(), overridden.end(), target) != overridden.end())
          reader.Fail(field, "another override names the same component");
        overridden.push_back(target);
        // Uses the class the component really has, which may be derived from the one named. The
        // dynamic_cast to void* gives the start of that complete object, the address that belongs
        // with this class.
        const ClassInfo& cls = *TypeRegistry::Find(std::type_index(typeid(*target)));
        reader.ReadObject(cls, dynamic_cast<void*>(target), o, field);
      }
    }
    if (JsonValue children = json.Find("children"); children.valid()) {
      if (!children.isArray()) reader.Fail(here + ".children", "expected an array");
      for (JsonValue child : children) {
        GameObject* childObject = AssetDatabase::BuildTree(child, scene, reader, here);
        childObject->transform()->SetParent(copy->transform(), false);
      }
    }
  } catch (...) {
    GameObject::Destroy(copy);
    throw;
  }
  return copy;
}

}  // namespace engine
