/*
 * Takes the taxi off the road into a mini-game and puts it back where it was. StartMiniGame saves
 * the car's pose, starts the load and plays the intro, whose end shows the game. When the game
 * reports back, ReturnFromMiniGame hides the intro and then undoes the changes one by one.
 */
#include "car/drive/car_movement.h"
#include "run/control/game_play.h"
#include "run/input/camera_system.h"
#include "run/minigames/additive_system.h"
#include "run/minigames/mini_games_intro.h"
#include "run/objects/driver.h"
#include "run/objects/eo_manager.h"
#include "run/objects/eo_police.h"

namespace kolvar {

namespace {

/// The taxi comes back from a mini-game already rolling.
constexpr float kSpeedAfterMiniGame = 7;

// A car that is off, crashed, sliding or flying is in the middle of something that the return,
// which sets it to Moving, would cut short.
bool CanLeaveTheRoad(CarState state) {
  return state != CarState::Off && state != CarState::Crash && state != CarState::RotateSlide &&
         state != CarState::Fly;
}

}  // namespace

void GamePlay::StartMiniGame(const std::string& name) {
  if (!MyCar || !MiniGamesIntro || !MyDriver || !Additive::AdditiveSystem::Instance) return;
  if (!CanLeaveTheRoad(MyCar->CurrentState()) || state_ == GameState::MiniGame) return;
  if (IsPoliceAfterCar()) return;

  // Set before the car is moved, because FollowCarWithSpawner stops following the car in this
  // state.
  SetCurrentState(GameState::MiniGame);
  DestroyThreadsForMiniGame();
  Node& car = *MyCar->GetNode();
  // The pose must be read before the intro gets hold of the car.
  mg_carLastPos = car.Position();
  mg_carLastRot = car.Rotation();
  Additive::AdditiveSystem::Instance->Load(
      name, Guard(this, [this](bool /*is_done*/) { ReturnFromMiniGame(); }));
  MyCar->SetCurrentState(CarState::Off);
  if (_Camera) _Camera->IsFreeze = true;
  MiniGamesIntro->Show(car, *MyDriver->GetNode(), [] {
    if (auto* host = Additive::AdditiveSystem::Instance.Get()) host->Show();
  });
}

void GamePlay::ReturnFromMiniGame() {
  MiniGamesIntro->Hide(Guard(this, [this] {
    Node& car = *MyCar->GetNode();
    // The car leaves its parent first, so that the saved pose is applied to a free node.
    car.SetParent(nullptr);
    car.SetPosition(mg_carLastPos);
    car.SetRotation(mg_carLastRot);
    MyCar->SetCurrentState(CarState::Moving);
    MyCar->SetCurrentSpeed(kSpeedAfterMiniGame);
    if (MyDriver) MyDriver->GetNode()->SetParent(GetNode());
    if (_Camera) _Camera->IsFreeze = false;
    SetCurrentState(GameState::GamePlay);
  }));
}

bool GamePlay::IsPoliceAfterCar() const {
  const EoPolice* police = MyEoManager ? MyEoManager->CurrentPolice.Get() : nullptr;
  // A police car that is still camping does not count as a chase.
  return police && police->CurrentState != EoPolice::PoliceState::Camp;
}

}  // namespace kolvar
