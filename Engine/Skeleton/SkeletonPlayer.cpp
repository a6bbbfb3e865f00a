/*
 * Builds a skeleton and its animation state lazily from the data asset, then advances and draws
 * them as a pair. The accessors, Advance and DrawSkeleton all go through EnsureBuilt, so swapping
 * the asset takes effect at the next use. StartPlaying and StopPlaying enter and remove this
 * object in SkeletonSystem, which holds it by raw pointer and calls Advance.
 */
#include "Engine/Skeleton/SkeletonPlayer.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Skeleton/AnimationState.h"
#include "Engine/Skeleton/Attachment.h"
#include "Engine/Skeleton/Skeleton.h"
#include "Engine/Skeleton/SkeletonData.h"
#include "Engine/Skeleton/SkeletonSystem.h"

namespace engine {

SkeletonPlayer::SkeletonPlayer() = default;

SkeletonPlayer::~SkeletonPlayer() {
  // A renderer destroyed while enabled has had its OnDisable; this covers a world torn down.
  if (playing_) StopPlaying();
}

void SkeletonPlayer::EnsureBuilt() {
  // Only a changed asset triggers a rebuild; new values in initialSkinName or startingAnimation
  // wait for an explicit Rebuild.
  if (skeleton_ && builtFrom_ == skeletonDataAsset) return;
  Rebuild();
}

void SkeletonPlayer::Rebuild() {
  skeleton_.reset();
  state_.reset();
  builtFrom_ = skeletonDataAsset;
  if (!skeletonDataAsset) return;
  skeleton_ = std::make_unique<Skeleton>(skeletonDataAsset);
  state_ = std::make_unique<AnimationState>(skeletonDataAsset);
  if (!initialSkinName.empty() && !skeleton_->SetSkin(initialSkinName))
    Log::Error("skeleton '" + skeletonDataAsset->name() + "' has no skin '" + initialSkinName + "'");
  // Runs after SetSkin, so that setup attachments can be looked up in the chosen skin.
  skeleton_->SetSlotsToSetupPose();
  if (!startingAnimation.empty() && !state_->SetAnimation(0, startingAnimation, startingLoop))
    Log::Error("skeleton '" + skeletonDataAsset->name() + "' has no animation '" + startingAnimation + "'");
  // Poses the skeleton at once, so a draw before the first Advance already shows the starting
  // animation.
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
}

Skeleton* SkeletonPlayer::skeleton() {
  EnsureBuilt();
  return skeleton_.get();
}

AnimationState* SkeletonPlayer::animationState() {
  EnsureBuilt();
  return state_.get();
}

const SkeletonData* SkeletonPlayer::skeletonData() {
  return skeletonDataAsset.get();
}

void SkeletonPlayer::Advance(float delta) {
  EnsureBuilt();
  if (!skeleton_) return;
  state_->Update(delta * timeScale);
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
}

void SkeletonPlayer::DrawSkeleton(Renderer& renderer, const Affine2D& skeletonToScreen, Color tint) {
  EnsureBuilt();
  if (!skeleton_) return;
  const Color base = tint * skeleton_->color;
  if (base.a <= 0.0f) return;
  for (const Slot& slot : skeleton_->slots()) {
    const Attachment* a = slot.attachment;
    if (!a || !a->sprite) continue;
    const Color c = base * slot.color * a->color;
    if (c.a <= 0.0f) continue;
    // The rightmost transform acts first: attachment to bone, bone to skeleton, skeleton to
    // screen.
    const Affine2D m = skeletonToScreen * skeleton_->bones()[slot.bone()].world() * a->LocalTransform();
    // The rectangle is centred on the attachment's origin: 64 by 32 gives (-32, -16, 64, 32).
    renderer.DrawSprite(*a->sprite, m, Rect{-a->width * 0.5f, -a->height * 0.5f, a->width, a->height}, c);
  }
}

void SkeletonPlayer::StartPlaying() {
  if (playing_) return;
  playing_ = true;
  SkeletonSystem::Get().Add(this);
}

void SkeletonPlayer::StopPlaying() {
  if (!playing_) return;
  playing_ = false;
  // Find, unlike Get, creates no system while the world is being torn down.
  if (SkeletonSystem* system = SkeletonSystem::Find()) system->Remove(this);
}

}  // namespace engine
