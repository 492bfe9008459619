#pragma once

#include <vector>

#include "core/ports.h"
#include "core/storage/saved.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace kolvar {

class Sprite;

/// The cars that the story lends, what their owners take, and the length of a driving day. It
/// lives on the boot object.
class Story_Database : public Component, public StoryDatabasePort {
 public:
  static inline Ref<Story_Database> Instance;

  // One entry in each list for each car, in the order the story hands them over.
  std::vector<PlayerInfo::CarData> Cars;
  std::vector<float> CarShareCuts;        ///< The owner's share of the earnings.
  std::vector<Asset<Sprite>> CarSprites;  ///< As parked in the walking scene.
  std::vector<Asset<Sprite>> CarIcons;

  int CurrentDriver = 0;     ///< A position in the drivers table.
  float DayMaxTime = 0;      ///< Seconds in a driving day.
  float CurrentDayTime = 0;  ///< Seconds of it that are spent.

  Saved<int> CurrentCar{"StoryCurrentCar"};
  Saved<float> CurrentDayTimeSaved{"Story_CurrentDayTimeSaved", 0, SavedFor::Device};

  const PlayerInfo::CarData& GetCurrentCar() const override { return Cars.at(CurrentCar); }
  int GetCurrentDriver() const override { return CurrentDriver; }
  float GetStoryCut(bool is_story_mode) const override;

  void ResetDay();
  void SaveCurrentDayTime() { CurrentDayTimeSaved = CurrentDayTime; }
  /// Forgets only the saved time.
  void Reset() { CurrentDayTimeSaved = 0.f; }
  /// A developer's action: goes back to the first car.
  void ShowCurrentCar();

  void CheckContent() override;

  KOLVAR_FIELDS(Cars, CarShareCuts, CarSprites, CarIcons, CurrentDriver, DayMaxTime)
  KOLVAR_OPERATIONS(ResetDay, Reset, ShowCurrentCar)

 private:
  void OnCreate() override;
  void OnStart() override { CurrentDayTime = CurrentDayTimeSaved; }
};

}  // namespace kolvar
