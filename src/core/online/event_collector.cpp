/*
 * Builds an AnalyticsEvent for each thing the game reports and raises it at once on OnEvent, where
 * AnalyticsClient queues it. The reporting methods are static and need no instance. Adverts go
 * through SendAdvert and currency through SendResource. The texts are told apart only by their
 * place, which the event's kind fixes, so none may be moved or left out.
 */
#include "core/online/event_collector.h"

#include "engine/content/register.h"

namespace kolvar {

KOLVAR_COMPONENT(EventCollector)

namespace {

using Kind = AnalyticsEvent::Kind;

void SendAdvert(const char* action, const std::string& network, const std::string& place,
                bool with_reward) {
  EventCollector::OnEvent.Raise(
      {Kind::Advert, {action, with_reward ? "RewardedVideo" : "Interstitial", network, place}});
}

void SendResource(const char* flow, CurrencyType type, EventCollector::ResourceItem item, int value,
                  const std::string& item_id) {
  if (type != CurrencyType::Coin && type != CurrencyType::Gem) return;
  // The amount is passed on as given for both flows; the flow text, Source or Sink, tells gain
  // from spending. A float holds whole numbers exactly up to 16,777,216.
  EventCollector::OnEvent.Raise(
      {Kind::Resource, {flow, EnumName(type), EnumName(item), item_id}, static_cast<float>(value)});
}

// Showed and Installed give RewardReceived, Failed and CancelledByUser give FailedShow, and
// ReachLimit, the one left, gives Undefined.
const char* ActionFor(AdShowResult result) {
  if (WasWatched(result)) return "RewardReceived";
  const bool failed = result == AdShowResult::Failed || result == AdShowResult::CancelledByUser;
  return failed ? "FailedShow" : "Undefined";
}

}  // namespace

void EventCollector::RequestForWatchAd(const std::string& company_name, const std::string& place,
                                       bool with_reward) {
  SendAdvert("Request", company_name, place, with_reward);
}

void EventCollector::WatchedAd(const std::string& company_name, const std::string& place,
                               bool with_reward, AdShowResult result) {
  SendAdvert(ActionFor(result), company_name, place, with_reward);
}

void EventCollector::StartLevel(const std::string& level_name, const std::string& weather,
                                const std::string& car_name) {
  OnEvent.Raise({Kind::Progression, {"Start", level_name, weather, car_name}});
}

void EventCollector::EndLevel(const std::string& exit_type, int game_time, int coin) {
  // Exit type "Crash" with a game time of 95 and 40 coins gives Fail, Crash, 95, 40; the status is
  // Fail whatever the exit type.
  OnEvent.Raise(
      {Kind::Progression, {"Fail", exit_type, std::to_string(game_time), std::to_string(coin)}});
}

void EventCollector::TryAgain(const std::string& type_of_try_again) {
  OnEvent.Raise({Kind::Design, {"TryAgain:" + type_of_try_again}});
}

void EventCollector::AddCurrency(CurrencyType type, ResourceItem cuz, int value,
                                 const std::string& item_id) {
  SendResource("Source", type, cuz, value, item_id);
}

void EventCollector::UseCurrency(CurrencyType type, ResourceItem cuz, int value,
                                 const std::string& item_id) {
  SendResource("Sink", type, cuz, value, item_id);
}

}  // namespace kolvar
