#include "arena/um_ai.h"

#include <cmath>

#include "arena/um_car_move.h"
#include "arena/um_core.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/physics/physics.h"

namespace kolvar {

KOLVAR_COMPONENT(UM_AI)

void UM_AI::Init(UM_CarMove& c) {
  Car = &c;
  if (UM_Core::Instance) EnvLayer = UM_Core::Instance->EnvLayer;
  // Both listeners die with this component.
  c.OnInit.Add(this, [this] { Car_OnInit(); });
  c.OnAccident.Add(this, [this](UM_CarMove* other) { Car_OnAccident(other); });
  if (c.IsReady) Car_OnInit();
}

void UM_AI::Car_OnInit() {
  Delay("FindNewTarget", 0.1f, [this] { FindNewTarget(); });
}

void UM_AI::Car_OnAccident(UM_CarMove* c) {
  if (c && c == TargetCar.Get()) shotTarget = true;
  if (c) FindNewTarget();
}

void UM_AI::FindNewTarget() {
  const auto& cars = UM_Core::Instance->ActiveCars;
  if (cars.size() < 2) {
    CurrentState = State::FindTarget;
    return;
  }
  for (int draw = 0; draw < kTargetDraws; ++draw) {
    UM_CarMove* candidate = Random::Pick(cars);
    if (!candidate || candidate == Car.Get()) continue;
    if (shotTarget && candidate == TargetCar.Get()) continue;
    TargetCar = candidate;
    shotTarget = false;
    CurrentState = State::GoToTarget;
    return;
  }
}

float UM_AI::SignedAngle(Vec3 forward, Vec3 to_target) {
  const Vec2 f = glm::normalize(Vec2(forward.x, forward.z));
  const Vec2 t = glm::normalize(Vec2(to_target.x, to_target.z));
  // Seen from above, x is right and z ahead; the turn from the target's direction to the car's
  // own is clockwise, and the target on the left, when their cross product is negative.
  const float cross = t.x * f.y - t.y * f.x;
  const float angle = glm::degrees(std::acos(std::clamp(glm::dot(f, t), -1.f, 1.f)));
  return cross < 0 ? angle : -angle;
}

void UM_AI::TurnLeft() {
  Car->RotateLeft();
  Car->StopRotationRight();
}

void UM_AI::TurnRight() {
  Car->RotateRight();
  Car->StopRotationLeft();
}

void UM_AI::GoStraight() {
  Car->StopRotationLeft();
  Car->StopRotationRight();
}

void UM_AI::OnFrame() {
  if (CurrentState != State::GoToTarget || !Car) return;
  if (!TargetCar) {
    FindNewTarget();
    return;
  }
  const Node& me = *Car->GetNode();
  // The rays go out at the height of the bumpers, clear of the floor.
  const Vec3 origin = me.Position() + Vec3(0, kRayHeight, 0);
  if (Physics::CastRay(origin, me.Right(), kRayReach, EnvLayer)) return TurnLeft();
  if (Physics::CastRay(origin, me.Forward(), kRayReach, EnvLayer)) return TurnLeft();
  if (Physics::CastRay(origin, -me.Right(), kRayReach, EnvLayer)) return TurnRight();

  const Vec3 to_target = TargetCar->GetNode()->Position() - origin;
  if (glm::length(to_target) < kCircleDistance) {
    if (Physics::CastRay(origin, me.Right(), kRayReach, LayerMask{})) return TurnLeft();
    return TurnRight();
  }
  const float s = SignedAngle(me.Forward(), to_target);
  if (s > kStraightAngle) return TurnLeft();
  if (s < -kStraightAngle) return TurnRight();
  GoStraight();
}

}  // namespace kolvar
