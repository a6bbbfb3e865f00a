#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A scene object or component was used through a reference whose target is gone (or never was).
class MissingReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Content (a template, scene, data asset or resource file) that does not fit; the message names
// the file and the field.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The scene tree was changed in a way it cannot be (e.g. parenting an object under itself).
class SceneError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace engine
