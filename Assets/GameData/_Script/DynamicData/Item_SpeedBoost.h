#pragma once
#include <optional>
#include <vector>

#include "Engine/Reflection/ClassBuilder.h"
#include "GameData/_Script/DynamicData/Item.h"
#include "GameData/_Script/DynamicData/TypingHooks.h"
#include "Script/TimeState.h"

// What the three speed kinds share: cats type faster, speed × (1 + speedMul), in one phase of
// the day or at every hour. A kind gives only its phase; its saved form is its own class's tag,
// then speedMul, then itemKey.
class Item_SpeedBoost : public Item {
 public:
  float speedMul = 0.0f;

  using Item::SetUp;
  void SetUp(const ItemData& data) override;
  // Joins (and leaves) the play screen's speed chain; each Start is matched by one End.
  void Start() override;
  void End() override;
  // The speed hook: cps × (speedMul + 1) in the kind's phase, the sum formed first.
  void HandleCPS(float& cps);

  static void Reflect(engine::ClassBuilder<Item_SpeedBoost>& b) {
    b.Base<Item>().Field("speedMul", &Item_SpeedBoost::speedMul);
  }

 protected:
  // `phase`: the only phase in which it acts; none acts at every hour.
  explicit Item_SpeedBoost(std::optional<TimeState> phase) : _phase(phase) {}

 private:
  std::optional<TimeState> _phase;
  // One per Start not yet ended, the latest last; dropping one takes its handler out.
  std::vector<TypingHooks::SpeedChain::Token> _joined;
};
