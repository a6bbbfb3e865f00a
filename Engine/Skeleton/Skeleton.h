#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Render/Affine2D.h"
#include "Engine/Skeleton/Bone.h"
#include "Engine/Skeleton/Slot.h"

namespace engine {

class Attachment;
class SkeletonData;
class Skin;

// A live instance of a SkeletonData: bones with their pose, slots with their attachments, and
// the skin in use. Attachments are looked up in the skin first, then in the default skin, so a
// skin only needs the parts that differ.
class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& dataPtr() const { return data_; }

  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Bone>& bones() const { return bones_; }
  std::vector<Slot>& slots() { return slots_; }  // back to front
  const std::vector<Slot>& slots() const { return slots_; }
  Bone* FindBone(const std::string& name);
  Slot* FindSlot(const std::string& name);

  // The skin in use, nullptr for none (only the default skin's attachments show). Setting it
  // changes no slot: call SetSlotsToSetupPose (or apply an animation) to show its attachments.
  // The slots' setup attachments are looked up here, once, so a skin changed after it was set
  // shows its new setup parts only when set again.
  const std::shared_ptr<const Skin>& skin() const { return skin_; }
  void SetSkin(std::shared_ptr<const Skin> skin);
  // The data's skin of that name; false (and no skin) when it has none.
  bool SetSkin(const std::string& name);

  // The attachment of `name` for the slot: from the skin, else from the default skin.
  const Attachment* GetAttachment(int slotIndex, const std::string& name) const;
  // Shows the named attachment in the slot (empty name: none); false when neither skin has it.
  bool SetAttachment(int slotIndex, const std::string& name);

  void SetToSetupPose();
  void SetBonesToSetupPose();
  void SetSlotsToSetupPose();  // setup colours and setup attachments

  // Placement of the whole skeleton in its renderer's space.
  float x = 0, y = 0;
  float scaleX = 1, scaleY = 1;
  Color color = Color::White();

  // Recomputes every bone's world transform from the local poses, parents first.
  void UpdateWorldTransform();

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
  std::shared_ptr<const Skin> skin_;
  std::vector<const Attachment*> setupAttachments_;  // by slot, for the skin in use
};

}  // namespace engine
