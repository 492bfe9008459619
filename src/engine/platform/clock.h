#pragma once

#include "engine/platform/date_time.h"

namespace kolvar {

/// The device's date and time: the system's, unless a test has set it for this world.
class Clock {
 public:
  /// Local time.
  static DateTime Now();
  static DateTime UtcNow();

  /// From now on the clock starts at this local time and advances with the frames, in Tehran's
  /// zone.
  static void Set(DateTime now);
  /// Jumps, as when the player changes the device's date or comes back later.
  static void Advance(TimeSpan span) { Set(Now() + span); }
};

}  // namespace kolvar
