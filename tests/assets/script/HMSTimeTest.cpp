/*
 * Checks the clock value HMSTime: how added seconds, minutes and hours carry, which part of the
 * day an hour falls in, the clock as a fraction of a day, and its text and reflected forms. At
 * builds a start clock, a test runs one operation on it, and ExpectClock compares all three
 * fields. Many start values lie outside a normal clock, because the fields can be set or read from
 * a file without any carrying.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Script/HMSTime.h"

namespace {

// Writes the fields directly and carries nothing, so a case can start from a minute of 125, an
// hour of 30 or a negative hour.
HMSTime At(int32_t hour, int32_t minute, float second = 0.0f) {
  HMSTime t;
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  return t;
}

// Hour and minute must match exactly, while the second may be off by 1e-4 for float rounding. The
// text in `what` names the case, since a failure is reported at these lines and not at the
// caller's.
void ExpectClock(const HMSTime& t, int32_t hour, int32_t minute, float second, const std::string& what) {
  EXPECT_EQ(t.hour, hour) << what;
  EXPECT_EQ(t.minute, minute) << what;
  EXPECT_NEAR(t.second, second, 1e-4f) << what;
}

}  // namespace

TEST(HMSTime, DefaultClockIsMidnight) {
  const HMSTime t;
  ExpectClock(t, 0, 0, 0.0f, "default");
  EXPECT_EQ(t.normalize(), 0.0f);
}

TEST(HMSTime, AddSecondCarriesWorkedValues) {
  struct Case {
    HMSTime start;
    float add;
    int32_t hour, minute;
    float second;
  };
  // Worked: 10:59:50 + 130 s is 180 s, so 3 minutes carry; 59 + 3 = 62 gives 11:02:00. From 1 h
  // 125 min, 60 s makes 126 minutes, which is 2 h 6 min, so 03:06. Hour -2 plus one carried hour
  // is -1, as a negative hour is not wrapped up into the day.
  const std::vector<Case> cases = {
      {At(6, 0), 7.2f, 6, 0, 7.2f},          {At(23, 59, 55), 7.2f, 0, 0, 2.2f},      // day wrap, no day counter
      {At(10, 59, 50), 130.0f, 11, 2, 0.0f}, {At(0, 0), 60.0f, 0, 1, 0.0f},           // exactly 60 carries
      {At(23, 59, 59), 2.0f, 0, 0, 1.0f},    {At(6, 0), 0.02f * 360.0f, 6, 0, 7.2f},  // one fixed step of play
      {At(6, 0, 30), -45.0f, 6, 0, -15.0f},                                           // nothing borrows
      {At(1, 125), 60.0f, 3, 6, 0.0f},  // a minute read as 125 carries on the next minute
      {At(30, 59), 60.0f, 7, 0, 0.0f},  // an hour read as 30 wraps on the next hour carry
      {At(-2, 59), 60.0f, -1, 0, 0.0f},
  };
  for (const auto& c : cases) {
    HMSTime t = c.start;
    t.AddSecond(c.add);
    ExpectClock(t, c.hour, c.minute, c.second, t.ToString("") + " after +" + std::to_string(c.add));
  }
}

TEST(HMSTime, AddMinuteAndAddHourCarry) {
  HMSTime t = At(22, 50);
  // 50 + 125 = 175 minutes is 2 h 55 min, and 22 + 2 = 24 wraps to hour 0.
  t.AddMinute(125);
  ExpectClock(t, 0, 55, 0.0f, "22:50 + 125 min");

  t = At(6, 2);
  t.AddMinute(-5);
  ExpectClock(t, 6, -3, 0.0f, "06:02 - 5 min stays negative");

  struct HourCase {
    int32_t start, add, expected;
  };
  // The hour keeps the remainder by 24 with its sign: 1 + 49 = 50 gives 2, but 3 - 5 stays -2.
  // Adding 0 to 30 still wraps it to 6.
  const std::vector<HourCase> hours = {{23, 1, 0}, {1, 49, 2}, {0, 24, 0}, {5, 48, 5}, {3, -5, -2}, {30, 0, 6}};
  for (const auto& c : hours) {
    HMSTime h = At(c.start, 0);
    h.AddHour(c.add);
    EXPECT_EQ(h.hour, c.expected) << c.start << " + " << c.add;
  }
}

TEST(HMSTime, TimeStateBands) {
  struct Case {
    int32_t hour;
    TimeState state;
  };
  // Both sides of each change of band are here: 1 and 2, 6 and 7, 14 and 15, 19 and 20. Negative
  // hours and 24 count as Night.
  const std::vector<Case> cases = {
      {-2, TimeState::Night}, {0, TimeState::Night},   {1, TimeState::Night},    {2, TimeState::Dawn},
      {6, TimeState::Dawn},   {7, TimeState::Morning}, {14, TimeState::Morning}, {15, TimeState::Dusk},
      {19, TimeState::Dusk},  {20, TimeState::Night},  {23, TimeState::Night},   {24, TimeState::Night},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(At(c.hour, 0).GetTimeState(), c.state) << "hour " << c.hour;
  }
}

TEST(HMSTime, Normalize) {
  EXPECT_EQ(At(6, 0).normalize(), 0.25f);
  EXPECT_EQ(At(12, 0).normalize(), 0.5f);
  EXPECT_EQ(At(18, 0).normalize(), 0.75f);
  HMSTime t = At(23, 59, 59);
  t.AddSecond(2.0f);
  // One second past midnight is about 1.157e-5 of a day, so the tolerance has to be far smaller
  // than that.
  EXPECT_NEAR(t.normalize(), 1.0f / 86400.0f, 1e-9f);
  // The fraction is not clamped: hour -1 falls below 0, and hour 30 gives 30 / 24 = 1.25.
  EXPECT_LT(At(-1, 0).normalize(), 0.0f);
  EXPECT_GT(At(30, 0).normalize(), 1.0f);
}

TEST(HMSTime, ToStringShortAndLongForms) {
  struct Case {
    HMSTime t;
    std::string format, text;
  };
  // The format "00:00" gives the short form, and the other formats here, even "HH:mm", give the
  // long one. Seconds are rounded for the text without carrying, so 59.5 prints as 60. Two digits
  // are a minimum, with the sign in front of them: -1 prints as -01, and 123 keeps its three
  // digits.
  const std::vector<Case> cases = {
      {At(6, 5), "00:00", "06:05"},          {At(6, 5), "", "06:05:00"},           {At(6, 5), "HH:mm", "06:05:00"},
      {At(6, 0, 7.2f), "long", "06:00:07"},  {At(6, 0, 7.5f), "long", "06:00:08"},  // half away from zero
      {At(6, 0, 59.5f), "long", "06:00:60"}, {At(6, 0, 59.4f), "00:00", "06:00"},  {At(-1, -3), "00:00", "-01:-03"},
      {At(23, 59, 0.2f), "", "23:59:00"},    {At(123, 0), "00:00", "123:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.t.ToString(c.format), c.text) << "format '" << c.format << "'";
  }
}

TEST(HMSTime, HugeSecondsAreCarriedAtOnce) {
  // Just below 2^24 the single steps run; from 2^24 on the carry is computed. Both must agree:
  // 16777216 s = 279620 min 16 s = 4660 h 20 min 16 s, and 4660 h is 194 days and 4 h.
  HMSTime below = At(0, 0);
  below.AddSecond(16777214.0f);
  ExpectClock(below, 4, 20, 14.0f, "2^24 - 2 s by single steps");
  HMSTime at = At(0, 0);
  at.AddSecond(16777216.0f);
  ExpectClock(at, 4, 20, 16.0f, "2^24 s computed");
  HMSTime fromFile = At(0, 0, 16777216.0f);
  // Adding nothing still carries what the field already holds.
  fromFile.AddSecond(0.0f);
  ExpectClock(fromFile, 4, 20, 16.0f, "2^24 s read from a file");

  // Far beyond what subtracting 60 could ever change: returns, and lands in range.
  for (float huge : {1e20f, 3.4e38f}) {
    // Near 1e20 neighbouring floats lie about 8.8e12 apart, so taking 60 away leaves the value as
    // it was and a loop of single steps would not end. The exact time has no meaning at that size,
    // so only the ranges are checked.
    HMSTime t = At(6, 0, huge);
    t.AddSecond(0.02f);
    EXPECT_GE(t.second, 0.0f);
    EXPECT_LT(t.second, 60.0f);
    EXPECT_GE(t.minute, 0);
    EXPECT_LT(t.minute, 60);
    EXPECT_GE(t.hour, 0);
    EXPECT_LT(t.hour, 24);
  }
}

TEST(HMSTime, NonFiniteSecondsResetTheSecond) {
  HMSTime t = At(6, 30);
  t.AddSecond(INFINITY);
  ExpectClock(t, 6, 30, 0.0f, "+inf");
  t.second = NAN;
  // The 1 second is dropped along with the NaN: the second ends at 0, not at 1.
  t.AddSecond(1.0f);
  ExpectClock(t, 6, 30, 0.0f, "NaN");
}

TEST(HMSTime, ReflectsTheSavedFieldsInOrder) {
  const engine::ClassInfo& info = engine::ClassOf<HMSTime>();
  ASSERT_EQ(info.fields.size(), 3u);
  EXPECT_EQ(info.fields[0].name, "hour");
  EXPECT_EQ(info.fields[1].name, "minute");
  EXPECT_EQ(info.fields[2].name, "second");
  ASSERT_EQ(info.properties.size(), 1u);
  EXPECT_EQ(info.properties[0].name, "normalize");

  HMSTime t = At(6, 0);
  // Starts at a value the clock cannot give here, so a reader that never calls back is not taken
  // for a result.
  float read = -1.0f;
  info.properties[0].read(&t, [&](const void* v) { read = *static_cast<const float*>(v); });
  EXPECT_EQ(read, 0.25f);
}
