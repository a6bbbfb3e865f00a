/*
 * Maps a slot index and name to a shared attachment; lookups hand out raw pointers, which do not
 * keep the attachment alive.
 */
#include "Engine/Skeleton/Skin.h"

#include "Engine/Skeleton/Attachment.h"

namespace engine {

void Skin::SetAttachment(int slotIndex, const std::string& name, std::shared_ptr<const Attachment> attachment) {
  attachments_[{slotIndex, name}] = std::move(attachment);
}

const Attachment* Skin::GetAttachment(int slotIndex, const std::string& name) const {
  auto it = attachments_.find({slotIndex, name});
  return it == attachments_.end() ? nullptr : it->second.get();
}

void Skin::AddSkin(const Skin& other) {
  // Shares the attachment objects rather than cloning them; keys found only in this skin stay.
  for (const auto& [key, attachment] : other.attachments_) attachments_[key] = attachment;
}

}  // namespace engine
