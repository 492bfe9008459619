/*
 * Answers with the server's time, from a cache while it is under an hour old and otherwise by a
 * fetch. A fetch tries the web page first and falls back to a backend function, and both give Unix
 * milliseconds that pass through the same conversion. serverTime and syncTime form a pair that is
 * written together in GetTime, so a direct call to FetchUctTime leaves the cache as it was.
 */
#include "core/online/server_time.h"

#include "core/online/backend_client.h"
#include "core/online/server_system.h"
#include "core/online/service_addresses.h"
#include "engine/base/text.h"
#include "engine/content/register.h"
#include "engine/platform/clock.h"
#include "engine/platform/http.h"

namespace kolvar {

KOLVAR_COMPONENT(ServerTime)

namespace {

const TimeSpan kSyncPeriod = TimeSpan::FromHours(1);
/// The game keeps Tehran's standard time.
const TimeSpan kZoneShift = TimeSpan::FromSeconds(12600);
constexpr size_t kMaxAnswer = 1 << 10;

// Adds the shift to the epoch itself, so 0 becomes 1 January 1970, 03:30.
DateTime FromUnixMilliseconds(double milliseconds) {
  return DateTime::UnixEpoch() + TimeSpan::FromMilliseconds(milliseconds) + kZoneShift;
}

}  // namespace

void ServerTime::GetTime(Callback<DateTime> result, Failure error) {
  // Before the first fetch syncTime is the least date, which makes the span far longer than an
  // hour and forces a fetch. Twenty minutes after one, the answer is serverTime plus twenty
  // minutes.
  const TimeSpan elapsed = Clock::Now() - syncTime;
  // A clock set back makes the span negative: the cache can no longer be trusted.
  if (elapsed >= TimeSpan() && elapsed < kSyncPeriod) {
    if (result) result(serverTime + elapsed);
    return;
  }
  FetchUctTime(
      [this, result](DateTime time) {
        // Read when the answer arrives, not when the request leaves, so that it matches the moment
        // serverTime is received. A failure changes neither field, and the next call fetches
        // again.
        syncTime = Clock::Now();
        serverTime = time;
        if (result) result(time);
      },
      error);
}

void ServerTime::FetchUctTime(Callback<DateTime> on_done, Failure on_error) {
  const ServerSystem* server = ServerSystem::Instance;
  if (!server || server->CurrentState != ServerSystem::State::Online) {
    if (on_done) on_done(Clock::Now());
    return;
  }
  const HttpRequest request{.url = ServiceAddresses::Of("time") + "/_webservices/currenttime.php",
                            .timeout = ServiceAddresses::Timeout(),
                            .max_bytes = kMaxAnswer};
  Http::Send(this, request, [this, on_done, on_error](const HttpResponse& response) {
    const std::optional<int64_t> milliseconds =
        response.Ok() ? ParseInt64(response.body) : std::nullopt;
    // A failed request and a body that is not a whole number are treated alike. on_error is not
    // called here, because the backend may still answer.
    if (!milliseconds) return AskBackend(on_done, on_error);
    if (on_done) on_done(FromUnixMilliseconds(static_cast<double>(*milliseconds)));
  });
}

void ServerTime::AskBackend(Callback<DateTime> on_done, Failure on_error) {
  BackendClient::ExecuteFunction(
      this, "getUTC",
      [on_done, on_error](const Json& result) {
        const Json& member = result["messageValue"];
        const std::optional<double> milliseconds =
            member.IsNull() ? std::nullopt : ParseDouble(member.ToText());
        if (!milliseconds) {
          if (on_error) on_error("Cavro Unknown Error");
        } else if (on_done) {
          on_done(FromUnixMilliseconds(*milliseconds));
        }
      },
      on_error);
}

}  // namespace kolvar
