/*
 * Copies what the animator plays onto skeleton tracks and changes the skeleton's skin. Awake picks
 * the skeleton component that the two provider methods then cast on demand. Update compares each
 * animator layer with its entry in dicStateHash: a new or restarted state sets its tracks anew and
 * clears the leftovers, while one playing on only has its speed refreshed. Both SetSkin overloads
 * end in ShowSkin, which needs no animator.
 */
#include "SpineAnimationController.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <memory>

#include "Engine/Camera/Camera.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Skeleton/AnimationState.h"
#include "Engine/Skeleton/Skeleton.h"
#include "Engine/Skeleton/SkeletonData.h"
#include "Engine/Skeleton/SkeletonPlayer.h"
#include "Engine/Skeleton/Skin.h"
#include "Engine/Skeleton/TrackEntry.h"

using engine::AnimationState;
using engine::SkeletonPlayer;

void SpineAnimationController::Awake() {
  animator = GetComponent<engine::Animator>();
  if (skeletonAnimation) _skeletonAnimation = _animationState = skeletonAnimation.get();
  // When both handles are set, the graphic wins because it is assigned last.
  if (skeletonGraphic) _skeletonAnimation = _animationState = skeletonGraphic.get();
  if (!animator) return;
  for (int layer = 0; layer < animator->layerCount(); ++layer) dicStateHash[layer] = AniStateInfo(0, 0.0f);
}

SkeletonPlayer* SpineAnimationController::SkeletonProvider() const {
  return dynamic_cast<SkeletonPlayer*>(_skeletonAnimation.get());
}

AnimationState* SpineAnimationController::AnimationStateProvider() const {
  auto* player = dynamic_cast<SkeletonPlayer*>(_animationState.get());
  return player ? player->animationState() : nullptr;
}

void SpineAnimationController::Update() {
  engine::Animator* a = animator.get();
  AnimationState* state = AnimationStateProvider();
  if (!a || !state) return;
  const engine::SkeletonData& data = state->data();
  for (int layer = 0; layer < a->layerCount(); ++layer) {
    const engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(layer);
    const int hash = info.shortNameHash;
    const float speed = info.speed * info.speedMultiplier;
    // Scaled by speed, so a change of speed alone can move this value backwards and count as a
    // restart below.
    const float time = info.normalizedTime * speed;
    const int first = layer * kTracksPerLayer;
    engine::TrackEntry* current = state->GetCurrent(first);
    AniStateInfo& last = dicStateHash[layer];

    // A smaller time under the same hash means the state began again: 0.9 last frame and 0.1 now
    // sets the tracks anew, whereas 0.9 and then 1.1 is a loop playing on.
    if (hash != last.hash || time < last.normalizedTime) {
      if (info.IsName("Empty")) {
        ClearOtherTrack(layer, first);
      } else if (!info.IsName("None")) {
        // fmod keeps the sign, so a negative time needs the added 1: 2.25 gives phase 0.25, and
        // -0.25 gives 0.75.
        float phase = std::fmod(time, 1.0f);
        if (phase < 0.0f) phase += 1.0f;
        const bool reverse = speed < 0.0f;
        int track = first;
        for (const engine::AnimatorClipInfo& clipInfo : a->GetCurrentAnimatorClipInfo(layer)) {
          const engine::AnimationClip* clip = clipInfo.clip;
          // An empty or "None" clip still uses up a track number and leaves that track's entry
          // alone; a clip without a matching animation uses up none.
          if (!clip || clip->name == "None") {
            ++track;
            continue;
          }
          const engine::Animation* animation = data.FindAnimation(clip->name);
          if (!animation) continue;
          engine::TrackEntry* entry = state->SetAnimation(track, animation, clip->isLooping);
          entry->timeScale = std::abs(speed);
          entry->reverse = reverse;
          entry->trackTime = phase * clip->length;
          entry->mixBlend = engine::MixBlend::First;
          // A partly weighted clip takes two tracks. Weight 0.75 on track 100 puts the held pose
          // on 101 with alpha 0.25, and the next clip starts at 102.
          if (clipInfo.weight != 1.0f) {
            // Holds the clip's start pose over what is left of the weight.
            engine::TrackEntry* rest = state->SetAnimation(track + 1, animation, clip->isLooping);
            rest->mixBlend = engine::MixBlend::First;
            rest->alpha = 1.0f - clipInfo.weight;
            rest->timeScale = 0.0f;
            track += 2;
          } else {
            track += 1;
          }
        }
        // `track` is now one past the last track used. If the former state filled 100 to 102 and
        // this one only 100, then 101 and 102 are cleared.
        ClearOtherTrack(layer, track);
      }
    } else if (current) {
      // The entry is kept rather than set again, so its track time runs on without a jump.
      current->timeScale = std::abs(speed);
      if (current->loop) current->reverse = speed < 0.0f;
    }
    // Stored for "Empty" and "None" too, so such a state is handled once and not again each frame.
    last = AniStateInfo(hash, time);
  }
}

