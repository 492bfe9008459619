/*
 * Declares the bridge between the interface and the run: interface code calls HudRun, and this
 * component passes the calls to the GamePlay on its own node. On creation it registers itself as
 * the attached HudRun, which is how the interface reaches it.
 */
#pragma once

#include "engine/scene/component.h"
#include "run/hud/hud_run.h"

namespace kolvar {

/// Lets the run's interface see the run and its car. It sits beside the run controller.
class RunHudLink : public Component, public HudRun {
 public:
  GameState RunState() const override;
  Event<>& RunStateChanged() override;
  RunStatistics Statistics() const override;
  bool IsTutorialMode() const override;
  bool IsEndOfDay() const override;

  // The methods that reach the car through Car rely on this being true.
  bool HasCar() const override;
  CarState CarCurrentState() const override;
  Event<>& CarStateChanged() override;
  Vec3 CarPosition() const override;
  std::string CarId() const override;
  float BodyHealth() const override;
  int DamagedPartCount() const override;
  void RepairDamagedParts() override;
  void ResetConsumable(ConsumablesType type) override;
  void RefreshTimeToStartingCar() override;
  void RefreshCarConsumables() override;
  void RepairBody() override;

  void EndGame_ReadyForGameOver() override;
  void AcceptSecondChance() override;
  void RejectSecondChance() override;
  void TryAgainFuel_Result(bool is_accept) override;
  void GoRefillDriver() override;
  void ExitRefillDriverMode() override;
  void OnRefillFuel() override;
  void OnExitingGame() override;

  bool Extras_ExtraFuel_IsBuyeed() const override;
  void SetExtras_ExtraFuel_IsBuyeed(bool bought) override;
  bool Extras_10Percent_IsBuyeed() const override;
  void SetExtras_10Percent_IsBuyeed(bool bought) override;
  bool Extras_ExtraSpeed_IsBuyeed() const override;
  void SetExtras_ExtraSpeed_IsBuyeed(bool bought) override;
  void OnLockSpecialClick(SpecialsDB::Type type) override;
  void RefreshSpecialLocks() override;
  void SetCameraLayout(int index) override;

 private:
  // There is one Attached pointer, so a link created later takes the place of this one.
  void OnCreate() override { Attached = this; }

  // Both return references, so a GamePlay must sit on this node, and its MyCar must be set before
  // Car is called.
  GamePlay& Run() const;
  CarMovement& Car() const;
};

}  // namespace kolvar
