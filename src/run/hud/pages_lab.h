#pragma once

#include <string>

#include "run/hud/hud_run.h"

namespace kolvar {

class GamePlay_UI;
class GamePlay_UI_Mirror;
class GP_Weather;
class RadioPlayer;
class ScreenDirt;
class TouchPad;
class CrossRoad;
class MirrorRider;

/// The pages' workshop: a run with no road, whose state and car are moved by the workshop's own
/// buttons, so that every page and weather can be opened and photographed on its own.
class PagesLab : public Component, public HudRun {
 public:
  Ref<GamePlay_UI> MyUI;
  Ref<GamePlay_UI_Mirror> MyMirror;
  Ref<RadioPlayer> MyRadioPlayer;
  Ref<GP_Weather> MyWeather;
  Ref<ScreenDirt> DirtyScreen;
  Ref<Node> CarMarker;  ///< Stands where the car would be.
  std::string LabCarId = "PagesLab";
  int DamagedParts = 2;
  Ref<TouchPad> Pad;
  int Lane = 1;  ///< Moved by the pad's swipes, as the run's car would be.
  std::string NearMissText;
  RunStatistics Stats{.GameTime = 125.5f,
                      .PassengerCoin = 420,
                      .EnvCoinCount = 86,
                      .NearMissCount = 3,
                      .EmptyRoadCount = 2,
                      .PassengerCount = 5,
                      .ShipmentCount = 1,
                      .LikesCount = 4};

  // The workshop's buttons.
  void SetRun(int state);
  void SetCar(int state);
  void SetWeather(int weather);
  void Board();
  void DropOff();
  void Trip(float ratio);
  void NearMiss();
  void Siren(bool on);
  void Slip();
  void Mud();
  void Wear();
  /// A stretch of that kind from the car on, 40 long.
  void Section(int type);
  void Ticket();
  /// Changes the crossroad's light.
  void Light(int state);
  /// Moves the car on along the road.
  void Advance(float distance);

  // HudRun.
  GameState RunState() const override { return state_; }
  Event<>& RunStateChanged() override { return run_changed_; }
  RunStatistics Statistics() const override { return Stats; }
  bool IsTutorialMode() const override { return false; }
  bool IsEndOfDay() const override { return false; }
  bool HasCar() const override { return true; }
  CarState CarCurrentState() const override { return car_; }
  Event<>& CarStateChanged() override { return car_changed_; }
  Vec3 CarPosition() const override;
  std::string CarId() const override { return LabCarId; }
  float BodyHealth() const override;
  int DamagedPartCount() const override { return DamagedParts; }
  void RepairDamagedParts() override { DamagedParts = 0; }
  void ResetConsumable(ConsumablesType type) override;
  void RefreshTimeToStartingCar() override {}
  void RefreshCarConsumables() override {}
  void RepairBody() override {}
  void EndGame_ReadyForGameOver() override { SetRun(static_cast<int>(GameState::GameOver)); }
  void AcceptSecondChance() override;
  void RejectSecondChance() override { EndGame_ReadyForGameOver(); }
  void TryAgainFuel_Result(bool is_accept) override;
  void GoRefillDriver() override {}
  void ExitRefillDriverMode() override {}
  void OnRefillFuel() override;
  void OnExitingGame() override {}
  bool Extras_ExtraFuel_IsBuyeed() const override { return spare_can_; }
  void SetExtras_ExtraFuel_IsBuyeed(bool bought) override { spare_can_ = bought; }
  bool Extras_10Percent_IsBuyeed() const override { return fare_bonus_; }
  void SetExtras_10Percent_IsBuyeed(bool bought) override { fare_bonus_ = bought; }
  bool Extras_ExtraSpeed_IsBuyeed() const override { return extra_speed_; }
  void SetExtras_ExtraSpeed_IsBuyeed(bool bought) override { extra_speed_ = bought; }
  void OnLockSpecialClick(SpecialsDB::Type type) override;
  void RefreshSpecialLocks() override;
  void SetCameraLayout(int index) override;

  KOLVAR_FIELDS(MyUI, MyMirror, MyRadioPlayer, MyWeather, DirtyScreen, CarMarker, DamagedParts, Pad,
                Lane, NearMissText)
  KOLVAR_OPERATIONS(SetRun, SetCar, SetWeather, Board, DropOff, Trip, NearMiss, Siren, Slip, Mud,
                    Wear, Section, Ticket, Light, Advance)

 private:
  class Rider;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  GameState state_ = GameState::GamePlay;
  CarState car_ = CarState::Off;
  Event<> run_changed_;
  Event<> car_changed_;
  bool spare_can_ = false;
  bool fare_bonus_ = false;
  bool extra_speed_ = false;
  int riders_ = 0;
  Ref<CrossRoad> crossing_;  ///< Made at the first crossroad's sign.
  std::vector<Ref<Node>> rider_nodes_;
};

}  // namespace kolvar
