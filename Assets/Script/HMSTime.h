#pragma once
#include <cstdint>
#include <string>

#include "Engine/Reflection/ClassBuilder.h"
#include "Script/TimeState.h"

// The game's clock: one endless day without a day counter, held by the player record and saved
// with it. A value type; a default clock reads 00:00:00.
//
// Values read from a file stay as they are until a carry touches them: a minute of 60 or more
// is brought below 60 by the next minute carry, an hour of 24 or more taken modulo 24 by the
// next hour carry; negative values stay negative (and count as night).
class HMSTime {
 public:
  int32_t hour = 0;
  int32_t minute = 0;
  float second = 0.0f;

  // Fraction of the day that has passed; 06:00:00 gives 0.25. Not clamped.
  float normalize() const;

  // Adds seconds and carries whole minutes. A negative amount is simply added (nothing borrows).
  void AddSecond(float seconds);
  // Adds minutes and carries whole hours; a negative amount is simply added.
  void AddMinute(int32_t minutes);
  // Adds hours; an hour of 24 or more becomes hour modulo 24.
  void AddHour(int32_t hours);

  // The phase of the day: every rule that goes by the hour asks this, never the hour itself.
  TimeState GetTimeState() const;
  // Dawn or dusk, when cats are at their liveliest.
  bool IsTwilight() const;

  // "00:00" gives "06:05"; any other format "06:05:00", the seconds rounded half away from zero.
  // Negative parts keep their sign: -1 prints as "-01".
  std::string ToString(const std::string& format) const;

  static void Reflect(engine::ClassBuilder<HMSTime>& b) {
    b.Field("hour", &HMSTime::hour)
        .Field("minute", &HMSTime::minute)
        .Field("second", &HMSTime::second)
        .Property("normalize", &HMSTime::normalize);
  }

 private:
  // As many single-minute (single-hour) carries as `count`, in one go.
  void CarryMinutes(int64_t count);
  void CarryHours(int64_t count);
};
