/*
 * Checks DateTime arithmetic, limits, text parsing and conversion to the Persian calendar against
 * fixed dates, without a world or a clock.
 */
#include "engine/platform/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/platform/persian_date.h"

namespace kolvar {
namespace {

TEST(DateTime, CountsTicksAndDaysFromYearOne) {
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00");
  EXPECT_EQ(DateTime(2026, 1, 1).DayOfYear(), 1);
  EXPECT_EQ(DateTime(2028, 12, 31, 23, 59, 59).DayOfYear(), 366);
  // 2100 is divisible by 100 but not by 400, so it has no leap day: 31 + 28 + 1 = 60.
  EXPECT_EQ(DateTime(2100, 3, 1).DayOfYear(), 60);
  EXPECT_EQ((DateTime(2026, 3, 1) - DateTime(2026, 3, 2, 12)).TotalHours(), -36);

  const DateTime fetched = DateTime::UnixEpoch().AddMilliseconds(1'774'083'600'123);
  EXPECT_EQ(fetched.ToString(), "2026-03-21T09:00:00");
  // The text shows whole seconds only, but the 123 milliseconds are kept, at 10,000 ticks each.
  EXPECT_EQ(fetched.Ticks() % TimeSpan::kTicksPerSecond, 1'230'000);
}

// Amounts too large for the calendar stop at its first or last moment, and NaN adds nothing.
TEST(DateTime, WildNumbersStayInsideTheCalendar) {
  EXPECT_EQ(DateTime::UnixEpoch().AddMilliseconds(1e300).ToString(), "9999-12-31T23:59:59");
  EXPECT_EQ(DateTime::UnixEpoch().AddDays(-INFINITY), DateTime());
  EXPECT_EQ(DateTime::UnixEpoch().AddSeconds(NAN), DateTime::UnixEpoch());
  EXPECT_EQ(DateTime(std::numeric_limits<int64_t>::max()).Year(), 9999);
}

TEST(DateTime, ParsesOnlyRealDates) {
  EXPECT_EQ(DateTime::Parse("2026-03-21T09:05:07"), DateTime(2026, 3, 21, 9, 5, 7));
  EXPECT_EQ(DateTime::Parse("2028-02-29"), DateTime(2028, 2, 29));
  // Besides impossible dates, the list holds near misses in form: other separators, missing
  // seconds, hour 24 and a sign in place of a digit.
  for (const char* text : {"", "tomorrow!!", "2026-02-29", "2026-13-01", "2026/03/21",
                           "2026-03-21T24:00:00", "2026-03-21T09:00", "-026-03-21"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST(PersianDate, TurnsTheYearAtNowruz) {
  EXPECT_EQ(PersianDate::From(DateTime(2026, 3, 20, 23, 59)), (PersianDate{1404, 12, 29}));
  EXPECT_EQ(PersianDate::From(DateTime(2026, 3, 21)), (PersianDate{1405, 1, 1}));
  // 1403 is a leap year, so its last month has a 30th day, while 1404 ends on the 29th.
  EXPECT_EQ(PersianDate::From(DateTime(2025, 3, 20)), (PersianDate{1403, 12, 30}));
  EXPECT_EQ(PersianDate::From(DateTime(2026, 9, 22)), (PersianDate{1405, 6, 31}));
}

}  // namespace
}  // namespace kolvar
