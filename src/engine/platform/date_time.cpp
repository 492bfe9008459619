/*
 * Converts between ticks and calendar fields, leaving the calendar rules to std::chrono. Dates
 * built from ticks or fields pass through one clamping constructor, so the getters divide a count
 * between 0 and kMaxTicks. Parse relies on ToString to reject whatever it misread.
 */
#include "engine/platform/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

namespace kolvar {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr sys_days StartOfYear(int year) { return std::chrono::year(year) / 1 / 1; }

constexpr sys_days kFirstDay = StartOfYear(1);
// The last tick of year 9999: 3,652,059 days of ticks, less one.
constexpr int64_t kMaxTicks = (StartOfYear(10000) - kFirstDay).count() * TimeSpan::kTicksPerDay - 1;

// Plain division finds the right day only because the ticks of a DateTime are not negative.
sys_days DayOf(int64_t ticks) { return kFirstDay + days(ticks / TimeSpan::kTicksPerDay); }

int64_t TicksAtStartOf(int year, int month, int day) {
  const sys_days date = std::chrono::year(year) / month / day;
  return (date - kFirstDay).count() * TimeSpan::kTicksPerDay;
}

}  // namespace

TimeSpan TimeSpan::From(double count, int64_t ticks_each) {
  // Clamping would let "not a number" through, and converting that to an integer is undefined.
  if (std::isnan(count)) return {};
  // The whole units go through integers: a double cannot hold today's date to the tick.
  const int64_t units = kMaxTicks / ticks_each + 1;
  const auto limit = static_cast<double>(units);
  double whole = 0;
  const double fraction = std::modf(std::clamp(count, -limit, limit), &whole);
  // Both parts carry the sign of the count: -1.5 seconds gives -10,000,000 and -5,000,000 ticks.
  return TimeSpan(static_cast<int64_t>(whole) * ticks_each + std::llround(fraction * ticks_each));
}

DateTime::DateTime(int64_t ticks) : ticks_(std::clamp<int64_t>(ticks, 0, kMaxTicks)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(TicksAtStartOf(year, month, day) + hour * TimeSpan::kTicksPerHour +
               minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond) {}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  constexpr std::string_view kPattern = "0001-01-01T00:00:00";
  constexpr size_t kDateLength = kPattern.find('T');
  std::string full(text);
  // A bare date borrows "T00:00:00" from the pattern and so means midnight.
  if (full.size() == kDateLength) full += kPattern.substr(kDateLength);
  if (full.size() != kPattern.size()) return std::nullopt;

  const auto number = [&full](size_t start, size_t length) {
    int value = 0;
    // Errors are not looked at here. "2026/03/21" yields the right numbers, but is written back
    // with hyphens and fails the comparison below, as does 30 February 2026, which std::chrono
    // counts on to 2 March.
    std::from_chars(full.data() + start, full.data() + start + length, value);
    return value;
  };
  const DateTime time(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2),
                      number(17, 2));
  // Stray characters and dates such as 30 February do not survive being written back.
  if (time.ToString() != full) return std::nullopt;
  return time;
}

int DateTime::Year() const { return static_cast<int>(year_month_day(DayOf(ticks_)).year()); }

int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(year_month_day(DayOf(ticks_)).month()));
}

int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(year_month_day(DayOf(ticks_)).day()));
}

int DateTime::DayOfYear() const {
  return static_cast<int>((DayOf(ticks_) - StartOfYear(Year())).count()) + 1;
}

int64_t DateTime::UnixMilliseconds() const {
  // Division cuts towards zero, so 5,000 ticks before 1970 give 0, not -1.
  return (*this - UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond;
}

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(),
                     Minute(), Second());
}

}  // namespace kolvar
