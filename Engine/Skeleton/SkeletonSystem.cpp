/*
 * Keeps two separate lists of raw pointers: players to advance, and world renderers to draw. The
 * constructor hooks AdvanceAll into the world's Skeletons frame slot, while DrawWorld runs only
 * when a caller asks for it. The system owns none of the listed objects, so each must be removed
 * before it dies.
 */
#include "Engine/Skeleton/SkeletonSystem.h"

#include <algorithm>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Skeleton/SkeletonAnimation.h"

namespace engine {

SkeletonSystem::SkeletonSystem() {
  hook_ = World::current().AddHook(FrameSlot::Skeletons, {this, [this] { AdvanceAll(Time::deltaTime()); }});
}

SkeletonSystem& SkeletonSystem::Get() {
  return World::current().Service<SkeletonSystem>();
}

SkeletonSystem* SkeletonSystem::Find() {
  return World::exists() ? World::current().FindService<SkeletonSystem>() : nullptr;
}

void SkeletonSystem::Add(SkeletonPlayer* player) {
  // A second Add changes nothing; a duplicate entry would advance the skeleton twice per frame.
  if (std::find(players_.begin(), players_.end(), player) == players_.end()) players_.push_back(player);
}

void SkeletonSystem::Remove(SkeletonPlayer* player) {
  std::erase(players_, player);
}

void SkeletonSystem::AddWorld(SkeletonAnimation* renderer) {
  if (std::find(world_.begin(), world_.end(), renderer) == world_.end()) world_.push_back(renderer);
}

void SkeletonSystem::RemoveWorld(SkeletonAnimation* renderer) {
  std::erase(world_, renderer);
}

void SkeletonSystem::AdvanceAll(float delta) {
  static const std::string kWhere = "advancing a skeleton";
  // Index loop: a failing skeleton is logged and skipped, the others still advance.
  for (size_t i = 0; i < players_.size(); ++i) {
    // The pointer is copied out because Advance may lead to an Add that reallocates the vector.
    SkeletonPlayer* p = players_[i];
    World::Guarded(kWhere, [p, delta] { p->Advance(delta); });
  }
}

void SkeletonSystem::DrawWorld(Renderer& renderer) {
  const glm::ivec2 size = renderer.outputSize();
  // Draw order is the order of AddWorld calls, so later renderers cover earlier ones.
  for (SkeletonAnimation* s : world_)
    s->DrawSkeleton(renderer, s->SkeletonToScreen(float(size.x), float(size.y)), Color::White());
}

}  // namespace engine
