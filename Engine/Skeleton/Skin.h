#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class Attachment;

// Which attachment a slot shows under a given attachment name. A skeleton looks an attachment
// up in its skin first and then in its data's default skin.
class Skin {
 public:
  explicit Skin(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void SetAttachment(int slotIndex, const std::string& name, std::shared_ptr<const Attachment> attachment);
  // nullptr when this skin has nothing for the slot under that name.
  const Attachment* GetAttachment(int slotIndex, const std::string& name) const;
  // Copies every attachment of `other` into this skin, replacing same-named ones.
  void AddSkin(const Skin& other);

  using Key = std::pair<int, std::string>;  // slot index, attachment name
  const std::map<Key, std::shared_ptr<const Attachment>>& attachments() const { return attachments_; }

 private:
  std::string name_;
  std::map<Key, std::shared_ptr<const Attachment>> attachments_;
};

}  // namespace engine
