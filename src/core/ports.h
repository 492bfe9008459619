#pragma once

#include "core/storage/player_info.h"
#include "engine/scene/object.h"

// What the core services ask of the layers above. The higher class implements a port and points
// `Attached` at itself when it is created; an empty port means "not there".
namespace kolvar {

enum class CurrencyShopTab { Coin, Gem, Chest, Free };

class CurrencyShopPort {
 public:
  static inline Ref<CurrencyShopPort> Attached;

  virtual void ShowTab(CurrencyShopTab tab) = 0;

 protected:
  ~CurrencyShopPort() = default;
};

/// The player's chests.
class LootBoxPort {
 public:
  static inline Ref<LootBoxPort> Attached;

  /// `gift_box` is -1 for an ordinary chest of kind `sample`.
  virtual void AddBox(int sample, int gift_box) = 0;

 protected:
  ~LootBoxPort() = default;
};

/// The story's own car, driver and terms, which stand in for the player's in a story run.
class StoryDatabasePort {
 public:
  static inline Ref<StoryDatabasePort> Attached;

  virtual const PlayerInfo::CarData& GetCurrentCar() const = 0;
  /// A position in the drivers table.
  virtual int GetCurrentDriver() const = 0;
  /// The fraction of a run's earnings that the car's owner takes; 0 outside the story.
  virtual float GetStoryCut(bool is_story_mode) const = 0;

 protected:
  ~StoryDatabasePort() = default;
};

}  // namespace kolvar
