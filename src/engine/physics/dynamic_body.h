#pragma once

#include <memory>
#include <vector>

#include "engine/physics/space.h"

class btCompoundShape;
class btRigidBody;

namespace kolvar::physics {

class Shape;

/// Convex pieces that the solver moves as one.
class DynamicBody {
 public:
  struct Piece {
    VolumeId volume = 0;  ///< Under which its touches are reported.
    std::shared_ptr<const Shape> shape;
    RigidPose pose;  ///< Relative to the body.
  };

  struct Settings {
    float mass = 1;
    bool gravity = true;
    bool continuous = false;
    glm::vec3 movement{1};  ///< 1 for each world axis it may move along, else 0.
    glm::vec3 turning{1};   ///< The same for turning.
    Surface surface;
    ContactFilter filter;

    bool operator==(const Settings&) const = default;
  };

  DynamicBody(Space& space, std::vector<Piece> pieces, const Settings& settings,
              const RigidPose& pose);
  ~DynamicBody();

  /// Whether it was made of these shapes with these settings.
  bool Matches(const std::vector<Piece>& pieces, const Settings& settings) const;

  RigidPose Pose() const;
  void SetPose(const RigidPose& pose);

  glm::vec3 Velocity() const;
  glm::vec3 AngularVelocity() const;
  void SetVelocities(glm::vec3 linear, glm::vec3 angular);

  /// The angular velocity that an angular impulse would add.
  glm::vec3 SpinFrom(glm::vec3 angular_impulse) const;
  /// Acts on the centre of mass during the next step.
  void Push(glm::vec3 force);
  void Wake();

 private:
  Space& space_;
  Settings settings_;
  Occupant occupant_;
  std::vector<Piece> pieces_;
  std::unique_ptr<Shape> stand_in_;  ///< For a body without pieces.
  RigidPose mass_frame_;             ///< Bullet's frame for the body, relative to ours.
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
};

}  // namespace kolvar::physics
