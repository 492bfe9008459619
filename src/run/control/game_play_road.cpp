/*
 * Halts or clears other traffic after a crash or for a mini-game, passes mud, wiper and lock
 * clicks on to the interface, and gives the car its shadow and weather. The interface parts are
 * optional, and a missing one turns its handler into a no-op. PutShadowUnder needs MyCar to exist,
 * so SetUpCar calls it after creating the car.
 */
#include "car/drive/car_movement.h"
#include "car/model/car_body.h"
#include "engine/physics/collider.h"
#include "run/control/game_play.h"
#include "run/hud/extras_pages.h"
#include "run/hud/game_play_ui.h"
#include "run/hud/near_miss.h"
#include "run/hud/weather.h"
#include "run/objects/cross_road.h"
#include "run/world/x_buffer.h"

namespace kolvar {

namespace {

/// The blob shadow under the car's body.
constexpr float kShadowHeight = 0.1f;
constexpr Vec3 kShadowOffset{0.4f, 0.1f, 1};

}  // namespace

void GamePlay::AfterCrashDestroyOtherThreads() {
  RemoveSpecialCars();
  if (IsInCrossRoadSection() && CurrentSection->CrossRoadRefrence) {
    // A crash tells the crossing cars to stop, whereas RemoveCrossTraffic, used for a mini-game,
    // deactivates them.
    CurrentSection->CrossRoadRefrence->StopCars();
  }
}

void GamePlay::DestroyThreadsForMiniGame() {
  constexpr float kClearedAhead = 2;
  ClearRoadUpTo(kClearedAhead);
  if (CurrentSection) CurrentSection->Abused = true;
  RemoveCrossTraffic();
  RemoveSpecialCars();
}

void GamePlay::RemoveCrossTraffic() {
  if (IsInCrossRoadSection() && CurrentSection->CrossRoadRefrence) {
    CurrentSection->CrossRoadRefrence->DeactiveCars();
  }
}

void GamePlay::SplashMud() {
  if (DirtyScreen) DirtyScreen->Drop();
}

void GamePlay::OnClickWiper() {
  if (DirtyScreen) DirtyScreen->Clean();
}

void GamePlay::RefreshSpecialLocks() {
  for (const auto& lock : SpecialLocks) {
    if (lock) lock->Refresh();
  }
}

void GamePlay::OnLockSpecialClick(SpecialsDB::Type type) {
  if (SpecialsBuyPage) SpecialsBuyPage->Active(type);
}

void GamePlay::PutShadowUnder(CarBody& body) {
  auto* collider = MyCar->GetNode()->GetBelow<Collider>();
  if (!CarShadow || !collider) return;
  CarShadow->Active(kShadowHeight, *collider);
  Node& shadow = *CarShadow->GetNode();
  // Parent first: the local angles and offset set below are then relative to the body, so the
  // shadow moves with it.
  shadow.SetParent(body.BaseTransform());
  CarShadow->DontUpdate = true;
  shadow.SetLocalEuler(Vec3(0));
  shadow.SetLocalPosition(kShadowOffset);
}

void GamePlay::ApplyWeather(CarBody& body) {
  if (!MyWeather) return;
  // The material has to be in place before Check runs, since Check takes no arguments.
  MyWeather->CarMaterial = body.GetMaterial();
  MyWeather->Check();
}

void GamePlay::ShowSlipDanger() {
  if (MyUI && MyUI->SlipDanger) MyUI->SlipDanger->Active();
}

}  // namespace kolvar
