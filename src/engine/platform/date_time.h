#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kolvar {

/// A length of time, which may be negative, counted in ticks of 100 ns.
class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

  /// These round to a tick and stop at ten thousand years either way; "not a number" gives zero.
  static TimeSpan FromMilliseconds(double count) { return From(count, kTicksPerMillisecond); }
  static TimeSpan FromSeconds(double count) { return From(count, kTicksPerSecond); }
  static TimeSpan FromMinutes(double count) { return From(count, kTicksPerMinute); }
  static TimeSpan FromHours(double count) { return From(count, kTicksPerHour); }
  static TimeSpan FromDays(double count) { return From(count, kTicksPerDay); }

  constexpr int64_t Ticks() const { return ticks_; }
  double TotalMilliseconds() const { return In(kTicksPerMillisecond); }
  double TotalSeconds() const { return In(kTicksPerSecond); }
  double TotalHours() const { return In(kTicksPerHour); }

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  static TimeSpan From(double count, int64_t ticks_each);
  double In(int64_t ticks_each) const { return static_cast<double>(ticks_) / ticks_each; }

  int64_t ticks_ = 0;
};

/// A Gregorian date and time of day with no zone, counted in ticks from the start of year 1.
/// It stays within the years 1 to 9999 whatever a save or a server says; the default is the least.
class DateTime {
 public:
  constexpr DateTime() = default;
  explicit DateTime(int64_t ticks);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime UnixEpoch() { return DateTime(1970, 1, 1); }
  /// Reads "2026-03-21T09:00:00" or "2026-03-21"; nothing for any other text or an unreal date.
  static std::optional<DateTime> Parse(std::string_view text);

  constexpr int64_t Ticks() const { return ticks_; }
  int Year() const;
  int Month() const;      ///< 1 to 12.
  int Day() const;        ///< 1 to 31.
  int DayOfYear() const;  ///< 1 to 366.
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60); }
  int64_t UnixMilliseconds() const;
  /// In the form "2026-03-21T09:00:00".
  std::string ToString() const;

  DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
  DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
  DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
  DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

  DateTime operator+(TimeSpan span) const { return DateTime(ticks_ + span.Ticks()); }
  DateTime operator-(TimeSpan span) const { return DateTime(ticks_ - span.Ticks()); }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  int64_t ticks_ = 0;
};

}  // namespace kolvar
