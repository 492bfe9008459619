#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace kolvar {

class ColliderLink;

/// Joins the colliders on its node and below it into one thing that reports collisions. While it is
/// not kinematic the solver moves it; placing or turning its node then places or turns the body.
/// The fields may be changed at any time. See docs/physics.md.
class RigidBody : public Component {
 public:
  /// How the node is shown between two physics steps.
  enum class Interpolation { None, Interpolate, Extrapolate };

  bool kinematic = true;  ///< Moved only through its node. Forces do nothing to it.
  float mass = 1;
  float drag = 0;  ///< The share of its speed that it loses in a second, roughly.
  float angular_drag = 0.05f;
  bool gravity = true;
  bool continuous = false;  ///< Keeps a fast body of one collider from passing through thin ones.
  Interpolation interpolation = Interpolation::None;
  Vec3 freeze_position{0};  ///< 1 for each world axis that it may not move along.
  Vec3 freeze_rotation{0};  ///< 1 for each world axis that it may not turn about.

  RigidBody();
  ~RigidBody() override;

  /// Both are zero for a kinematic body. Turning is in radians a second.
  Vec3 Velocity() const { return kinematic ? Vec3(0) : velocity_; }
  Vec3 AngularVelocity() const { return kinematic ? Vec3(0) : angular_velocity_; }
  void SetVelocity(Vec3 velocity);
  void SetAngularVelocity(Vec3 angular_velocity);

  // Forces are along the world's axes. They add up, and act during the next physics step.

  void AddForce(Vec3 force);
  void AddTorque(Vec3 torque);
  /// Pushes it away from `origin`, with all of `force` there and none at `radius`.
  void AddExplosionForce(float force, Vec3 origin, float radius);

  KOLVAR_FIELDS(kinematic, mass, drag, angular_drag, gravity, continuous, interpolation,
                freeze_position, freeze_rotation)

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Simulation;
  struct Motion;

  Vec3 CenterOfMass() const;
  void MakeCollidersLookAgain();
  void ComeToRest();
  void BeforeStep(const std::vector<ColliderLink*>& links);
  void AfterStep();
  void ShowBetweenSteps();
  void FollowNode();

  Vec3 velocity_{0};
  Vec3 angular_velocity_{0};
  Vec3 force_{0};
  Vec3 torque_{0};
  bool disturbed_ = false;          ///< Must not sleep through the next step.
  std::unique_ptr<Motion> motion_;  ///< While it is dynamic.
};

}  // namespace kolvar
