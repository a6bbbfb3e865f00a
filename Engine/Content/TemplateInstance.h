#pragma once
#include <string>

#include "Engine/Content/JsonDocument.h"

namespace engine {

class ContentReader;
class GameObject;
class Scene;

// An object of a template or scene that is a copy of another template, by asset key:
//
//   {"template": "UI_StaffRow", "name": "Art",
//    "overrides": {".#RectTransform": {"anchoredPosition": [0, -120]},
//                  "Label#TextLabel": {"text": "美术"}},
//    "children": [ ... ]}
//
// The copy is made as Instantiate makes one (its references remapped into the copy, nested
// templates included), under `name` (default: the template root's) and `active` (default: the
// template root's). Each override names an object by its path from the copy's root ("" or "."
// for the root) and one of its components by class, and sets the fields given, exactly as a
// component's own fields are read; a list is replaced whole. References in overridden fields
// are paths from the root of the file, as everywhere in it. `children` are added after the
// template's own. A template that contains itself (directly or through others) and an override
// that names no object, component or field fail with a ContentError naming the file and field.
class TemplateInstance {
 public:
  static bool Is(JsonValue json);
  // Builds the copy into `scene` (not live) without waking it.
  static GameObject* Build(JsonValue json, Scene& scene, ContentReader& reader, const std::string& where);
};

}  // namespace engine
