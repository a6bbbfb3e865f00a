#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Skeleton/SkeletonAnimation.h"
#include "Engine/UI/SkeletonGraphic.h"

namespace engine {
class AnimationState;
class SkeletonPlayer;
}  // namespace engine

// Mirrors the animator on its object onto the skeleton's animation tracks every frame: layer L
// owns tracks L×100 to L×100+99, and each clip of the layer's current state plays the skeleton
// animation of the same name at the state's phase, speed and direction. The animator decides;
// this only follows. It also switches the skeleton's skin, which is how a row shows its cat.
class SpineAnimationController : public engine::Component {
 public:
  static constexpr int kTracksPerLayer = 100;

  // What a layer showed last frame, to tell a new or restarted state from one playing on.
  struct AniStateInfo {
    int hash = 0;
    float normalizedTime = 0.0f;
    AniStateInfo() = default;
    AniStateInfo(int hash, float normalizedTime) : hash(hash), normalizedTime(normalizedTime) {}
  };

  float emptyMix = 0.0f;    // mix of the empty animations that clear a state's leftover tracks
  float emptyAlpha = 0.0f;  // alpha of the tracks so cleared
  engine::Handle<engine::SkeletonAnimation> skeletonAnimation;
  engine::Handle<engine::SkeletonGraphic> skeletonGraphic;
  engine::Handle<engine::Animator> animator;  // the animator on this object, found on waking
  bool lockSkin = false;
  std::unordered_map<int, AniStateInfo> dicStateHash;

  // The skin of that name, or none (the default skin's attachments) when the skeleton has no
  // such skin; the slots go back to their setup pose and the current pose shows at once.
  void SetSkin(const std::string& skin);
  // A skin "custom" made of the named skins in order; names without a skin are skipped.
  void SetSkin(const std::vector<std::string>& skins);
  // Unsigned angle in degrees between straight down and the screen direction from this object
  // to `worldPosition`, both seen through the main camera; 0 when they meet on screen.
  float WorldToRotateAngle(const glm::vec3& worldPosition) const;

  static void Reflect(engine::ClassBuilder<SpineAnimationController>& b);

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::SkeletonPlayer* SkeletonProvider() const;
  engine::AnimationState* AnimationStateProvider() const;
  void ShowSkin(std::shared_ptr<const engine::Skin> skin);
  // Sets empty animations on the layer's tracks from `start` up to the first track that is
  // already empty (or the band's end).
  void ClearOtherTrack(int layer, int start);

  engine::Handle<engine::Component> _skeletonAnimation;
  engine::Handle<engine::Component> _animationState;
};
