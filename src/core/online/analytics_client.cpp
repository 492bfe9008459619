/*
 * Queues analytics events and posts them as JSON, one batch at a time. Keep fills waiting_ from
 * OnCreate on, but OnFrame sends nothing until Initialize has been called. A batch is copied from
 * the front of the queue, and its events are erased only once the service has answered well, so
 * those of a failed batch stay queued. Initialize also fetches the remote configuration that
 * GetRemoteConfig reads.
 */
#include "core/online/analytics_client.h"

#include "core/online/service_addresses.h"
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/content/register.h"
#include "engine/platform/clock.h"
#include "engine/platform/http.h"

namespace kolvar {

KOLVAR_COMPONENT(AnalyticsClient)

namespace {
constexpr size_t kMaxBatch = 50;
constexpr size_t kMaxConfigAnswer = 64 << 10;
}  // namespace

void AnalyticsClient::OnCreate() {
  Instance = this;
  EventCollector::OnEvent.Add(this, &AnalyticsClient::Keep);
}

void AnalyticsClient::Initialize() {
  // Set before the answer comes, so events flow even when the configuration request fails.
  initialized_ = true;
  const HttpRequest request{.url = ServiceAddresses::Of("analytics") + "/config",
                            .timeout = ServiceAddresses::Timeout(),
                            .max_bytes = kMaxConfigAnswer};
  Http::Send(this, request, [this](const HttpResponse& response) {
    const std::optional<Json> answer = response.Ok() ? Json::Parse(response.body) : std::nullopt;
    const Json* values = answer ? answer->Find("values") : nullptr;
    if (!values || !values->IsMap()) {
      Log::Warning("No remote configuration: {}",
                   response.Ok() ? "it is not JSON" : response.error);
      return;
    }
    // Reached only with a usable answer, so a failed request leaves the earlier values in place.
    remote_config_.clear();
    for (const auto& [key, value] : values->AsMap()) remote_config_[key] = value.ToText();
  });
}

std::string AnalyticsClient::GetRemoteConfig(const std::string& key) const {
  const auto found = remote_config_.find(key);
  return found == remote_config_.end() ? "" : found->second;
}

void AnalyticsClient::Keep(const AnalyticsEvent& event) {
  Json::List texts(event.texts.begin(), event.texts.end());
  waiting_.push_back(Json::Map{{"kind", EnumName(event.kind)},
                               {"texts", std::move(texts)},
                               {"amount", static_cast<double>(event.amount)},
                               {"at", Clock::UtcNow().ToString()}});
  if (std::ssize(waiting_) > MaxWaiting) {
    waiting_.erase(waiting_.begin());
    // The batch on its way was copied from the front, where this event was just erased, so the
    // answer's handler must erase one fewer.
    if (sending_) ++dropped_while_sending_;
  }
}

void AnalyticsClient::OnFrame() {
  if (!initialized_ || sending_ || waiting_.empty()) return;
  if (Time::RealNow() - last_sent_ < SendEverySeconds) return;
  SendWaiting();
}

void AnalyticsClient::SendWaiting() {
  // Set at the start, so a failed batch also waits SendEverySeconds before the next try.
  last_sent_ = Time::RealNow();
  const size_t count = std::min(waiting_.size(), kMaxBatch);
  Json::List batch(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(count));
  sending_ = true;
  dropped_while_sending_ = 0;
  const HttpRequest request{.url = ServiceAddresses::Of("analytics") + "/events",
                            .form = HttpForm{{"events", Json(std::move(batch)).Dump()}},
                            .timeout = ServiceAddresses::Timeout(),
                            .max_bytes = kMaxConfigAnswer};
  Http::Send(this, request, [this, count](const HttpResponse& response) {
    sending_ = false;
    // Those that did not go wait for the next batch; new ones may have joined behind them.
    if (!response.Ok()) return;
    // With 50 sent and 10 dropped meanwhile, 40 are left to erase; with 60 dropped, none are, and
    // the newer events stay.
    const size_t sent = count - std::min(count, std::exchange(dropped_while_sending_, 0));
    waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(sent));
  });
}

}  // namespace kolvar
