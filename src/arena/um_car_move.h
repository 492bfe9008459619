#pragma once

#include "engine/base/math.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace kolvar {

class CarBody;
class CarMovement;
class RigidBody;
class UM_LifeBar;

/// Turns a display car into an arena fighter: a body that the solver moves, pushed forward by a
/// force, turned by fixed steps, damaged by how and how hard it is hit.
class UM_CarMove : public Component, public ContactListener {
 public:
  /// The body's speed hovers around this: above it the force pushes back.
  static constexpr float kTopSpeed = 20;
  /// How hard a hit between cars pushes them apart, for each unit of speed.
  static constexpr float kPush = 10;

  Ref<Node> MyTransform;
  Ref<CarMovement> CM;  ///< Switched off here.
  Ref<CarBody> CB;
  Ref<RigidBody> RB;
  bool IsReady = false;
  float Health = 100;            ///< 0 to 100.
  float CurrentSpeed = 1200;     ///< Forward force, for each second.
  float TakedDamage = 1;         ///< Multiplies the damage of hits taken.
  Vec3 RotateVector{0, 300, 0};  ///< Degrees a second about each axis.
  LayerMask ObstaclesLayer;
  Ref<UM_LifeBar> MyLifeBar;
  Quat deltaRotationR{1, 0, 0, 0};
  Quat deltaRotationL{1, 0, 0, 0};
  bool isRight = false;
  bool isLeft = false;

  Event<> OnInit;
  /// After every hit that counts: the other car, or none for a wall.
  Event<UM_CarMove*> OnAccident;

  bool IsAlive() const { return Health > 0; }
  float GetRatioOfSpeed() const { return isRight || isLeft ? 0.5f : 1.f; }

  void Init();
  void RotateLeft();
  void RotateRight();
  void StopRotationLeft();
  void StopRotationRight();
  void AddDamage(float d);
  /// Has no caller in a match: a wreck pushes the others through the arena itself.
  void Explosion(Vec3 pos, float range, float power);

  /// The share of a hit's speed that a car takes as damage, by the angle in degrees between its
  /// forward direction and the point where it was hit.
  static float DamageRatio(float hit_angle);

  KOLVAR_FIELDS(CurrentSpeed, TakedDamage, RotateVector)

 private:
  void OnFrame() override;
  void OnCollision(const Collision& collision) override;
};

}  // namespace kolvar
