/*
 * Carries out the car's special movements: lane changes, oil spins, jumps and crashes. ChangeLine,
 * GoZ, Slide and Fly only record where a movement starts and how long or far it goes; StepLane,
 * StepSpin and StepFlight then advance it until it ends. A spin hands back the state it
 * interrupted, while a flight ends in Moving. Contacts are passed to the run, which may answer by
 * calling Crash.
 */
#include <algorithm>

#include "car/drive/car_movement.h"
#include "car/drive/tuning.h"
#include "car/model/car_body.h"
#include "core/text/math_helper.h"
#include "engine/animation/animator.h"
#include "engine/base/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"

namespace kolvar {
namespace {

/// Oil makes a car spin only from this speed on; the spin is shortest and wildest at 20 more.
constexpr float kSlowestSpin = 4;
constexpr float kSpinSpeedRange = 20;
constexpr float kLongestSpin = 3;
constexpr float kShortestSpin = 1;
constexpr float kFewestTurns = 1;
constexpr float kMostTurns = 4;
/// Speed through the air after a jump pad.
constexpr float kFlightSpeed = 15;
/// Share of the jump after which the car is coming down.
constexpr float kLandingShare = 0.9f;

}  // namespace

// CurrentLine changes at once while the car's position follows over later steps, so it names the
// lane the car is heading for. A lerp_ratio of 2 halves the time the change takes.
void CarMovement::ChangeLine(int line, float z, float lerp_ratio) {
  if (!IsDriving()) return;
  ease_rate_ = lerp_ratio;
  CurrentLine = line;
  // Has to come before the ease moves the car: the ray must run along the lane being left, to find
  // what the car is swerving around.
  ProbeNearMiss();
  BeginEase(z);
}

// Shifts the car sideways without touching CurrentLine, at the rate the last lane change left in
// ease_rate_.
void CarMovement::GoZ(float dz) {
  if (!IsDriving()) return;
  float target = GetNode()->Position().z + dz;
  if (RunPort* run = Run()) {
    const std::span<const float> lanes = run->LanesZ();
    // Lanes are listed from the greatest z to the smallest, so the last one is the lower bound.
    // With lanes from 0.9 to -6, a target of -7 becomes -6.
    if (!lanes.empty()) target = std::clamp(target, lanes.back(), lanes.front());
  }
  BeginEase(target);
}

void CarMovement::BeginEase(float z) {
  const float from = GetNode()->Position().z;
  // The time grows with the distance: 2.3 units at 0.1 seconds a unit take 0.23 seconds. Starting
  // from the present z lets a new change take over halfway without a jump.
  ease_ = LaneEase{from, z, std::abs(from - z) * ChangeLineEachMeterTime};
  if (BodyClass && BodyClass->Base2Animator) {
    BodyClass->Base2Animator->SetBool("Right", z < from);
    BodyClass->Base2Animator->SetBool("Left", !(z < from));
  }
}

void CarMovement::StepLane(float dt) {
  if (!ease_) return;
  ease_->clock += dt * ease_rate_;
  // A change of no length counts as finished, which also avoids dividing by zero.
  const float flow = ease_->seconds > 0 ? ease_->clock / ease_->seconds : 1;
  const float eased = MathHelper::GetEaseFlow(flow, VeskEaseMode::Linear);
  if (eased < 1) {
    GetNode()->SetZ(ease_->from_z + std::clamp(eased, 0.0f, 1.0f) * (ease_->to_z - ease_->from_z));
    return;
  }
  GetNode()->SetZ(ease_->to_z);
  ease_.reset();
  if (BodyClass && BodyClass->Base2Animator) {
    BodyClass->Base2Animator->SetBool("Right", false);
    BodyClass->Base2Animator->SetBool("Left", false);
  }
  // Reported only now, so a near miss counts once the car has completed the swerve.
  if (near_miss_candidate_) SetNearMiss();
}

void CarMovement::StandUpright() {
  GetNode()->SetY(0);
  if (BodyClass) BodyClass->BaseTransform()->SetLocalRotation(kNoRotation);
}

void CarMovement::Slide() {
  if (state_ == CarState::Fly || speed_ < kSlowestSpin) return;
  StandUpright();
  // At speed 9 this is (9 - 4) / 20 = 0.25, which gives a spin of 2.5 seconds and 1.75 turns,
  // rounded to 2.
  const float wildness = std::clamp((speed_ - kSlowestSpin) / kSpinSpeedRange, 0.0f, 1.0f);
  spin_.speed = speed_;
  spin_.seconds = kLongestSpin - (kLongestSpin - kShortestSpin) * wildness;
  // Rounded to whole turns so that the car ends up facing the way it did before.
  const int turns = RoundToInt(kFewestTurns + (kMostTurns - kFewestTurns) * wildness);
  spin_.start_yaw = BodyClass ? BodyClass->BaseTransform()->LocalEuler().y : 0;
  spin_.degrees = 360.0f * static_cast<float>(turns);
  spin_.clock = 0;
  // A second slick during a spin keeps the state from before the first.
  if (state_ != CarState::RotateSlide) spin_.state_before = state_;
  SetCurrentState(CarState::RotateSlide);
  if (RunPort* run = Run()) run->ShowSlipDanger();
}

void CarMovement::StepSpin(float dt) {
  spin_.clock += dt;
  const float flow = spin_.seconds > 0 ? spin_.clock / spin_.seconds : 1;
  const float eased = MathHelper::GetEaseFlow(flow, VeskEaseMode::CubicOut);
  Node* base = BodyClass ? BodyClass->BaseTransform() : nullptr;
  if (eased < 1) {
    if (base) base->SetLocalEuler({0, spin_.start_yaw + eased * spin_.degrees, 0});
    return;
  }
  if (base) base->SetLocalEuler({0, spin_.start_yaw + spin_.degrees, 0});
  // A pedal let go of during the spin is not held any more when it ends.
  CarState back = spin_.state_before;
  if ((back == CarState::Braking && !brake_held_) ||
      (back == CarState::Accelerating && !IsAccelerating))
    back = CarState::Moving;
  SetCurrentState(back);
}

void CarMovement::Fly() {
  StandUpright();
  flight_ = Flight{GetNode()->Position().x, false};
  if (RunPort* run = Run()) {
    run->SetFlyCloud(true);
    run->SetCameraLookAt(GetNode());
    run->SetCameraTarget(RunPort::CameraPoint::Flight);
  }
  SetCurrentState(CarState::Fly);
}

// Progress is measured by distance along x, not by time, and the curve's height is scaled by the
// same length. A jump of 18 units whose curve peaks at 0.16 rises 2.88 units.
void CarMovement::StepFlight() {
  speed_ = kFlightSpeed;
  RunPort* run = Run();
  const float length = run ? run->FlyLength() : 0;
  const float flow =
      length > 0 ? std::clamp((GetNode()->Position().x - flight_.start_x) / length, 0.0f, 1.0f) : 1;
  // Without a run the length is 0 and the flow 1, so inside this branch the run is known to exist.
  if (flow < 1) {
    GetNode()->SetY(run->FlyCurve().Evaluate(flow) * length);
    // The flag lets the landing sound and the camera change happen once, though several steps may
    // fall in the last tenth. On a jump of 18 units that begins after 16.2.
    if (flow > kLandingShare && !flight_.landing) {
      flight_.landing = true;
      run->PlayLandSound();
      run->SetCameraTarget(RunPort::CameraPoint::Driving);
      run->SetCameraLookAt(nullptr);
      run->SetCameraFollowRatio(1);
    }
    return;
  }
  if (run) run->SetFlyCloud(false);
  SetCurrentState(CarState::Moving);
  GetNode()->SetY(0);
}

void CarMovement::Crash(Vec3 point, bool dont_change_line) {
  if (state_ == CarState::Crash) return;
  holds_lane_in_crash_ = dont_change_line;
  // Taken before the state changes, so that it reflects the speed at impact whatever the new state
  // does to it.
  const float force_ratio = MaxSpeed > 0 ? speed_ / MaxSpeed : 0;
  SetCurrentState(CarState::Crash);
  DropParts(point, force_ratio);
}

void CarMovement::DropParts(Vec3 point, float force_ratio) {
  if (!BodyClass) return;
  CarBody& body = *BodyClass;
  // Only the first of every three crashes of a car, over its whole life, knocks parts off.
  constexpr int kCrashesPerDrop = 3;
  // The counter goes 1, 2, 3 and then back to 1, and parts fall only at 1.
  if (body.DropBodyPartCounter >= kCrashesPerDrop) body.DropBodyPartCounter = 0;
  body.DropBodyPartCounter = body.DropBodyPartCounter + 1;
  if (body.DropBodyPartCounter != 1) return;
  CarPart* main = body.GetFreeMainPart(point);
  CarPart* sub = body.GetFreeSubPart(point);
  const Vec3 center = GetNode()->Position();
  if (main) main->Drop(center, force_ratio);
  if (sub) sub->Drop(center, force_ratio);
}

void CarMovement::Bump() {
  if (BodyClass && BodyClass->Base1Animator) BodyClass->Base1Animator->SetTrigger("Bump");
  if (MyConsumables) MyConsumables->UseTire(1);
}

void CarMovement::OnCollision(const Collision& collision) {
  ReportContact(*collision.other.GetNode(), collision.point);
}

// A car that is off, already crashed or standing for someone ignores contacts. In the other
// states, spinning and flying among them, the run decides what the contact means.
void CarMovement::ReportContact(Node& other, Vec3 point) {
  switch (state_) {
    case CarState::Off:
    case CarState::Passenger:
    case CarState::Crash:
    case CarState::DriverOut:
    case CarState::WaitForShipmentPassenger:
      return;
    default:
      break;
  }
  if (RunPort* run = Run()) run->Car_EnterCollision(*this, other, point);
}

void CarMovement::RefreshForTryAgain() {
  if (RunPort* run = Run()) run->SetFlyCloud(false);
  StandUpright();
}

void CarMovement::setCameraRatioToNormal() {
  if (RunPort* run = Run()) run->SetCameraFollowRatio(1);
}

}  // namespace kolvar
