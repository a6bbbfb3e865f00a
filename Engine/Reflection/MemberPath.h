#pragma once
#include <string>
#include <vector>

namespace engine {

// Where a reader or writer is inside a value, for its messages: "cats[0].energy". Kept as
// pieces and joined only when a message needs it. Names must outlive their place on the path.
class MemberPath {
 public:
  void PushName(const std::string& name) { parts_.push_back({&name, 0}); }
  void PushIndex(size_t index) { parts_.push_back({nullptr, index}); }
  void Pop() { parts_.pop_back(); }
  void Clear() { parts_.clear(); }
  // `prefix` followed by the path; "the root object" when both are empty.
  std::string Text(const std::string& prefix) const;

 private:
  struct Part {
    const std::string* name;
    size_t index;
  };
  std::vector<Part> parts_;
};

}  // namespace engine
