/*
 * Walks from a reflected class along its base pointers to test kinship, adjust object pointers and
 * find fields, and keeps the process-wide tables of registered classes. The tables hold bare
 * pointers, so a registered ClassInfo must outlive its use through them.
 */
#include "Engine/Core/ClassInfo.h"

#include <unordered_map>

namespace engine {

bool ClassInfo::IsA(const ClassInfo* other) const {
  for (const ClassInfo* c = this; c; c = c->base)
    if (c == other) return true;
  return false;
}

void* ClassInfo::UpcastTo(void* object, const ClassInfo* target) const {
  const ClassInfo* c = this;
  while (c && c != target) {
    // A base may lie at another offset inside the object, so the pointer is adjusted at each step,
    // not once at the end.
    object = c->upcast ? c->upcast(object) : object;
    c = c->base;
  }
  return c ? object : nullptr;
}

const FieldInfo* ClassInfo::FindField(const std::string& fieldName) const {
  for (const ClassInfo* c = this; c; c = c->base)
    for (const auto& f : c->fields)
      if (f.name == fieldName) return &f;
  return nullptr;
}

namespace {
struct Tables {
  std::unordered_map<std::string, const ClassInfo*> byName;
  std::unordered_map<std::type_index, const ClassInfo*> byType;
  std::vector<const ClassInfo*> all;
};
// Built on first use, so static initialisers in other sources can register classes in any order.
Tables& T() {
  static Tables t;
  return t;
}
}  // namespace

void TypeRegistry::Register(const ClassInfo* info) {
  auto& t = T();
  // The first registration of a C++ type wins, whereas a second type under a taken name replaces
  // the first in byName.
  if (t.byType.count(info->type)) return;
  t.byName[info->name] = info;
  t.byType[info->type] = info;
  t.all.push_back(info);
}

const ClassInfo* TypeRegistry::Find(const std::string& name) {
  auto it = T().byName.find(name);
  return it == T().byName.end() ? nullptr : it->second;
}

const ClassInfo* TypeRegistry::Find(std::type_index type) {
  auto it = T().byType.find(type);
  return it == T().byType.end() ? nullptr : it->second;
}

const std::vector<const ClassInfo*>& TypeRegistry::All() {
  return T().all;
}

}  // namespace engine
