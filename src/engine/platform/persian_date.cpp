/*
 * Reads a time's day through an ICU calendar set to the Persian system and to UTC.
 */
#include "engine/platform/persian_date.h"

#include <unicode/ucal.h>

#include <memory>
#include <stdexcept>

namespace kolvar {

PersianDate PersianDate::From(DateTime time) {
  UErrorCode status = U_ZERO_ERROR;
  // A DateTime has no zone, so the calendar must not apply one.
  const std::unique_ptr<UCalendar, decltype(&ucal_close)> calendar(
      ucal_open(u"UTC", -1, "fa_IR@calendar=persian", UCAL_TRADITIONAL, &status), &ucal_close);
  ucal_setMillis(calendar.get(), static_cast<UDate>(time.UnixMilliseconds()), &status);
  // ICU counts months from 0, so Farvardin arrives as 0 and is stored as 1.
  const PersianDate date{ucal_get(calendar.get(), UCAL_YEAR, &status),
                         ucal_get(calendar.get(), UCAL_MONTH, &status) + 1,
                         ucal_get(calendar.get(), UCAL_DATE, &status)};
  // ICU calls do nothing once `status` holds a failure, so one check covers them all.
  if (U_FAILURE(status)) {
    throw std::runtime_error(std::string("No Persian calendar in ICU: ") + u_errorName(status));
  }
  return date;
}

}  // namespace kolvar
