/*
 * Answers the interface's questions about the run and carries its commands back, so that interface
 * code can work through HudRun instead of GamePlay. Run looks up the GamePlay component on this
 * node at each call, and Car goes one step further to its MyCar. No reference is kept here, so a
 * replaced car is picked up at the next call.
 */
#include "run/control/run_hud_link.h"

#include "car/drive/car_movement.h"
#include "car/model/car_body.h"
#include "car/model/car_part.h"
#include "core/quests/quest_manager.h"
#include "engine/content/register.h"

namespace kolvar {

KOLVAR_COMPONENT(RunHudLink)

GamePlay& RunHudLink::Run() const { return *GetNode()->Get<GamePlay>(); }
// MyCar must exist here, so ask HasCar before using a method that goes through Car.
CarMovement& RunHudLink::Car() const { return *Run().MyCar; }

HudRun::GameState RunHudLink::RunState() const { return Run().CurrentState(); }
Event<>& RunHudLink::RunStateChanged() { return Run().OnChangeGameState; }

RunStatistics RunHudLink::Statistics() const {
  const GamePlay& run = Run();
  // Filled by position, so the values must keep the order of the RunStatistics fields; two swapped
  // counts of one type would still compile.
  return {run.GameTime,       run.PassengerCoin,  run.EnvCoinCount,  run.NearMissCount,
          run.EmptyRoadCount, run.PassengerCount, run.ShipmentCount, run.LikesCount};
}

bool RunHudLink::IsTutorialMode() const { return Run().IsTutorialMode; }
bool RunHudLink::IsEndOfDay() const { return Run().IsEndOfDay; }

bool RunHudLink::HasCar() const { return Run().MyCar; }
CarState RunHudLink::CarCurrentState() const { return Car().CurrentState(); }
// The event belongs to the present car, so a subscription does not carry over to another one.
Event<>& RunHudLink::CarStateChanged() { return Car().OnChangeState; }
Vec3 RunHudLink::CarPosition() const { return Car().GetNode()->Position(); }
std::string RunHudLink::CarId() const { return Car().UniqueCarName(); }
float RunHudLink::BodyHealth() const { return Car().BodyClass->GetBodyHealth(); }

int RunHudLink::DamagedPartCount() const {
  // The info page multiplies this count by the price per part, so 3 damaged parts cost three times
  // that price before the surcharge.
  return static_cast<int>(Car().BodyClass->AllDamagedParts().size());
}

void RunHudLink::RepairDamagedParts() {
  for (CarPart* part : Car().BodyClass->AllDamagedParts()) part->Repair();
}

void RunHudLink::ResetConsumable(ConsumablesType type) {
  Car().MyConsumables->Reset(type);
  // The quests hear of the fix after the level is reset; without a quest manager the reset still
  // happens.
  if (QuestManager* quests = QuestManager::Instance) quests->Fixed(type);
}

void RunHudLink::RefreshTimeToStartingCar() { Car().RefreshTimeToStartingCar(); }
void RunHudLink::RefreshCarConsumables() { Run().RefreshCarConsumables(); }
// This goes to the run, while RepairDamagedParts works on the car's parts directly; the info page
// calls both for a body repair.
void RunHudLink::RepairBody() { Run().RepairBody(); }

void RunHudLink::EndGame_ReadyForGameOver() { Run().EndGame_ReadyForGameOver(); }
void RunHudLink::AcceptSecondChance() { Run().AcceptSecondChance(); }
void RunHudLink::RejectSecondChance() { Run().RejectSecondChance(); }
void RunHudLink::TryAgainFuel_Result(bool is_accept) { Run().TryAgainFuel_Result(is_accept); }
void RunHudLink::GoRefillDriver() { Run().GoRefillDriver(); }
void RunHudLink::ExitRefillDriverMode() { Run().ExitRefillDriverMode(); }
void RunHudLink::OnRefillFuel() { Run().OnRefillFuel(); }
void RunHudLink::OnExitingGame() { Run().OnExitingGame(); }

bool RunHudLink::Extras_ExtraFuel_IsBuyeed() const { return Run().Extras_ExtraFuel_IsBuyeed(); }
void RunHudLink::SetExtras_ExtraFuel_IsBuyeed(bool bought) {
  Run().SetExtras_ExtraFuel_IsBuyeed(bought);
}
bool RunHudLink::Extras_10Percent_IsBuyeed() const { return Run().Extras_10Percent_IsBuyeed(); }
void RunHudLink::SetExtras_10Percent_IsBuyeed(bool bought) {
  Run().SetExtras_10Percent_IsBuyeed(bought);
}
bool RunHudLink::Extras_ExtraSpeed_IsBuyeed() const { return Run().Extras_ExtraSpeed_IsBuyeed(); }
void RunHudLink::SetExtras_ExtraSpeed_IsBuyeed(bool bought) {
  Run().SetExtras_ExtraSpeed_IsBuyeed(bought);
}
void RunHudLink::OnLockSpecialClick(SpecialsDB::Type type) { Run().OnLockSpecialClick(type); }
void RunHudLink::RefreshSpecialLocks() { Run().RefreshSpecialLocks(); }
void RunHudLink::SetCameraLayout(int index) { Run().SetCameraLayout(index); }

}  // namespace kolvar
