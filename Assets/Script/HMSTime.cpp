#include "Script/HMSTime.h"

#include <cmath>
#include <cstdio>

#include "Engine/Core/BigInteger.h"

ENGINE_REGISTER(HMSTime)

namespace {

// From this size on, taking 60 off a float second may change nothing, so the carry is computed.
constexpr float kSecondsCarriedAtOnce = 16777216.0f;  // 2^24

// 32-bit addition that wraps instead of overflowing, like the saved fields' own arithmetic.
int32_t WrappingAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// At least two digits, zero-padded, with the minus sign in front: 6 -> "06", -1 -> "-01".
void AppendTwoDigits(std::string& out, double wholeValue) {
  if (wholeValue < 0) out.push_back('-');
  char digits[400];
  std::snprintf(digits, sizeof digits, "%02.0f", std::fabs(wholeValue));
  out += digits;
}

}  // namespace

float HMSTime::normalize() const {
  const auto wholeSeconds = static_cast<int32_t>((static_cast<int64_t>(hour) * 60 + minute) * 60);
  return (static_cast<float>(wholeSeconds) + second) / 86400.0f;
}

void HMSTime::AddSecond(float seconds) {
  second += seconds;
  if (!std::isfinite(second)) {
    // Nothing sensible to carry from infinity or NaN; the clock keeps its minute.
    second = 0.0f;
    return;
  }
  if (second >= kSecondsCarriedAtOnce) {
    // Only a hand-edited file gets here. Floats this large are whole numbers, so the split into
    // minutes and seconds is exact; the hours and minutes end as the single carries would leave them.
    const engine::BigInteger total(second);
    second = static_cast<float>(static_cast<int>(total % 60));
    const engine::BigInteger minutes = engine::BigInteger(minute) + total / 60;
    if (minutes < 60) {
      minute = static_cast<int32_t>(minutes);
      return;
    }
    minute = static_cast<int32_t>(minutes % 60);
    const engine::BigInteger hours = engine::BigInteger(hour) + minutes / 60;
    hour = static_cast<int32_t>(hours >= 24 ? engine::BigInteger(hours % 24) : hours);
    return;
  }
  while (second >= 60.0f) {
    second -= 60.0f;
    AddMinute(1);
  }
}

void HMSTime::AddMinute(int32_t minutes) {
  minute = WrappingAdd(minute, minutes);
  CarryMinutes(0);
}

void HMSTime::AddHour(int32_t hours) {
  hour = WrappingAdd(hour, hours);
  if (hour >= 24) hour %= 24;
}

void HMSTime::CarryMinutes(int64_t count) {
  const int64_t total = static_cast<int64_t>(minute) + count;
  if (total < 60) {
    minute = static_cast<int32_t>(total);
    return;
  }
  minute = static_cast<int32_t>(total % 60);
  CarryHours(total / 60);
}

void HMSTime::CarryHours(int64_t count) {
  const int64_t total = static_cast<int64_t>(hour) + count;
  hour = static_cast<int32_t>(total >= 24 ? total % 24 : total);
}

TimeState HMSTime::GetTimeState() const {
  if (hour >= 2 && hour <= 6) return TimeState::Dawn;
  if (hour >= 7 && hour <= 14) return TimeState::Morning;
  if (hour >= 15 && hour <= 19) return TimeState::Dusk;
  return TimeState::Night;
}

bool HMSTime::IsTwilight() const {
  const TimeState state = GetTimeState();
  return state == TimeState::Dawn || state == TimeState::Dusk;
}

std::string HMSTime::ToString(const std::string& format) const {
  std::string out;
  AppendTwoDigits(out, hour);
  out.push_back(':');
  AppendTwoDigits(out, minute);
  if (format == "00:00") return out;
  out.push_back(':');
  AppendTwoDigits(out, std::round(static_cast<double>(second)));
  return out;
}
