/*
 * Runs the car as a state machine: the pedals, the starter, fuel and stalls switch the state, and
 * each frame the state decides the speed. Movement, wear, wheel turn and quest progress then
 * follow from that speed, so the state has to be stepped first. State changes go through one
 * setter, which also updates the body's animation and the run's camera. Consumables link the
 * parts: distance wears oil and tires, braking wears the pads, starting drains the battery, and
 * low battery or fuel can send the car back to `Off`. Calls to the run are skipped for a car that
 * isn't the player's.
 */
#include "car/drive/car_movement.h"

#include <algorithm>

#include "car/drive/tuning.h"
#include "car/model/car_body.h"
#include "core/quests/quest_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"

namespace kolvar {
namespace {

/// Below this the car counts as standing, since braking never reaches 0.
constexpr float kStandingSpeed = 0.1f;
/// The fuel counter adds each frame's speed and burns once at this.
constexpr float kFuelCounterFull = 100;
/// Degrees that the wheels turn for each unit driven.
constexpr float kWheelDegreesPerUnit = 130;
/// The starter sounds easy below this many seconds and hard below the next.
constexpr float kEasyStart = 3;
constexpr float kHardStart = 5;
constexpr float kHandBrakeRatio = 2;
/// Lanes 0 and 3 are the outer ones of a four-lane road.
constexpr int kOuterLaneLeft = 0;
constexpr int kOuterLaneRight = 3;

}  // namespace

// Null for other cars and outside a run, so callers have to test the result.
RunPort* CarMovement::Run() const { return IsPlayer ? RunPort::Attached.Get() : nullptr; }

void CarMovement::SetCurrentState(CarState state) {
  state_ = state;
  OnChangeState.Raise();
  // Reads `state_` afresh, so if a listener of the event has switched the state again, the effects
  // are those of the newer state.
  ApplyStateEffects();
}

void CarMovement::ApplyStateEffects() {
  Animator* body = BodyClass ? BodyClass->Base1Animator.Get() : nullptr;
  Animator* lean = BodyClass ? BodyClass->Base2Animator.Get() : nullptr;
  // Also clears both pedal flags. `Accelerating` and `Braking` don't call this: they add their own
  // flag and leave the engine flags as the state before set them.
  const auto set = [&](bool starting, bool on) {
    if (!body) return;
    body->SetBool("Starting", starting);
    body->SetBool("IsOn", on);
    body->SetBool("SpeedUp", false);
    body->SetBool("SpeedDown", false);
  };
  RunPort* run = Run();
  switch (state_) {
    case CarState::Off:
      if (run) run->SetCameraTarget(RunPort::CameraPoint::SwitchedOff);
      set(false, false);
      if (lean) {
        lean->SetBool("Right", false);
        lean->SetBool("Left", false);
      }
      // The starter's clock is cleared here and not on entering `Starting`, so each new attempt
      // has to come from `Off`.
      starter_clock_ = 0;
      break;
    case CarState::Starting:
      set(true, false);
      break;
    case CarState::Moving:
      if (run) run->SetCameraTarget(RunPort::CameraPoint::Driving);
      set(false, true);
      if (run) run->ClearCarIsFullAlert();
      break;
    case CarState::Passenger:
      set(false, true);
      break;
    case CarState::Accelerating:
      if (body) body->SetBool("SpeedUp", true);
      break;
    case CarState::Braking:
      if (body) body->SetBool("SpeedDown", true);
      break;
    case CarState::Crash:
      if (body) {
        body->SetTrigger("Crash");
        body->SetBool("IsOn", false);
        body->SetBool("Starting", false);
      }
      break;
    case CarState::DriverOut:
      brake_held_ = false;
      break;
    case CarState::WaitForShipmentPassenger:
    case CarState::RotateSlide:
    case CarState::Fly:
      break;
  }
}

float CarMovement::ExtraSpeed() const {
  RunPort* run = Run();
  return run && run->IsExtraSpeedBought() ? MaxSpeed * Tuning().Extras_ExtraSpeed_Ratio : 0;
}

void CarMovement::OnFrame() {
  const float dt = Time::Delta();
  StepState(dt);
  // Tests the state after its step, so a car that ran dry in this very frame no longer wears.
  if (state_ != CarState::Off) WearByDistance();

  distance_since_stall_roll_ += speed_ * dt;
  if (IsDriving() && distance_since_stall_roll_ >= Tuning().TurningOffDistance) {
    RollForStall();
    // Cleared whether or not the engine stalled, so the next roll is a full `TurningOffDistance`
    // away.
    distance_since_stall_roll_ = 0;
  }
  if (BodyClass && BodyClass->Base1Animator) BodyClass->Base1Animator->SetFloat("Speed", speed_);
  StepTripMeters();
  if (BodyClass) BodyClass->RotateWheels(speed_ * kWheelDegreesPerUnit);

  const float distance = dt * speed_;
  DistanceTraveled += distance;
  GetNode()->Move(GetNode()->Forward() * distance);
  if (speed_ > 0 && QuestManager::Instance) {
    QuestManager::Instance->DistanceCovered(
        distance, CurrentLine == kOuterLaneLeft || CurrentLine == kOuterLaneRight,
        state_ == CarState::Accelerating, speed_);
  }
}

void CarMovement::OnLateFrame() {
  // Flight is stepped late, after the frame's forward move has been applied.
  if (state_ == CarState::Fly) StepFlight();
}

void CarMovement::StepState(float dt) {
  switch (state_) {
    case CarState::Off:
      speed_ = 0;
      break;
    case CarState::Starting:
      StepStarter(dt);
      break;
    case CarState::Moving:
      // Driving on ends the stop, so the next one may check for exiting passengers again.
      checked_exits_ = false;
      ApproachSpeed(NormalSpeed, 1, dt);
      StepLane(dt);
      BurnFuel();
      break;
    case CarState::Accelerating:
      ApproachSpeed(MaxSpeed + ExtraSpeed(), SpeedUpRatio, dt);
      StepLane(dt);
      BurnFuel();
      break;
    case CarState::Braking:
      StepBraking(dt);
      break;
    case CarState::Crash:
      speed_ = 0;
      if (!holds_lane_in_crash_) StepLane(dt);
      break;
    case CarState::RotateSlide:
      speed_ = spin_.speed;
      StepSpin(dt);
      StepLane(dt);
      break;
    case CarState::Passenger:
    case CarState::DriverOut:
    case CarState::WaitForShipmentPassenger:
      speed_ = 0;
      break;
    // The speed is left alone, so the car keeps the forward motion it had.
    case CarState::Fly:
      break;
  }
}

void CarMovement::StepStarter(float dt) {
  speed_ = 0;
  starter_clock_ += dt;
  // The pedal has to stay down for the whole time, since letting go returns to `Off`. A start of 2
  // seconds gets the first line, one of 4 the second, and one of exactly 5 the third.
  if (starter_clock_ <= TimeToStart) return;
  if (RunPort* run = Run()) {
    run->SayStartLine(TimeToStart < kEasyStart   ? RunPort::StartLine::start_ok
                      : TimeToStart < kHardStart ? RunPort::StartLine::start_sakht
                                                 : RunPort::StartLine::start_no);
  }
  if (MyConsumables) MyConsumables->UsePile(PileReduceValue);
  SetCurrentState(CarState::Moving);
}

void CarMovement::StepBraking(float dt) {
  ApproachSpeed(0, BrakingRatio * hand_brake_ratio_, dt);
  braking_distance_ += dt * speed_;
  StepLane(dt);
  // Repeats in each frame that the car stands with the brake on, not just once at the stop.
  if (speed_ < kStandingSpeed) {
    if (RunPort* run = Run()) {
      if (run->CanExitingPassenger()) CheckExitingPassengers();
      run->CheckForPassengerEnter();
      run->MyCar_OnAbuseProbabiltity(Offenses::Stop);
    }
  }
  BurnFuel();
}

void CarMovement::ApproachSpeed(float target, float rate, float dt) {
  // Closes a share of the gap, so it slows near the target: from 10 toward 0 at rate 3, a frame of
  // 0.02 s takes off 6 percent and leaves 9.4. The clamp keeps a long frame from overshooting.
  speed_ += (target - speed_) * std::clamp(dt * rate, 0.0f, 1.0f);
}

void CarMovement::BurnFuel() {
  // The counter adds speed without a time step, so a paused game has to be ruled out explicitly or
  // it would go on burning.
  if (Time::Scale() == 0 || !MyConsumables) return;
  // Per frame and not per second, so that the burn follows the frame rate the game keeps.
  fuel_counter_ += speed_;
  if (fuel_counter_ < kFuelCounterFull) return;
  // The excess is dropped: at a steady speed of 30 the counter reaches 120 in the fourth frame,
  // burns once and restarts from 0.
  fuel_counter_ = 0;
  MyConsumables->UseGas(GasReduceIn100Meter);
  if (MyConsumables->Gas > kEmptyTank) return;
  SetCurrentState(CarState::Off);
  RefreshTimeToStartingCar();
  speed_ = 0;
  if (RunPort* run = Run()) run->OutOfGas();
  Gas_CheckForAutoRefill();
}

void CarMovement::WearByDistance() {
  const float x = GetNode()->Position().x;
  // Measured along x, the direction of a run: with a minimum distance of 50 and the last wear at
  // 120, the next comes at 170 or just beyond.
  if (x < last_wear_x_ + MinDistanceForUseConsumable || !MyConsumables) return;
  last_wear_x_ = x;
  MyConsumables->UseOil(OilReduceValue);
  MyConsumables->UseTire(TireReduceValue);
}

void CarMovement::RollForStall() {
  if (IsToturialMode || !IsDriving() || speed_ == 0 || !MyConsumables) return;
  const NecessaryInfo& tuning = Tuning();
  const float full = CarConsumables::kFull;
  const float battery_chance = tuning.TurningOffCurve.Evaluate(MyConsumables->Pile / full);
  const float fuel_chance = tuning.GasTurningOffCurve.Evaluate(MyConsumables->Gas / full);
  // The fuel stall counts only on the last tenth of the tank.
  constexpr float kReserve = 10;
  // The battery is rolled first, and fuel gets its own roll only if the battery held, so one call
  // stalls the engine at most once.
  if (Random::Value() < battery_chance) {
    TurnOff(false);
  } else if (Random::Value() < fuel_chance && MyConsumables->Gas <= kReserve) {
    TurnOff(true);
  }
}

void CarMovement::TurnOff(bool is_out_of_gas) {
  if (RunPort* run = Run()) run->CarGoingToOff(is_out_of_gas);
  StopEngine();
}

void CarMovement::StopEngine() {
  SetCurrentState(CarState::Off);
  RefreshTimeToStartingCar();
  speed_ = 0;
}

void CarMovement::Start_Acc() {
  IsAccelerating = true;
  switch (state_) {
    case CarState::Off:
      SetCurrentState(CarState::Starting);
      break;
    case CarState::Moving:
      SetCurrentState(CarState::Accelerating);
      break;
    case CarState::Passenger:
    case CarState::WaitForShipmentPassenger:
      SetCurrentState(CarState::Moving);
      break;
    case CarState::Crash:
      // Going through `Off` clears the starter's clock, so restarting after a crash takes the full
      // time.
      SetCurrentState(CarState::Off);
      SetCurrentState(CarState::Starting);
      break;
    default:
      break;
  }
}

void CarMovement::End_Acc() {
  IsAccelerating = false;
  if (state_ == CarState::Accelerating) SetCurrentState(CarState::Moving);
  // Letting go of the pedal too early aborts the start, and the time already spent is lost.
  if (state_ == CarState::Starting) SetCurrentState(CarState::Off);
}

void CarMovement::Start_Brake(bool hand_brake) {
  // Pressing again while already braking is ignored too, so the distance counted for pad wear
  // isn't reset midway.
  if (!IsDriving()) return;
  IsHandBraking = hand_brake;
  hand_brake_ratio_ = hand_brake ? kHandBrakeRatio : 1;
  if (hand_brake) {
    skidding_ = true;
    if (RunPort* run = Run()) run->MakeSkidMark();
  }
  braking_distance_ = 0;
  brake_held_ = true;
  SetCurrentState(CarState::Braking);
}

void CarMovement::End_Brake(bool hand_brake) {
  if (state_ == CarState::Braking) {
    // Pads are charged on release, by distance: at 0.02 a unit, 50 units of braking cost 1. This
    // must precede the switch to `Moving`, whose listeners may read the pads.
    if (MyConsumables) MyConsumables->UseBrakePad(BreakePadReduceValue * braking_distance_);
    if (hand_brake) StopSkidding();
    brake_held_ = false;
    SetCurrentState(CarState::Moving);
    return;
  }
  // Something else, such as a crash, ended the braking: the skid mark still has to stop, but the
  // state is left alone and no pad wear is charged.
  if (hand_brake && skidding_) StopSkidding();
  brake_held_ = false;
}

void CarMovement::StopSkidding() {
  if (RunPort* run = Run()) run->StopSkidMark();
  skidding_ = false;
}

}  // namespace kolvar
