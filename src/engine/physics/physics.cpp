/*
 * Normalizes rays and hands them to the simulation, filling in the usual layers when none are
 * given.
 */
#include "engine/physics/physics.h"

#include "engine/physics/simulation.h"

namespace kolvar {

std::optional<RayHit> Physics::CastRay(Vec3 origin, Vec3 direction, float reach, LayerMask layers) {
  // A zero vector has no direction, and normalizing it would divide by zero.
  if (direction == Vec3(0)) return std::nullopt;
  return Service<Simulation>().CastRay(origin, glm::normalize(direction), reach, layers);
}

std::optional<RayHit> Physics::CastRay(Vec3 origin, Vec3 direction, float reach) {
  return CastRay(origin, direction, reach, Service<Simulation>().UsualRayLayers());
}

}  // namespace kolvar
