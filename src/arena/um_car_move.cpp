/*
 * Moves, turns and damages one car of the arena. Init needs UM_Core::Instance to stand; it readies
 * the body and lists the car in ActiveCars. The Rotate and Stop methods just store a turn, which
 * OnFrame applies once the match has started. A hit goes from OnCollision to AddDamage, and the
 * one that empties Health has UM_Core blow the car up.
 */
#include "arena/um_car_move.h"

#include <cmath>
#include <limits>

#include "arena/um_core.h"
#include "arena/um_player.h"
#include "car/drive/car_movement.h"
#include "car/model/car_body.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_time.h"

namespace kolvar {

KOLVAR_COMPONENT(UM_CarMove)

namespace {

/// A step too short to tell from no turn at all is none.
Quat Normalised(Quat step) {
  const float length = glm::length(step);
  return length < std::numeric_limits<float>::min() ? Quat(1, 0, 0, 0) : step / length;
}

float Speed(const RigidBody* body) { return body ? glm::length(body->Velocity()) : 0; }

}  // namespace

void UM_CarMove::Init() {
  UM_Core& core = *UM_Core::Instance;
  Node& node = *GetNode();
  for (Collider* collider : node.GetAllBelow<Collider>()) {
    if (collider->GetNode() == &node) collider->material = core.CarMaterial;
  }
  ObstaclesLayer = core.ObstaclesLayer;
  CM = node.Get<CarMovement>();
  if (CM) CM->SetEnabled(false);
  // OnCollision tells a car from a wall by this tag.
  node.SetTag("Player");
  CB = node.GetBelow<CarBody>();
  RB = node.GetOrAdd<RigidBody>();
  RB->kinematic = false;
  RB->interpolation = RigidBody::Interpolation::Extrapolate;
  RB->continuous = true;
  RB->freeze_rotation = Vec3(1, 0, 1);
  MyTransform = &node;
  MyLifeBar = core.LifeBar.Instantiate(core.GetNode());
  MyLifeBar->Active(*this);
  auto& cars = core.ActiveCars;
  // A second Init must not list the car twice, or a blast would push it twice.
  if (std::find(cars.begin(), cars.end(), Ref<UM_CarMove>(this)) == cars.end()) {
    cars.emplace_back(this);
  }
  // Set before the event is raised: a listener that comes later, as in UM_AI::Init, reads the flag
  // instead of waiting for an event already past.
  IsReady = true;
  OnInit.Raise();
}

void UM_CarMove::RotateRight() {
  isRight = true;
  // At 300 degrees a second, a frame of 0.02 s gives a step of 6 degrees. The step is applied each
  // frame until the matching Stop call, so a held turn is renewed every frame to follow the
  // frame's length.
  deltaRotationR = FromEuler(RotateVector * Time::Delta());
}

void UM_CarMove::RotateLeft() {
  isLeft = true;
  deltaRotationL = FromEuler(-RotateVector * Time::Delta());
}

void UM_CarMove::StopRotationRight() {
  isRight = false;
  deltaRotationR = Quat(1, 0, 0, 0);
}

void UM_CarMove::StopRotationLeft() {
  isLeft = false;
  deltaRotationL = Quat(1, 0, 0, 0);
}

void UM_CarMove::OnFrame() {
  if (!IsAlive() || !UM_Core::Instance || !UM_Core::Instance->IsGameStarted || !RB) return;
  const Vec3 forward = MyTransform->Forward();
  const float push = CurrentSpeed * GetRatioOfSpeed() * Time::Delta();
  // With CurrentSpeed at 1200, a frame of 0.02 s gives a push of 24, or 12 in a turn. From
  // kTopSpeed up the same push acts backwards.
  RB->AddForce(Speed(RB) >= kTopSpeed ? -forward * push : forward * push);

  deltaRotationR = Normalised(deltaRotationR);
  deltaRotationL = Normalised(deltaRotationL);
  MyTransform->SetRotation(MyTransform->Rotation() * deltaRotationR * deltaRotationL);
}

float UM_CarMove::DamageRatio(float hit_angle) {
  if (hit_angle > 100) return 1;
  if (hit_angle > 50 && hit_angle < 100) return 0.9f;
  return 0;
}

void UM_CarMove::OnCollision(const Collision& collision) {
  Node& other = *collision.other.GetNode();
  if (!ObstaclesLayer.Contains(other.Layer())) return;

  float speed = Speed(RB);
  float push = 0;
  UM_CarMove* other_car = nullptr;
  if (other.Tag() == "Player") {
    other_car = other.GetAbove<UM_CarMove>();
    const RigidBody* other_body = other.GetAbove<RigidBody>();
    const float other_speed = Speed(other_body);
    speed += other_speed;
    if (other_car && other_car->IsAlive()) {
      const Vec3 to_point = collision.point - MyTransform->Position();
      const float cosine = glm::dot(Normalized(MyTransform->Forward()), Normalized(to_point));
      const float angle = glm::degrees(std::acos(std::clamp(cosine, -1.f, 1.f)));
      // A car struck within 50 degrees of its nose takes nothing; one struck at 120 degrees takes
      // the full share. With speeds of 12 and 8 that is 1 * 1 * 20 / 2 = 10 off Health.
      AddDamage(DamageRatio(angle) * TakedDamage * (other_speed + Speed(RB)) / 2);
    }
    push = kPush;
  }
  // The force points from the contact to this car's position, so each car is driven away from the
  // other; a wall leaves `push` at 0.
  if (RB && push > 0) RB->AddForce(push * speed * (MyTransform->Position() - collision.point));
  if (UM_Core::Instance) UM_Core::Instance->OnHit(other_car != nullptr, speed);
  OnAccident.Raise(other_car);
}

void UM_CarMove::AddDamage(float d) {
  // Keeps a wreck from being blown up again by a hit that arrives after its Health is gone.
  if (!IsAlive()) return;
  Health -= d;
  if (Health <= 0) {
    Health = 0;
    // Before the node is destroyed, since the blast is placed by the node's position.
    if (UM_Core::Instance) UM_Core::Instance->DestroyCar(*this);
    GetNode()->Destroy();
  }
}

void UM_CarMove::Explosion(Vec3 pos, float range, float power) {
  if (RB) RB->AddExplosionForce(power, pos, range);
}

}  // namespace kolvar
