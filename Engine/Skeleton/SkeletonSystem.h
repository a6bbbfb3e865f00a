#pragma once
#include <vector>

#include "Engine/Core/Signal.h"

namespace engine {

class Renderer;
class SkeletonAnimation;
class SkeletonPlayer;

// The world's skeleton pass, made on first use: advances every playing skeleton in the
// animation phase of each frame. Drawing belongs to the pass that draws the frame (the UI pass,
// which knows the screen's renderer): it draws the world-space skeletons (SkeletonAnimation)
// through DrawWorld before the canvases, and the canvas ones in canvas order.
class SkeletonSystem {
 public:
  SkeletonSystem();
  SkeletonSystem(const SkeletonSystem&) = delete;
  SkeletonSystem& operator=(const SkeletonSystem&) = delete;

  static SkeletonSystem& Get();   // the current world's, made on first use
  static SkeletonSystem* Find();  // nullptr when the world has none (or no world exists)

  void Add(SkeletonPlayer* player);
  void Remove(SkeletonPlayer* player);
  void AddWorld(SkeletonAnimation* renderer);
  void RemoveWorld(SkeletonAnimation* renderer);

  // Advances every playing skeleton by `delta` seconds (the animation phase calls it with the
  // frame time).
  void AdvanceAll(float delta);
  void DrawWorld(Renderer& renderer);

 private:
  std::vector<SkeletonPlayer*> players_;
  std::vector<SkeletonAnimation*> world_;
  Signal<>::Token hook_;  // its place in the frame
};

}  // namespace engine
