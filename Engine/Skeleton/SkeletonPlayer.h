#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "Engine/Core/Color.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Render/Affine2D.h"
#include "Engine/Skeleton/SkeletonData.h"

namespace engine {

class AnimationState;
class Renderer;
class Skeleton;

// What the two skeleton renderer components share (SkeletonAnimation in the world,
// SkeletonGraphic on a canvas): the skeleton made from their data, its animation state, and
// how both advance and draw. Not a component itself; each renderer is one and derives from this.
//
// While the component is enabled, SkeletonSystem advances the state by the frame time ×
// timeScale in the animation phase of every frame, applies it and updates world transforms.
class SkeletonPlayer {
 public:
  std::shared_ptr<SkeletonData> skeletonDataAsset;
  std::string initialSkinName;    // empty: no skin (default skin only)
  std::string startingAnimation;  // played on track 0 when the skeleton is made; may be empty
  bool startingLoop = true;
  float timeScale = 1;

  virtual ~SkeletonPlayer();

  // Made on first use from skeletonDataAsset (nullptr without data).
  Skeleton* skeleton();
  AnimationState* animationState();
  const SkeletonData* skeletonData();
  // Makes the skeleton and state again from the current fields.
  void Rebuild();

  // One frame: the state advances by delta × timeScale, is applied, world transforms follow.
  void Advance(float delta);
  // Draws the slots back to front; `skeletonToScreen` maps skeleton space (y up) to pixels.
  void DrawSkeleton(Renderer& renderer, const Affine2D& skeletonToScreen, Color tint);

  // Declares the shared fields on a renderer component's reflection.
  template <class C>
  static void ReflectFields(ClassBuilder<C>& b) {
    static_assert(std::is_base_of_v<SkeletonPlayer, C>);
    b.Field("skeletonDataAsset", static_cast<std::shared_ptr<SkeletonData> C::*>(&SkeletonPlayer::skeletonDataAsset))
        .Field("initialSkinName", static_cast<std::string C::*>(&SkeletonPlayer::initialSkinName))
        .Field("startingAnimation", static_cast<std::string C::*>(&SkeletonPlayer::startingAnimation))
        .Field("startingLoop", static_cast<bool C::*>(&SkeletonPlayer::startingLoop))
        .Field("timeScale", static_cast<float C::*>(&SkeletonPlayer::timeScale));
  }

 protected:
  SkeletonPlayer();
  // For the renderers' OnEnable / OnDisable.
  void StartPlaying();
  void StopPlaying();

 private:
  void EnsureBuilt();
  std::shared_ptr<const SkeletonData> builtFrom_;
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
  bool playing_ = false;
};

}  // namespace engine
