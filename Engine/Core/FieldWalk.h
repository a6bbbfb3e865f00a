#pragma once
#include <functional>

#include "Engine/Core/ClassInfo.h"

namespace engine {

// Every field of `object` (an instance of `cls`), base classes' fields first.
void ForEachField(const ClassInfo& cls, void* object, const std::function<void(const FieldInfo&, void*)>& fn);
// dst = src for every reflected field.
void CopyFields(const ClassInfo& cls, void* dst, const void* src);
// Every handle inside a value of type `type` (through nested structs and lists).
void ForEachHandle(const TypeDesc& type, void* value, const std::function<void(const TypeDesc&, void*)>& fn);

}  // namespace engine
