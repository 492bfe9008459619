#pragma once

#include <memory>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/physics/dynamic_body.h"
#include "engine/physics/physics.h"
#include "engine/physics/volume.h"

namespace kolvar {

class RigidBody;
class Simulation;

/// Keeps a live collider's volume where the collider and its node say it is.
class ColliderLink {
 public:
  explicit ColliderLink(Collider& collider);
  ~ColliderLink();

  Collider& GetCollider() const { return collider_; }
  /// As of the last `Sync`.
  RigidBody* Body() const { return body_; }
  void ForgetBody() { parent_.reset(); }

  /// Cheap when nothing has changed.
  void Sync();

  /// Whether it is one of the solid pieces of a dynamic body.
  bool IsCarried() const { return volume_->Filter().carried; }
  /// With its pose in the world.
  physics::DynamicBody::Piece AsPiece() const { return {id_, shape_, pose_}; }

  std::optional<RayHit> Cast(Vec3 origin, Vec3 direction, float reach) const;

 private:
  using Form = Collider::Form;

  physics::ContactFilter FilterFor(const Form& form) const;
  physics::RigidPose PoseFor(const Form& form) const;
  void ReadTextureCoordinates(int triangle, RayHit& hit) const;

  Collider& collider_;
  Simulation& simulation_;
  const physics::VolumeId id_;
  Ref<RigidBody> body_;
  std::optional<const Node*> parent_;  ///< The node's, when `body_` was looked for.

  // What the volume was last made from.
  Form form_{};
  Vec3 scale_{0};
  uint32_t pose_version_ = 0;
  physics::RigidPose pose_;

  std::shared_ptr<const physics::Shape> shape_;
  std::optional<physics::Volume> volume_;
};

}  // namespace kolvar
