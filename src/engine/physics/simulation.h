#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/space.h"
#include "engine/scene/world_local.h"

namespace kolvar {

class ColliderLink;
class RigidBody;

/// The world's physics: steps the space with every live collider and body, and tells listeners
/// what began and ceased to touch. Game code uses `Physics` and the components instead.
class Simulation : public Object {
 public:
  Simulation();

  physics::Space& GetSpace() { return space_; }
  physics::ContactFilter FilterFor(const Node& node, const RigidBody* body) const;
  LayerMask UsualRayLayers() const { return usual_ray_layers_; }

  /// The id is new each time, so a collider that is switched on again touches things anew.
  physics::VolumeId Add(ColliderLink& link);
  void Remove(physics::VolumeId id);
  void Add(RigidBody& body) { bodies_.push_back(&body); }
  void Remove(RigidBody& body) { std::erase(bodies_, &body); }

  std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float reach, LayerMask layers);

 private:
  struct Entry {
    physics::VolumeId id;
    ColliderLink* link;
  };

  void Step();
  void ShowBetweenSteps();
  void Tell(const physics::Touch& touch, bool began);
  ColliderLink* LinkOf(physics::VolumeId id) const;

  physics::Space space_;
  std::array<uint32_t, Layers::kCount> meets_{};  ///< For each layer, those it meets.
  LayerMask usual_ray_layers_;

  std::vector<Entry> colliders_;  ///< By rising id.
  physics::VolumeId last_id_ = 0;
  std::vector<RigidBody*> bodies_;
  std::vector<physics::Touch> touches_;  ///< Of the last step.
};

}  // namespace kolvar
