#pragma once

#include <memory>
#include <optional>

#include "engine/physics/space.h"

namespace kolvar::physics {

class Shape;

/// One shape standing in the space where it was last put.
class Volume {
 public:
  struct Hit {
    float distance = 0;
    glm::vec3 normal{0};
    int triangle = -1;  ///< Of a triangle mesh.
  };

  Volume(Space& space, VolumeId id, std::shared_ptr<const Shape> shape, const RigidPose& pose,
         const ContactFilter& filter);
  ~Volume();

  const ContactFilter& Filter() const { return occupant_.filter; }

  void SetShape(std::shared_ptr<const Shape> shape);
  void SetPose(const RigidPose& pose);
  void SetFilter(const ContactFilter& filter);
  void SetSurface(Surface surface);

  /// Where a ray of unit `direction` enters the volume; nowhere when it starts inside.
  std::optional<Hit> Cast(glm::vec3 origin, glm::vec3 direction, float reach) const;

 private:
  Space& space_;
  Occupant occupant_;
  std::shared_ptr<const Shape> shape_;
  std::unique_ptr<btCollisionObject> object_;
};

}  // namespace kolvar::physics
