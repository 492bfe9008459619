/*
 * Gives the interface's tests a run without a road or a real car. The pages see it through HudRun:
 * what they read comes from plain fields that a test may write, and most of what they ask for ends
 * up in a list of calls. Writing a field is silent, while SetRun and SetCar also raise the event
 * that the pages listen to. HudTest puts the real interface below such a run and finds its parts
 * by the name of their node.
 */
#pragma once

#include <string>
#include <vector>

#include "run/hud/hud_run.h"
#include "support/core_test.h"

namespace kolvar {

/// A run that the test moves by hand, and that notes what the pages ask of it.
class StagedRun : public Component, public HudRun {
 public:
  GameState state = GameState::GamePlay;
  CarState car = CarState::Off;
  RunStatistics stats;
  bool tutorial = false;
  bool end_of_day = false;
  int damaged_parts = 0;
  Vec3 position{0};
  bool spare_can = false, fare_bonus = false, extra_speed = false;
  // Holds the names of the noted methods in the order they were called. Tests compare the whole
  // list, so noting one more method changes what they must expect.
  std::vector<std::string> calls;

  // The state is stored before the event is raised, because the event carries no value and
  // listeners have to read the state back.
  void SetRun(GameState to) {
    state = to;
    run_changed.Raise();
  }
  void SetCar(CarState to) {
    car = to;
    car_changed.Raise();
  }

  GameState RunState() const override { return state; }
  Event<>& RunStateChanged() override { return run_changed; }
  RunStatistics Statistics() const override { return stats; }
  bool IsTutorialMode() const override { return tutorial; }
  bool IsEndOfDay() const override { return end_of_day; }
  bool HasCar() const override { return true; }
  CarState CarCurrentState() const override { return car; }
  Event<>& CarStateChanged() override { return car_changed; }
  Vec3 CarPosition() const override { return position; }
  std::string CarId() const override { return "TestCar"; }
  // One damaged part gives the same half health as several; only the count below tells them apart.
  float BodyHealth() const override { return damaged_parts == 0 ? 1.f : 0.5f; }
  int DamagedPartCount() const override { return damaged_parts; }
  // The damage is cleared as well, so a page that refreshes after the repair finds nothing left to
  // mend.
  void RepairDamagedParts() override { Note("RepairDamagedParts"), damaged_parts = 0; }
  void ResetConsumable(ConsumablesType type) override;
  // Left out of the list on purpose of the comparisons: a call of it does not show there.
  void RefreshTimeToStartingCar() override {}
  void RefreshCarConsumables() override { Note("RefreshCarConsumables"); }
  void RepairBody() override { Note("RepairBody"); }
  void EndGame_ReadyForGameOver() override { Note("EndGame_ReadyForGameOver"); }
  void AcceptSecondChance() override { Note("AcceptSecondChance"); }
  void RejectSecondChance() override { Note("RejectSecondChance"); }
  // The answer becomes part of the noted text, so a test can tell acceptance from refusal.
  void TryAgainFuel_Result(bool is_accept) override {
    Note(is_accept ? "TryAgainFuel_Result(true)" : "TryAgainFuel_Result(false)");
  }
  void GoRefillDriver() override { Note("GoRefillDriver"); }
  void ExitRefillDriverMode() override { Note("ExitRefillDriverMode"); }
  void OnRefillFuel() override { Note("OnRefillFuel"); }
  void OnExitingGame() override { Note("OnExitingGame"); }
  bool Extras_ExtraFuel_IsBuyeed() const override { return spare_can; }
  // Buying an extra sets its flag without a note, so tests look at the flag and not at the calls.
  void SetExtras_ExtraFuel_IsBuyeed(bool bought) override { spare_can = bought; }
  bool Extras_10Percent_IsBuyeed() const override { return fare_bonus; }
  void SetExtras_10Percent_IsBuyeed(bool bought) override { fare_bonus = bought; }
  bool Extras_ExtraSpeed_IsBuyeed() const override { return extra_speed; }
  void SetExtras_ExtraSpeed_IsBuyeed(bool bought) override { extra_speed = bought; }
  void OnLockSpecialClick(SpecialsDB::Type) override { Note("OnLockSpecialClick"); }
  void RefreshSpecialLocks() override { Note("RefreshSpecialLocks"); }
  void SetCameraLayout(int) override { Note("SetCameraLayout"); }

  Event<> run_changed;
  Event<> car_changed;

 private:
  void Note(std::string call) { calls.push_back(std::move(call)); }
};

/// The real services and the run's interface, hanging off a run that the test moves.
class HudTest : public CoreTest {
 protected:
  HudTest();

  /// The node of that name below the interface.
  Node& Page(const char* name) const;
  template <class T>
  T& Get(const char* name) const {
    // The component must be on the named node, since the result is used without a check.
    return *Page(name).Get<T>();
  }
  bool Shown(const char* name) const { return Page(name).IsActiveInWorld(); }

  StagedRun* run_ = nullptr;
  Node* hud_ = nullptr;
};

}  // namespace kolvar
