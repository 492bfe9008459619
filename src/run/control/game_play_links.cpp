/*
 * Joins the run to its optional partners: the spawner, the radio, the on-screen UI and the mirror.
 * Most methods simply do nothing when their partner is not set. ShowWhiteScreen differs, because
 * its callers go on with their work in the callback.
 */
#include "car/drive/car_movement.h"
#include "core/tables/game_types.h"
#include "run/control/game_play.h"
#include "run/hud/game_play_ui.h"
#include "run/hud/mirror.h"
#include "run/hud/radio_player.h"
#include "run/hud/second_chance.h"
#include "run/objects/eo_manager.h"
#include "run/objects/eo_obstacle.h"
#include "run/objects/eo_passenger.h"
#include "run/world/x_buffer.h"

namespace kolvar {

namespace {

/// "By a hair", over a car that the taxi has just missed.
constexpr char kNearMissText[] = "ﯽﯾﻮﻣ";

}  // namespace

// Needs a car whenever a spawner is set and no mini-game is running.
void GamePlay::FollowCarWithSpawner() {
  // During a mini-game the car stands on the intro's set, far from the road.
  if (MyEoManager && state_ != GameState::MiniGame)
    MyEoManager->UpdateCarMovement(*MyCar->GetNode());
}

void GamePlay::ReactRadio(GameState state) {
  if (!MyRadioPlayer) return;
  MyRadioPlayer->FollowRun(state);
}

void GamePlay::PlayRadio() {
  if (MyRadioPlayer) MyRadioPlayer->TurnOn();
}

void GamePlay::StopRadio() {
  if (MyRadioPlayer) MyRadioPlayer->TurnOff();
}

void GamePlay::ShowNearMissPopUp(Node& object) {
  if (MyUI) MyUI->ShowNearMiss(kNearMissText, object);
}

// Tells vehicles from other road objects; an object with no EoBase to be found gives false.
bool GamePlay::IsTrafficOrPolice(Node& object) const {
  const auto* road_object = object.GetAbove<EoBase>();
  return road_object &&
         (road_object->MyType == EoType::Cars || road_object->MyType == EoType::Police);
}

bool GamePlay::IsInCrossRoadSection() const {
  // Between sections CurrentSection is null, which counts as not being at a crossroad.
  return CurrentSection && CurrentSection->Type == SectionType::CrossRoad;
}

void GamePlay::ShowWhiteScreen(Callback<> shown) {
  if (MyUI && MyUI->WhiteScreen) {
    MyUI->WhiteScreen->Active(std::move(shown));
  } else if (shown) {
    // Without a white screen the callback runs at once, inside this call, so a second chance still
    // restarts the run.
    shown();
  }
}

void GamePlay::HideWhiteScreen() {
  if (MyUI && MyUI->WhiteScreen) MyUI->WhiteScreen->Deactive(nullptr);
}

void GamePlay::ShowInMirror(EoPassenger& passenger, Vec3 from) {
  if (MyMirror) MyMirror->AddPassenger(passenger, from, nullptr);
}

void GamePlay::TakeOutOfMirror(EoPassenger& passenger, Vec3 to, Callback<> done) {
  if (MyMirror) MyMirror->RemovePassenger(passenger, to, std::move(done));
}

}  // namespace kolvar
