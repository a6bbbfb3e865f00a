#pragma once
#include <memory>
#include <string>

namespace engine {

template <class T>
class ClassBuilder;

// Base of everything loaded from content by key or by resource name: data assets, sprites,
// clips, templates, mixers, input actions. Assets are shared and never released.
class Asset {
 public:
  virtual ~Asset() = default;
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Data assets name this as their base: b.Base<engine::Asset>().
  static void Reflect(ClassBuilder<Asset>&) {}

 private:
  std::string name_;
};

}  // namespace engine
