/*
 * Turns an animation's keys into changes on a live skeleton. Apply finds the key or interpolated
 * value for a time, converts it to an absolute target using the setup pose, and adds a weighted
 * difference to the bone or slot. Differences are measured against the `below` snapshot, not the
 * live value, so several entries can add their shares without seeing each other's. Attachments are
 * the exception: they switch outright.
 */
#include "Engine/Skeleton/Timeline.h"

#include <algorithm>
#include <cmath>

#include "Engine/Skeleton/BoneData.h"
#include "Engine/Skeleton/Skeleton.h"
#include "Engine/Skeleton/SkeletonPose.h"
#include "Engine/Skeleton/SlotData.h"

namespace engine {
namespace {

// The share of one value: what the entry wants minus what was below, times its weight.
float Share(float below, float setup, float key, float alpha, float weight, MixBlend blend) {
  // With below 10, setup 0, key 20, alpha 0.5 and weight 1, Setup gives 0 (the target is 10), Add
  // gives 10 and Replace gives 5.
  switch (blend) {
    case MixBlend::Setup:
      return weight * (setup + alpha * (key - setup) - below);
    case MixBlend::Add:
      return weight * alpha * (key - setup);
    case MixBlend::First:
    case MixBlend::Replace:
      break;
  }
  return weight * alpha * (key - below);
}

// Angles turn the short way round.
float Wrap(float degrees) {
  // fmod keeps the sign, so the result lies in -180..180 after one correction: 350 becomes -10 and
  // -190 becomes 170.
  degrees = std::fmod(degrees, 360.0f);
  if (degrees > 180.0f) degrees -= 360.0f;
  if (degrees < -180.0f) degrees += 360.0f;
  return degrees;
}

// Share for angles, with each difference wrapped on its own: from 350 to a key of 10, Replace
// turns by +20 instead of -340.
float AngleShare(float below, float setup, float key, float alpha, float weight, MixBlend blend) {
  switch (blend) {
    case MixBlend::Setup:
      return weight * (Wrap(setup - below) + alpha * Wrap(key - setup));
    case MixBlend::Add:
      return weight * alpha * Wrap(key - setup);
    case MixBlend::First:
    case MixBlend::Replace:
      break;
  }
  return weight * alpha * Wrap(key - below);
}

float Cubic(float p1, float p2, float t) {
  // The end points are fixed at 0 and 1, so the term for the first vanishes and the last is just t
  // cubed.
  const float u = 1.0f - t;
  return 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t;
}

}  // namespace

float Timeline::BezierAt(const std::array<float, 4>& c, float x) {
  if (x <= 0.0f) return 0.0f;
  if (x >= 1.0f) return 1.0f;
  // x(t) rises monotonically for control x in 0..1. Newton's method finds t in a few steps
  // (this runs for every curved key of every skeleton each frame); halving the interval is the
  // fallback where the slope is too flat for it.
  float t = x;
  for (int i = 0; i < 6; ++i) {
    const float err = Cubic(c[0], c[2], t) - x;
    if (std::fabs(err) < 1e-5f) return Cubic(c[1], c[3], t);
    const float u = 1.0f - t;
    // The derivative of x by t, which Newton's step divides by.
    const float slope = 3.0f * u * u * c[0] + 6.0f * u * t * (c[2] - c[0]) + 3.0f * t * t * (1.0f - c[2]);
    if (slope < 1e-4f) break;
    t = std::clamp(t - err / slope, 0.0f, 1.0f);
  }
  // Also reached when six steps have not converged. 24 halvings narrow t to about 6e-8.
  float lo = 0.0f, hi = 1.0f;
  for (int i = 0; i < 24; ++i) {
    t = 0.5f * (lo + hi);
    if (Cubic(c[0], c[2], t) < x)
      lo = t;
    else
      hi = t;
  }
  return Cubic(c[1], c[3], t);
}

int Timeline::KeyIndexAt(float time) const {
  if (keys.empty()) return -1;
  auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  // upper_bound finds the first key later than `time`, so the one before it is in force. With keys
  // at 0, 1 and 2, time 1 gives index 1; of keys sharing a time, the last wins.
  return after == keys.begin() ? 0 : static_cast<int>(after - keys.begin()) - 1;
}

std::array<float, 4> Timeline::ValuesAt(float time) const {
  const int i = KeyIndexAt(time);
  if (i < 0) return {};
  const Key& a = keys[i];
  if (time <= a.time || i + 1 == static_cast<int>(keys.size()) || a.curve == Curve::Stepped) return a.values;
  const Key& b = keys[i + 1];
  // Keys of 0 at 1 s and 10 at 3 s give f = 0.25 at 1.5 s, hence 2.5 when linear. Bezier reshapes
  // f first.
  float f = b.time > a.time ? (time - a.time) / (b.time - a.time) : 1.0f;
  if (a.curve == Curve::Bezier) f = BezierAt(a.bezier, f);
  std::array<float, 4> v{};
  for (int n = 0; n < 4; ++n) v[n] = a.values[n] + (b.values[n] - a.values[n]) * f;
  return v;
}

void Timeline::Apply(Skeleton& skeleton, const SkeletonPose& below, float time, float alpha, float weight,
                     MixBlend blend) const {
  if (keys.empty()) return;
  if (kind == Kind::Attachment) {
    // Names cannot be blended, so a weight of 0.8 with alpha 0.5 (0.4) leaves the current
    // attachment alone.
    if (weight * alpha < 0.5f) return;
    skeleton.SetAttachment(target, keys[KeyIndexAt(time)].attachment);
    return;
  }
  const std::array<float, 4> v = ValuesAt(time);
  if (kind == Kind::Color) {
    Slot& slot = skeleton.slots()[target];
    // `below` must have been captured from a skeleton with the same slots and bones, since
    // `target` indexes both unchecked.
    const Color setup = slot.data().color, under = below.slotColors[target];
    slot.color.r += Share(under.r, setup.r, v[0], alpha, weight, blend);
    slot.color.g += Share(under.g, setup.g, v[1], alpha, weight, blend);
    slot.color.b += Share(under.b, setup.b, v[2], alpha, weight, blend);
    slot.color.a += Share(under.a, setup.a, v[3], alpha, weight, blend);
    return;
  }
  Bone& bone = skeleton.bones()[target];
  const BoneData& setup = bone.data();
  const SkeletonPose::BoneValues& under = below.bones[target];
  switch (kind) {
    case Kind::Rotate:
      // Keys are relative to setup: a setup rotation of 30 with a key of 15 aims for 45.
      bone.rotation += AngleShare(under.rotation, setup.rotation, setup.rotation + v[0], alpha, weight, blend);
      break;
    case Kind::Translate:
      bone.x += Share(under.x, setup.x, setup.x + v[0], alpha, weight, blend);
      bone.y += Share(under.y, setup.y, setup.y + v[1], alpha, weight, blend);
      break;
    case Kind::Scale:
      // Scale keys multiply, so 1 means the setup scale: setup 2 with key 1.5 aims for 3.
      bone.scaleX += Share(under.scaleX, setup.scaleX, setup.scaleX * v[0], alpha, weight, blend);
      bone.scaleY += Share(under.scaleY, setup.scaleY, setup.scaleY * v[1], alpha, weight, blend);
      break;
    case Kind::Attachment:
    case Kind::Color:
      break;
  }
}

}  // namespace engine
