#pragma once
#include <memory>
#include <random>
#include <stdexcept>
#include <type_traits>

#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Random.h"

namespace Quilmar {

// Weighted random choice over items, walked in the order in which they were first added.
// Get draws with replacement; GetRemove without, refilling from the added weights once no
// current weight is left above zero. Draws use the game's one shared random source.
template <class T>
class WeightList {
 public:
  T defaultValue{};
  float weightSum = 0.0f;
  engine::OrderedMap<T, float> dicWeightCopy;  // weights as added
  engine::OrderedMap<T, float> dicWeight;      // current weights
  bool dirty = false;

  // A present item gets its new weight where it stands (the place its removal frees is the one
  // it is added back into).
  void Add(const T& key, float value) {
    CheckKey(key);
    dicWeight.Set(key, value);
    dicWeightCopy.Set(key, value);
    dirty = true;
  }

  void Remove(const T& key) {
    CheckKey(key);
    dicWeight.Remove(key);
    dicWeightCopy.Remove(key);
    dirty = true;
  }

  T Get() {
    if (dirty) {
      dirty = false;
      RecalculateWeightSum();
    }
    return Draw(nullptr);
  }

  T GetRemove() {
    if (dirty) {
      dirty = false;
      RecalculateWeightSum();
    }
    // Decided on the weights, not on the adjusted sum, which float rounding can leave a hair
    // above 0 once every weight is used up, or at 0 while a small weight is still left.
    if (!AnyWeightLeft())
      Reset();
    else if (!(weightSum > 0.0f))
      RecalculateWeightSum();
    float* weight = nullptr;
    T item = Draw(&weight);
    if (!weight) return defaultValue;
    weightSum -= *weight;
    *weight = 0.0f;
    return item;
  }

  void Reset() {
    for (const auto& [key, weight] : dicWeightCopy) dicWeight.Set(key, weight);
    RecalculateWeightSum();
  }

  void RecalculateWeightSum() {
    weightSum = 0.0f;
    for (const auto& entry : dicWeight) weightSum += entry.second;
  }

  void Clear() {
    dicWeight.Clear();
    dicWeightCopy.Clear();
    weightSum = 0.0f;
  }

  int Count() const { return static_cast<int>(dicWeight.size()); }
  bool IsEmpty() const { return Count() == 0; }

 private:
  static void CheckKey(const T& key) {
    if constexpr (std::is_pointer_v<T> || requires { key.get(); }) {
      if (!key) throw std::invalid_argument("key must not be null");
    }
  }

  bool AnyWeightLeft() const {
    for (const auto& entry : dicWeight)
      if (entry.second > 0.0f) return true;
    return false;
  }

  // One number from [0, weightSum]; the item whose band holds it, else the last item of positive
  // weight (the top end, or rounding), else defaultValue. `weight` gets the drawn item's weight.
  T Draw(float** weight) {
    float r = engine::Random::Range(0.0f, weightSum);
    float* lastPositive = nullptr;
    const T* lastPositiveKey = nullptr;
    for (auto& [key, w] : dicWeight) {
      r -= w;
      if (w > 0.0f) {
        lastPositive = &w;
        lastPositiveKey = &key;
      }
      if (r < 0.0f) {
        if (weight) *weight = &w;
        return key;
      }
    }
    if (lastPositive) {
      if (weight) *weight = lastPositive;
      return *lastPositiveKey;
    }
    return defaultValue;
  }

  std::mt19937 random;  // kept for its owner's layout; every draw uses the shared source
};

}  // namespace Quilmar
