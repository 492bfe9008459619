#pragma once

#include <string>
#include <vector>

#include "core/online/ad_show_result.h"
#include "core/tables/game_types.h"
#include "engine/scene/component.h"

namespace kolvar {

/// One report for the analytics service.
struct AnalyticsEvent {
  enum class Kind {
    Progression,  ///< Status, then three level texts.
    Design,       ///< Its id.
    Resource,     ///< Flow, currency, item type, item id; and `amount`.
    Advert,       ///< Action, advert type, network, placement.
  };

  Kind kind;
  std::vector<std::string> texts;
  float amount = 0;

  bool operator==(const AnalyticsEvent&) const = default;
};

/// Turns what happens in the game into analytics events. It keeps nothing and never fails.
class EventCollector : public Component {
 public:
  /// What coins or gems were spent on, or came from.
  enum class ResourceItem {
    TryAgain,
    Car,
    Sticker,
    Hood,
    Spoiler,
    CarColor,
    Music,
    Horn,
    SpecialItem,
    Driver,
    StartGamePowerUp,
    Reward,
    Consumable,
    SkipQuest,
    TrafficPenalty,
    LootBoxSlut,  ///< A chest slot.
    LootBoxChest,
  };

  static inline Ref<EventCollector> Instance;
  /// The analytics client listens to this.
  static inline Event<const AnalyticsEvent&> OnEvent;

  static void RequestForWatchAd(const std::string& company_name, const std::string& place,
                                bool with_reward);
  static void WatchedAd(const std::string& company_name, const std::string& place, bool with_reward,
                        AdShowResult result);
  static void StartLevel(const std::string& level_name, const std::string& weather,
                         const std::string& car_name);
  static void EndLevel(const std::string& exit_type, int game_time, int coin);
  static void TryAgain(const std::string& type_of_try_again);

  // Only coins and gems are reported.
  static void AddCurrency(CurrencyType type, ResourceItem cuz, int value,
                          const std::string& item_id);
  static void UseCurrency(CurrencyType type, ResourceItem cuz, int value,
                          const std::string& item_id);

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace kolvar
