/*
 * Handles the player's car running into the ambulance or the money car, and clears both from the
 * road. Each crash method checks that the car can still be hit, then HitSpecialCar does the shared
 * work: crash, particles, honor loss and a delayed follow-up. Only the ambulance hit is reported
 * to the quests.
 */
#include "car/drive/car_movement.h"
#include "core/boot/necessary_info.h"
#include "core/quests/honor.h"
#include "core/quests/quest_manager.h"
#include "engine/base/math.h"
#include "run/control/game_play.h"
#include "run/objects/eo_ambulance.h"
#include "run/objects/eo_manager.h"
#include "run/objects/eo_money_car.h"

namespace kolvar {

namespace {

/// A car that is off, already wrecked or without its driver cannot be hit again.
bool CanBeHit(const CarMovement& car) {
  const CarState state = car.CurrentState();
  return state != CarState::Off && state != CarState::Crash && state != CarState::DriverOut;
}

}  // namespace

void GamePlay::CrashToAmbulance(EoAmbulance* ambulance) {
  // The state is tested before HitSpecialCar crashes the car, so a car already wrecked does not
  // lose honor again.
  if (!MyCar || !ambulance || !CanBeHit(*MyCar)) return;
  HitSpecialCar(*ambulance);
  if (QuestManager* quests = QuestManager::Instance) {
    quests->CrashIntoAmbulance(RoundToInt(MyCar->DistanceTraveled));
  }
}

void GamePlay::CrashToMoenyCar(EoMoneyCar* money_car) {
  if (!MyCar || !money_car || !CanBeHit(*MyCar)) return;
  HitSpecialCar(*money_car);
}

void GamePlay::HitSpecialCar(EoBase& car) {
  const Vec3 at = car.GetNode()->Position();
  MyCar->Crash(at, false);
  MakeParticle(at);
  if (Honor* honor = Honor::Instance) honor->Decrease(NecessaryInfo::Instance->CrashHonorDecrease);
  lastEoBeforeEndGame = &car;
  // Two positions are passed on: the special car's, read before the crash, and the player's, read
  // now.
  Run(wait_Car_EnterCollision({at, MyCar->GetNode()->Position()}, kReplayDelay));
}

void GamePlay::RemoveSpecialCars() {
  if (EoManager* spawner = MyEoManager) {
    if (EoAmbulance* ambulance = spawner->CurrentAmbulance) ambulance->Deactive();
    if (EoMoneyCar* money_car = spawner->CurrentMoneyCar) money_car->Deactive();
  }
  if (AmbulanceLine) AmbulanceLine->Deactive();
}

}  // namespace kolvar
