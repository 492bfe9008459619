#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/online/event_collector.h"
#include "engine/base/json.h"
#include "engine/scene/component.h"

namespace kolvar {

/// Sends what `EventCollector` reports to the analytics service, a few at a time, and holds the
/// remote configuration that the service gives out.
class AnalyticsClient : public Component {
 public:
  static inline Ref<AnalyticsClient> Instance;

  float SendEverySeconds = 2;  ///< Real seconds between two batches.
  int MaxWaiting = 500;  ///< Events kept while the service cannot be reached; oldest go first.

  /// Asks for the remote configuration again. Events wait for the first call.
  void Initialize();
  /// Empty until the configuration has come, and for a key it does not hold.
  std::string GetRemoteConfig(const std::string& key) const;

  KOLVAR_FIELDS(SendEverySeconds, MaxWaiting)

 private:
  void OnCreate() override;
  void OnFrame() override;

  void Keep(const AnalyticsEvent& event);
  void SendWaiting();

  std::map<std::string, std::string> remote_config_;
  std::vector<Json> waiting_;
  bool initialized_ = false;
  bool sending_ = false;
  size_t dropped_while_sending_ = 0;  ///< Of the batch on its way, for being too old.
  double last_sent_ = 0;              ///< Real time.
};

}  // namespace kolvar
