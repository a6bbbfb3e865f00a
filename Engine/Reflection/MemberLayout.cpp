/*
 * Flattens a class and its chain of bases into one member list, from which the constructor picks
 * the saved members and the after-read hooks. Of builds a layout on the first request for a class
 * and returns the same one afterwards. Lookups return pointers into that list, and a member's
 * level tells PartAt how many upcasts lead to its part of an object.
 */
#include "Engine/Reflection/MemberLayout.h"

#include <memory>
#include <unordered_map>

namespace engine {

const MemberLayout& MemberLayout::Of(const ClassInfo& cls) {
  static std::unordered_map<const ClassInfo*, std::unique_ptr<MemberLayout>> cache;
  auto& slot = cache[&cls];
  // Built once, so fields or properties added to the chain later do not appear.
  if (!slot) slot.reset(new MemberLayout(cls));
  return *slot;
}

MemberLayout::MemberLayout(const ClassInfo& cls) : cls_(cls) {
  int level = 0;
  for (const ClassInfo* c = &cls; c; c = c->base, ++level)
    for (const auto& f : c->fields) members_.push_back({f.name, FoldCase(f.name), level, &f, nullptr});
  level = 0;
  for (const ClassInfo* c = &cls; c; c = c->base, ++level)
    for (const auto& p : c->properties) members_.push_back({p.name, FoldCase(p.name), level, nullptr, &p});

  auto taken = [&](const std::string& name) {
    for (const Member* m : saved_)
      if (m->name == name) return true;
    return false;
  };
  // saved_ points into members_, so this waits until members_ has stopped growing.
  for (const Member& m : members_) {
    // Only kept members hide later ones: an ignored derived field leaves its base's namesake to be
    // saved.
    const bool wanted = m.field ? !m.field->nonPublic() && !m.field->jsonIgnore() : !m.property->jsonIgnore();
    if (wanted && !taken(m.name)) saved_.push_back(&m);
  }

  level = 0;
  for (const ClassInfo* c = &cls; c; c = c->base, ++level)
    if (c->afterRead) afterRead_.insert(afterRead_.begin(), {level, c});
}

const Member* MemberLayout::FindField(std::string_view name) const {
  for (const Member& m : members_)
    if (m.field && m.name == name) return &m;
  return nullptr;
}

const Member* MemberLayout::FindSaved(std::string_view name) const {
  for (const Member* m : saved_)
    if (m->name == name) return m;
  // A separate second pass, so an exact match later in the list beats an earlier case-blind one.
  for (const Member* m : saved_)
    if (EqualsIgnoringCase(name, m->folded)) return m;
  return nullptr;
}

void* MemberLayout::PartAt(void* object, int level) const {
  const ClassInfo* c = &cls_;
  for (int i = 0; i < level && c; ++i, c = c->base) object = c->upcast ? c->upcast(object) : object;
  return object;
}

void MemberLayout::RunAfterRead(void* object) const {
  for (const auto& [level, c] : afterRead_) c->afterRead(PartAt(object, level));
}

std::string MemberLayout::FoldCase(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool MemberLayout::EqualsIgnoringCase(std::string_view a, std::string_view folded) {
  if (a.size() != folded.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != folded[i]) return false;
  }
  return true;
}

}  // namespace engine
