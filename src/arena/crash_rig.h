#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace kolvar {

class Animator;
class CarBody;
class RigidBody;

/// A developer's rig for car crashes, on a car's root: Space drops the car, and its first landing
/// on something tagged "Finish" knocks every loose part off and shakes the camera.
class TeasetTestScript : public Component, public ContactListener {
 public:
  Ref<CarBody> Body;
  Ref<Node> CarTransform;
  Ref<Node> CameraTransform;  ///< Keeps looking at the car.
  Ref<RigidBody> MyRigid;
  Ref<Animator> MyAnimator;  ///< Trigger "Shake".
  bool P = false;            ///< Show `Particle` at any collision.
  Ref<Node> Particle;
  bool isCarash = false;

  KOLVAR_FIELDS(Body, CarTransform, CameraTransform, MyRigid, MyAnimator, P, Optional(Particle))

 private:
  /// How hard the parts are thrown.
  static constexpr float kDropForce = 100;

  void OnStart() override;
  void OnFrame() override;
  void OnCollision(const Collision& collision) override;
};

}  // namespace kolvar
