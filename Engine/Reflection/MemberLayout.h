#pragma once
// The members of a reflected class in the one order that every reader and writer of files
// walks: the class's own fields in declaration order, then its base's, and so on up; then the
// readable properties in the same way. Worked out once per class.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/ClassInfo.h"

namespace engine {

struct Member {
  std::string name;
  std::string folded;  // ASCII lower case, for the case-blind lookup
  int level = 0;       // upcasts from the class itself to the class that declares the member
  const FieldInfo* field = nullptr;
  const PropertyInfo* property = nullptr;
};

class MemberLayout {
 public:
  static const MemberLayout& Of(const ClassInfo& cls);

  // Every field, then every property, own class first.
  const std::vector<Member>& members() const { return members_; }
  // What a save holds, in its order: the public fields not marked ignored, then the readable
  // properties not marked ignored. A name a derived class uses hides the base's member of it.
  const std::vector<const Member*>& saved() const { return saved_; }

  // The field of that exact name, any field, own class first; nullptr when none.
  const Member* FindField(std::string_view name) const;
  // The saved member of that name, matched exactly and failing that ignoring case.
  const Member* FindSaved(std::string_view name) const;

  // `object` (an instance of the laid-out class) as an instance of the class at `level`.
  void* PartAt(void* object, int level) const;
  void* PartOf(void* object, const Member& member) const { return PartAt(object, member.level); }
  // Runs every after-reading hook of the chain on `object`, base class first.
  void RunAfterRead(void* object) const;

  static std::string FoldCase(std::string_view s);
  // Whether `a` equals `folded` (already lower case) ignoring ASCII case.
  static bool EqualsIgnoringCase(std::string_view a, std::string_view folded);

 private:
  explicit MemberLayout(const ClassInfo& cls);
  const ClassInfo& cls_;
  std::vector<Member> members_;
  std::vector<const Member*> saved_;
  // The classes that declare an after-reading hook, base class first, with their levels.
  std::vector<std::pair<int, const ClassInfo*>> afterRead_;
};

}  // namespace engine
