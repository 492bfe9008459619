#pragma once

#include <string>

#include "engine/platform/date_time.h"
#include "engine/scene/component.h"

namespace kolvar {

/// The clock that the player cannot move by changing the device's date. It fetches the time at
/// most once an hour and advances it by the device's clock in between. Its times are UTC plus
/// 3 h 30 min, with no zone; while the backend is not online it gives the device's own time, and
/// that counts as a fetch for the next hour.
class ServerTime : public Component {
 public:
  using Failure = Callback<const std::string&>;

  DateTime serverTime;  ///< From the last fetch.
  DateTime syncTime;    ///< The device's time when that fetch came; the least date before one.

  /// Exactly one of the two is called: at once from the cache, or when a fetch ends.
  void GetTime(Callback<DateTime> result, Failure error);
  /// Always asks the server: its web page, and the backend when that fails.
  void FetchUctTime(Callback<DateTime> on_done, Failure on_error);

 private:
  void AskBackend(Callback<DateTime> on_done, Failure on_error);
};

}  // namespace kolvar
