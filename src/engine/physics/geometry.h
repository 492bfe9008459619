#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <span>

namespace kolvar::physics {

/// A place and a direction, without scale.
struct RigidPose {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};

  bool operator==(const RigidPose&) const = default;
};

/// A collider's form at its size in the world.
struct Geometry {
  enum class Kind { Box, Sphere, Triangles, Hull };

  Kind kind = Kind::Box;
  glm::vec3 extent{0};  ///< A box's half sizes, a sphere's radius on all axes, or a mesh's scale.
  std::span<const glm::vec3> vertices;
  std::span<const uint32_t> indices;
};

/// How a surface answers a push.
struct Surface {
  float friction = 0;
  float bounciness = 0;

  bool operator==(const Surface&) const = default;
};

}  // namespace kolvar::physics
