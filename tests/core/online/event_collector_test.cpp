/*
 * Calls the event collector's reports one after another and compares everything its listener
 * received with a full list, so a missing, extra or reordered event fails.
 */
#include <gmock/gmock.h>

#include "core/online/event_collector.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

using Analytics = WorldTest;
using Kind = AnalyticsEvent::Kind;
using Texts = std::vector<std::string>;

TEST_F(Analytics, SendsOneEventForEachReport) {
  std::vector<AnalyticsEvent> sent;
  const Object listener;
  EventCollector::OnEvent.Add(&listener,
                              [&](const AnalyticsEvent& event) { sent.push_back(event); });

  EventCollector::EndLevel("Crash", 0, 0);
  EventCollector::TryAgain("Coin");
  // An amount of 0 is still reported.
  EventCollector::AddCurrency(CurrencyType::Coin, EventCollector::ResourceItem::Reward, 0, "none");
  // Spending Cash gives no event, which is why eleven calls lead to ten expected entries.
  EventCollector::UseCurrency(CurrencyType::Cash, EventCollector::ResourceItem::Car, 9, "L90");
  EventCollector::UseCurrency(CurrencyType::Gem, EventCollector::ResourceItem::LootBoxChest, 60,
                              "Chest0");
  // The last argument chooses the advert's kind: true is reported as RewardedVideo, false as
  // Interstitial.
  EventCollector::RequestForWatchAd("house", "TryAgain", true);
  for (const AdShowResult result :
       {AdShowResult::Failed, AdShowResult::CancelledByUser, AdShowResult::Showed,
        AdShowResult::Installed, AdShowResult::ReachLimit}) {
    EventCollector::WatchedAd("house", "between_scenes", false, result);
  }

  // The five results fold into three names. Failed and CancelledByUser both become FailedShow,
  // Showed and Installed both become RewardReceived, and ReachLimit has no name of its own and
  // becomes Undefined.
  const std::vector<AnalyticsEvent> expected = {
      {Kind::Progression, {"Fail", "Crash", "0", "0"}},
      {Kind::Design, {"TryAgain:Coin"}},
      {Kind::Resource, {"Source", "Coin", "Reward", "none"}, 0},
      {Kind::Resource, {"Sink", "Gem", "LootBoxChest", "Chest0"}, 60},
      {Kind::Advert, {"Request", "RewardedVideo", "house", "TryAgain"}},
      {Kind::Advert, {"FailedShow", "Interstitial", "house", "between_scenes"}},
      {Kind::Advert, {"FailedShow", "Interstitial", "house", "between_scenes"}},
      {Kind::Advert, {"RewardReceived", "Interstitial", "house", "between_scenes"}},
      {Kind::Advert, {"RewardReceived", "Interstitial", "house", "between_scenes"}},
      {Kind::Advert, {"Undefined", "Interstitial", "house", "between_scenes"}},
  };
  EXPECT_EQ(sent, expected);
}

}  // namespace
}  // namespace kolvar
