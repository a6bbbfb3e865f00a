#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Reflection/ClassBuilder.h"

namespace engine {

// Shared by every write and read of one kind of file: the module name of type tags and the
// fixed set of classes that a tag may name.
class SerializerSettings {
 public:
  // The module half of every tag: "Item_DeskLamp, Thimbleworth".
  std::string moduleName = "Thimbleworth";
  // Nesting deeper than this fails instead of exhausting the stack (a hand-made file, or an
  // object that holds itself).
  int maxDepth = 128;
  // A big integer longer than this fails to read: far beyond any catcoins a game reaches, and
  // short enough that a hand-made giant number cannot stall the load (parsing is quadratic).
  size_t maxIntegerDigits = 100000;

  // Lets tags name `cls`. Register every class a tagged member may hold before the first read or
  // write; writing an object of an unregistered derived class fails, since its file could not
  // be read back.
  void RegisterTaggedClass(const ClassInfo& cls);
  template <class T>
  void RegisterTaggedClass() {
    RegisterTaggedClass(ClassOf<T>());
  }

  std::string TagOf(const ClassInfo& cls) const { return cls.name + ", " + moduleName; }
  // The registered class whose tag is exactly `tag`, or nullptr.
  const ClassInfo* FindTagged(std::string_view tag) const;
  bool IsTagged(const ClassInfo& cls) const;
  const std::vector<const ClassInfo*>& taggedClasses() const { return tagged_; }

 private:
  std::vector<const ClassInfo*> tagged_;
};

}  // namespace engine
