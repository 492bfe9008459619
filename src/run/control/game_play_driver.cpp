#include "car/drive/car_movement.h"
#include "car/effects/car_trigger.h"
#include "core/ui/alert_message.h"
#include "run/control/game_play.h"
#include "run/input/camera_system.h"
#include "run/objects/driver.h"
#include "run/objects/driver_controller.h"
#include "run/objects/eo_passenger.h"

namespace kolvar {

namespace {

/// The car must be slower than this for the driver to get out.
constexpr float kMaxSpeedToGetOut = 1;
/// Where the driver stands to refuel, from the car.
constexpr Vec3 kRefuelSpot{-1, 0, -0.9f};
/// How far above his feet the camera looks while he refuels.
constexpr float kRefuelLookHeight = 0.5f;

void Toast(AlertMessage::MessageType type) {
  if (AlertMessage* toasts = AlertMessage::Instance) toasts->ShowMessage(type);
}

}  // namespace

void GamePlay::PassengerNeedShipment(EoPassenger* passenger) {
  pickUpPassengerWantShipment = passenger;
  MyCar->SetCurrentState(CarState::WaitForShipmentPassenger);
  Toast(AlertMessage::MessageType::PasssengerWithShipment);
}

void GamePlay::GoToDriverMode() {
  if (!MyCar || !MyDriverController) return;
  const CarState state = MyCar->CurrentState();
  const bool waits = state == CarState::WaitForShipmentPassenger;
  if ((!waits && state != CarState::Braking) || MyCar->CurrentSpeed() >= kMaxSpeedToGetOut) return;
  if (IsInCrossRoadSection()) {
    Toast(AlertMessage::MessageType::NotDriveOutArea);
    return;
  }
  _Camera->SetTarget(CameraSystem::kOnFoot);
  const auto waiting = PassengersAs<EoPassenger>(MyCarTrigger->Passengers);
  const bool for_parcel = waits && !waiting.empty() && waiting.front()->WithShipment;
  MyDriverController->Active(true, for_parcel);
  MyCar->SetCurrentState(CarState::DriverOut);
}

void GamePlay::ExitDriverMode() {
  if (!MyCar || !MyDriverController || !MyDriverController->IsOut()) return;
  _Camera->SetTarget(CameraSystem::kDriving);
  MyDriverController->Deactive([this](bool brought_parcel) {
    // A parcel in hand lets its passenger board, and boarding sets the car going again.
    if (brought_parcel) {
      ++ShipmentCount;
      return;
    }
    MyCar->SetCurrentState(CarState::Moving);
  });
}

void GamePlay::PickUpPassengerShipment() {
  if (EoPassenger* passenger = pickUpPassengerWantShipment) passenger->PickUpShipmentDone();
  pickUpPassengerWantShipment = nullptr;
}

void GamePlay::GoRefillDriver() {
  const Vec3 spot = MyCar->GetNode()->Position() + kRefuelSpot;
  MyDriverController->ActiveForRefillFuel(spot);
  Node& view = *_Camera->CAM_ReserveTargets.at(CameraSystem::kRefuelling);
  view.Face(spot + Vec3(0, kRefuelLookHeight, 0));
  _Camera->SetTarget(CameraSystem::kRefuelling);
}

void GamePlay::ExitRefillDriverMode() {
  _Camera->SetTarget(CameraSystem::kSwitchedOff);
  MyDriverController->DeactiveForRefillFuel();
}

}  // namespace kolvar
