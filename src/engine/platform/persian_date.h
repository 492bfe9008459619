#pragma once

#include "engine/platform/date_time.h"

namespace kolvar {

/// A day of the Persian (solar Hijri) calendar.
struct PersianDate {
  int year = 0;
  int month = 0;  ///< 1 (Farvardin) to 12 (Esfand).
  int day = 0;    ///< 1 to 31.

  static PersianDate From(DateTime time);

  bool operator==(const PersianDate&) const = default;
};

}  // namespace kolvar
