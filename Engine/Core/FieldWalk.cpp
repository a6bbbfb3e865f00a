/*
 * Visits reflected fields through their class descriptions; copying and the search for handles are
 * both built on that one walk and so share its order.
 */
#include "Engine/Core/FieldWalk.h"

#include <vector>

namespace engine {

void ForEachField(const ClassInfo& cls, void* object, const std::function<void(const FieldInfo&, void*)>& fn) {
  std::vector<std::pair<const ClassInfo*, void*>> chain;
  for (const ClassInfo* c = &cls; c; c = c->base) {
    chain.emplace_back(c, object);
    // Each entry keeps the pointer as its own class sees it, because a field's address function
    // expects the class that declares it.
    if (c->upcast) object = c->upcast(object);
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (const auto& f : it->first->fields) fn(f, f.address(it->second));
}

void CopyFields(const ClassInfo& cls, void* dst, const void* src) {
  std::vector<void*> srcFields;
  ForEachField(cls, const_cast<void*>(src), [&](const FieldInfo&, void* a) { srcFields.push_back(a); });
  size_t i = 0;
  ForEachField(cls, dst, [&](const FieldInfo& f, void* a) {
    if (f.type->copy) f.type->copy(a, srcFields[i]);
    // Both walks run over the same class, so equal positions mean the same field. The count must
    // advance for fields without a copy function too, or later ones would pair wrongly.
    ++i;
  });
}

void ForEachHandle(const TypeDesc& type, void* value, const std::function<void(const TypeDesc&, void*)>& fn) {
  switch (type.kind) {
    case TypeKind::Handle:
      fn(type, value);
      break;
    case TypeKind::List: {
      const TypeDesc& element = *type.element();
      // Elements of other kinds would yield no handles, so such a list is skipped without visiting
      // it.
      if (element.kind != TypeKind::Handle && element.kind != TypeKind::Struct && element.kind != TypeKind::List) break;
      const size_t n = type.listSize(value);
      for (size_t i = 0; i < n; ++i) ForEachHandle(element, type.listAt(value, i), fn);
      break;
    }
    case TypeKind::Struct:
      ForEachField(*type.cls(), value, [&](const FieldInfo& f, void* a) { ForEachHandle(*f.type, a, fn); });
      break;
    default:
      break;
  }
}

}  // namespace engine
