/*
 * Each frame, shows the get-out button while the taxi all but stands and the on-foot buttons while
 * its driver is out, both only during play.
 */
#include "run/input/run_controls.h"

#include "car/drive/car_movement.h"
#include "engine/content/register.h"
#include "run/control/game_play.h"

namespace kolvar {

KOLVAR_COMPONENT(RunControls)

namespace {

/// He may get out only of a taxi that is all but standing.
constexpr float kStandingSpeed = 1;

}  // namespace

void RunControls::OnFrame() {
  const GamePlay* run = GamePlay::Instance;
  const CarMovement* car = run ? run->MyCar.Get() : nullptr;
  const bool driving = car && run->CurrentState() == GamePlay::GameState::GamePlay;
  const CarState state = car ? car->CurrentState() : CarState::Off;
  // Without a car the state is Off, so the state test fails before the speed is read through a
  // null pointer.
  const bool standing =
      (state == CarState::WaitForShipmentPassenger || state == CarState::Braking) &&
      car->CurrentSpeed() < kStandingSpeed;
  if (GetOut->IsActive() != (driving && standing)) GetOut->SetActive(driving && standing);
  const bool out = driving && state == CarState::DriverOut;
  if (OnFoot->IsActive() != out) OnFoot->SetActive(out);
}

}  // namespace kolvar
