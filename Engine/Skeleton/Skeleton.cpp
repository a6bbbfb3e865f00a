/*
 * Builds live bones and slots from the shared data in the same order, so an index means the same
 * in both. SetSkin caches the setup attachments that SetSlotsToSetupPose later copies into the
 * slots. Posing changes local values only; world transforms stay as they were until
 * UpdateWorldTransform runs.
 */
#include "Engine/Skeleton/Skeleton.h"

#include "Engine/Skeleton/Attachment.h"
#include "Engine/Skeleton/SkeletonData.h"
#include "Engine/Skeleton/Skin.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  bones_.reserve(data_->bones.size());
  for (const BoneData& b : data_->bones) bones_.emplace_back(b, b.parent);
  slots_.reserve(data_->slots.size());
  for (const SlotData& s : data_->slots) slots_.emplace_back(s, s.bone);
  // The typed null picks the Skin overload rather than the name one. This must precede
  // SetToSetupPose, which reads the setupAttachments_ filled here.
  SetSkin(std::shared_ptr<const Skin>());
  SetToSetupPose();
  UpdateWorldTransform();
}

Bone* Skeleton::FindBone(const std::string& name) {
  const int i = data_->FindBone(name);
  return i < 0 ? nullptr : &bones_[i];
}

Slot* Skeleton::FindSlot(const std::string& name) {
  const int i = data_->FindSlot(name);
  return i < 0 ? nullptr : &slots_[i];
}

void Skeleton::SetSkin(std::shared_ptr<const Skin> skin) {
  skin_ = std::move(skin);
  setupAttachments_.resize(slots_.size());
  for (size_t i = 0; i < slots_.size(); ++i)
    setupAttachments_[i] = GetAttachment(static_cast<int>(i), slots_[i].data().attachment);
}

bool Skeleton::SetSkin(const std::string& name) {
  auto skin = data_->FindSkin(name);
  // An unknown name passes null on, so the skin in use is dropped, not kept.
  SetSkin(skin);
  return skin != nullptr;
}

const Attachment* Skeleton::GetAttachment(int slotIndex, const std::string& name) const {
  if (name.empty()) return nullptr;
  if (skin_)
    if (const Attachment* a = skin_->GetAttachment(slotIndex, name)) return a;
  return data_->defaultSkin ? data_->defaultSkin->GetAttachment(slotIndex, name) : nullptr;
}

bool Skeleton::SetAttachment(int slotIndex, const std::string& name) {
  if (slotIndex < 0 || slotIndex >= static_cast<int>(slots_.size())) return false;
  const Attachment* a = GetAttachment(slotIndex, name);
  // Stored even when null: an unknown name empties the slot and returns false, an empty name
  // empties it and returns true.
  slots_[slotIndex].attachment = a;
  return a != nullptr || name.empty();
}

void Skeleton::SetToSetupPose() {
  SetBonesToSetupPose();
  SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
  for (Bone& b : bones_) b.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
  for (size_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    s.color = s.data().color;
    s.attachment = setupAttachments_[i];
  }
}

void Skeleton::UpdateWorldTransform() {
  const Affine2D root = Affine2D::TRS({x, y}, 0, {scaleX, scaleY});
  // One pass is enough because a parent's index is below its child's, so the parent's world
  // transform is already fresh.
  for (Bone& b : bones_) b.UpdateWorldTransform(b.parent() < 0 ? root : bones_[b.parent()].world());
}

}  // namespace engine
