#pragma once

#include <string>

#include "car/drive/car_state.h"
#include "core/tables/game_types.h"
#include "core/tables/specials_db.h"
#include "engine/scene/event.h"
#include "run/control/game_play.h"

namespace kolvar {

/// The run's statistics that the game-over page shows. Coins count before the story's cut.
struct RunStatistics {
  float GameTime = 0;  ///< Seconds.
  int PassengerCoin = 0;
  int EnvCoinCount = 0;
  int NearMissCount = 0;
  int EmptyRoadCount = 0;
  int PassengerCount = 0;
  int ShipmentCount = 0;
  int LikesCount = 0;
};

/// What the run's interface sees of the run and of the player's car, and asks of them. The run
/// scene's link points `Attached` at itself; the pages' workshop scene has a stand-in of its own.
class HudRun {
 public:
  using GameState = GamePlay::GameState;

  static inline Ref<HudRun> Attached;

  virtual GameState RunState() const = 0;
  /// After every change of the run's state.
  virtual Event<>& RunStateChanged() = 0;
  virtual RunStatistics Statistics() const = 0;
  virtual bool IsTutorialMode() const = 0;
  virtual bool IsEndOfDay() const = 0;

  // The player's car, which is there from the run's set-up on.
  virtual bool HasCar() const = 0;
  virtual CarState CarCurrentState() const = 0;
  virtual Event<>& CarStateChanged() = 0;
  virtual Vec3 CarPosition() const = 0;
  /// The key under which the car's wear is saved.
  virtual std::string CarId() const = 0;
  /// From 0 to 1.
  virtual float BodyHealth() const = 0;
  virtual int DamagedPartCount() const = 0;
  /// Puts back every part that has fallen off.
  virtual void RepairDamagedParts() = 0;
  /// Makes it new and tells the quests.
  virtual void ResetConsumable(ConsumablesType type) = 0;
  /// The engine's start delay follows the battery.
  virtual void RefreshTimeToStartingCar() = 0;
  /// Re-derives the car's driving from its wear.
  virtual void RefreshCarConsumables() = 0;
  /// Shows that the body has been mended.
  virtual void RepairBody() = 0;

  // The end of a run, second chances and fuel.
  virtual void EndGame_ReadyForGameOver() = 0;
  virtual void AcceptSecondChance() = 0;
  virtual void RejectSecondChance() = 0;
  virtual void TryAgainFuel_Result(bool is_accept) = 0;
  virtual void GoRefillDriver() = 0;
  virtual void ExitRefillDriverMode() = 0;
  virtual void OnRefillFuel() = 0;
  /// Before the pause page leaves the scene.
  virtual void OnExitingGame() = 0;

  // Extras, specials and the camera.
  virtual bool Extras_ExtraFuel_IsBuyeed() const = 0;
  virtual void SetExtras_ExtraFuel_IsBuyeed(bool bought) = 0;
  virtual bool Extras_10Percent_IsBuyeed() const = 0;
  virtual void SetExtras_10Percent_IsBuyeed(bool bought) = 0;
  virtual bool Extras_ExtraSpeed_IsBuyeed() const = 0;
  virtual void SetExtras_ExtraSpeed_IsBuyeed(bool bought) = 0;
  virtual void OnLockSpecialClick(SpecialsDB::Type type) = 0;
  /// Shows or hides each lock for what has been bought.
  virtual void RefreshSpecialLocks() = 0;
  /// Also saves the choice.
  virtual void SetCameraLayout(int index) = 0;

 protected:
  ~HudRun() = default;
};

}  // namespace kolvar
