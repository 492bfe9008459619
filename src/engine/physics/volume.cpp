/*
 * Places a shape in the space as an object that the solver does not move, and casts rays against
 * that one object. Changes of shape or filter take the object out and put it back, so that its
 * pairs are found afresh, while a new pose just wakes it. Cast narrows the ray to the object's
 * bounds, rejects an origin inside the shape, and leaves the rest to Bullet in the shape's own
 * space.
 */
#include "engine/physics/volume.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <algorithm>

#include "engine/physics/bullet_math.h"
#include "engine/physics/shape.h"

namespace kolvar::physics {
namespace {

/// A ray that begins on a surface does not hit it, so it is cut this far outside the bounds.
constexpr float kRunUp = 0.1f;

/// The stretch of a ray that lies within a box; `enter` is past `leave` when there is none.
struct Stretch {
  float enter;
  float leave;
};

// Narrows the stretch axis by axis. From x = 0 along +x with a reach of 10, a box from 2 to 5
// leaves 2 to 5; a box from -5 to -2 leaves 0 to -2, which is empty. An axis the ray does not move
// along cannot be divided by, so there the origin itself must lie between the sides.
Stretch Clip(glm::vec3 origin, glm::vec3 direction, float reach, glm::vec3 low, glm::vec3 high) {
  Stretch stretch{0, reach};
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] != 0) {
      const float to_low = (low[axis] - origin[axis]) / direction[axis];
      const float to_high = (high[axis] - origin[axis]) / direction[axis];
      stretch.enter = std::max(stretch.enter, std::min(to_low, to_high));
      stretch.leave = std::min(stretch.leave, std::max(to_low, to_high));
    } else if (origin[axis] < low[axis] || origin[axis] > high[axis]) {
      return {1, 0};
    }
  }
  return stretch;
}

struct NearestHit : btCollisionWorld::RayResultCallback {
  btVector3 normal{0, 0, 0};
  int triangle = -1;

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool) override {
    m_collisionObject = result.m_collisionObject;
    // Bullet skips whatever lies beyond this fraction, so the last result accepted is the nearest.
    m_closestHitFraction = result.m_hitFraction;
    normal = result.m_hitNormalLocal;
    // Shapes without parts pass no shape info, and -1 then stands for no triangle.
    triangle = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return m_closestHitFraction;
  }
};

}  // namespace

Volume::Volume(Space& space, VolumeId id, std::shared_ptr<const Shape> shape, const RigidPose& pose,
               const ContactFilter& filter)
    : space_(space),
      occupant_{filter, {id}},
      shape_(std::move(shape)),
      object_(std::make_unique<btCollisionObject>()) {
  // This flag is what makes IsDynamic false for volumes.
  object_->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
  object_->setCollisionShape(shape_->Get());
  object_->setWorldTransform(ToBullet(pose));
  // Comes last because adding computes the bounds from the shape and pose already set.
  space_.Add(*object_, occupant_);
}

Volume::~Volume() { space_.Remove(*object_); }

void Volume::SetShape(std::shared_ptr<const Shape> shape) {
  // The object holds a bare pointer to the shape, so it leaves the world before the old shape may
  // be freed. Removal also wakes the bodies that rested on it.
  space_.Remove(*object_);
  shape_ = std::move(shape);
  object_->setCollisionShape(shape_->Get());
  space_.Add(*object_, occupant_);
}

void Volume::SetPose(const RigidPose& pose) {
  object_->setWorldTransform(ToBullet(pose));
  space_.Moved(*object_);
}

void Volume::SetFilter(const ContactFilter& filter) {
  // Adding again discards contacts and wakes neighbours, so an unchanged filter must not get that
  // far.
  if (filter == occupant_.filter) return;
  space_.Remove(*object_);
  occupant_.filter = filter;
  space_.Add(*object_, occupant_);
}

void Volume::SetSurface(Surface surface) {
  object_->setFriction(surface.friction);
  object_->setRestitution(surface.bounciness);
}

std::optional<Volume::Hit> Volume::Cast(glm::vec3 origin, glm::vec3 direction, float reach) const {
  // Bullet's precision is relative to the ray's length, so it gets only the stretch that matters.
  const btBroadphaseProxy& bounds = *object_->getBroadphaseHandle();
  const auto [enter, leave] = Clip(origin, direction, reach, FromBullet(bounds.m_aabbMin) - kRunUp,
                                   FromBullet(bounds.m_aabbMax) + kRunUp);
  if (enter >= leave) return std::nullopt;

  const btTransform& pose = object_->getWorldTransform();
  // A ray that starts inside a solid shape passes out of it unseen. Triangle meshes enclose
  // nothing, so they can be hit from any origin.
  if (shape_->Contains(FromBullet(pose.invXform(ToBullet(origin))))) return std::nullopt;

  const auto along = [&](float distance) {
    // Both ends are moved into the shape's space, which is why the test gets an identity transform
    // and the normal is rotated back afterwards.
    return btTransform(btMatrix3x3::getIdentity(),
                       pose.invXform(ToBullet(origin + direction * distance)));
  };
  NearestHit nearest;
  btCollisionWorld::rayTestSingle(along(enter), along(leave), object_.get(), shape_->Get(),
                                  btTransform::getIdentity(), nearest);
  if (!nearest.hasHit()) return std::nullopt;
  // The fraction covers just the clipped stretch: with `enter` 2, `leave` 6 and a fraction of
  // 0.25, the distance is 3. It counts in lengths of `direction`.
  return Hit{.distance = glm::mix(enter, leave, nearest.m_closestHitFraction),
             .normal = FromBullet(pose.getBasis() * nearest.normal),
             .triangle = nearest.triangle};
}

}  // namespace kolvar::physics
