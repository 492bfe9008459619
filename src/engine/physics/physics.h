#pragma once

#include <limits>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace kolvar {

struct RayHit {
  Ref<Collider> collider;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
  Vec2 uv{0};  ///< Both texture coordinates come only from a `MeshCollider` that is not convex.
  Vec2 uv2{0};
};

class Physics {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::max();

  /// The nearest collider along a ray, as things stand now. It hits triggers too, and passes
  /// through a collider that it starts inside. `direction` may have any length.
  static std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float reach, LayerMask layers);
  /// Against every layer but those under `rays_skip` in physics.yaml.
  static std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float reach = kUnlimited);
};

}  // namespace kolvar