void SpineAnimationController::ClearOtherTrack(int layer, int start) {
  AnimationState* state = AnimationStateProvider();
  if (!state) return;
  // Exclusive end: layer 1 stops before track 200, where layer 2 begins.
  const int end = layer * kTracksPerLayer + kTracksPerLayer;
  for (int track = start; track < end; ++track) {
    if (!state->GetCurrent(track)) break;
    engine::TrackEntry* entry = state->SetEmptyAnimation(track, emptyMix);
    entry->reverse = false;
    entry->alpha = emptyAlpha;
  }
}

void SpineAnimationController::ShowSkin(std::shared_ptr<const engine::Skin> skin) {
  SkeletonPlayer* player = SkeletonProvider();
  engine::Skeleton* skeleton = player ? player->skeleton() : nullptr;
  if (!skeleton) return;
  skeleton->SetSkin(std::move(skin));
  // Order matters: the slots take their setup attachments from the skin just set, and applying the
  // animation state afterwards restores the current pose over them.
  skeleton->SetSlotsToSetupPose();
  if (AnimationState* state = AnimationStateProvider()) state->Apply(*skeleton);
}

void SpineAnimationController::SetSkin(const std::string& skin) {
  if (lockSkin) return;
  SkeletonPlayer* player = SkeletonProvider();
  if (!player || !player->skeletonData()) return;
  ShowSkin(player->skeletonData()->FindSkin(skin));
}

void SpineAnimationController::SetSkin(const std::vector<std::string>& skins) {
  if (lockSkin) return;
  SkeletonPlayer* player = SkeletonProvider();
  if (!player || !player->skeletonData()) return;
  // A fresh skin is filled, so the skeleton data's own skins stay unchanged. If no name matches,
  // the empty one is still shown.
  auto custom = std::make_shared<engine::Skin>("custom");
  for (const std::string& name : skins)
    if (auto skin = player->skeletonData()->FindSkin(name)) custom->AddSkin(*skin);
  ShowSkin(std::move(custom));
}

float SpineAnimationController::WorldToRotateAngle(const glm::vec3& worldPosition) const {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) throw engine::MissingReferenceError("there is no main camera");
  const glm::vec3 target = camera->WorldToScreenPoint(worldPosition);
  const glm::vec3 self = camera->WorldToScreenPoint(transform()->position());
  const glm::vec2 direction{target.x - self.x, target.y - self.y};
  const float length = glm::length(direction);
  // Guards the division by length below when both points coincide on screen.
  if (length < 1e-5f) return 0.0f;
  // Measured against straight down: a target directly below gives cosine 1 and 0 degrees, one to
  // the left or right 90, one above 180.
  const float cosine = glm::dot(direction / length, glm::vec2{0.0f, -1.0f});
  // Rounding can push the cosine just past 1, where acos would return NaN.
  return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

void SpineAnimationController::Reflect(engine::ClassBuilder<SpineAnimationController>& b) {
  b.Base<engine::Component>()
      .Requires<engine::Animator>()
      .Field("emptyMix", &SpineAnimationController::emptyMix)
      .Field("emptyAlpha", &SpineAnimationController::emptyAlpha)
      .Field("skeletonAnimation", &SpineAnimationController::skeletonAnimation)
      .Field("skeletonGraphic", &SpineAnimationController::skeletonGraphic)
      .Field("animator", &SpineAnimationController::animator)
      .Field("lockSkin", &SpineAnimationController::lockSkin);
}

ENGINE_REGISTER(SpineAnimationController)
