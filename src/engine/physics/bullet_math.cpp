/*
 * Copies vectors and poses between glm and Bullet component by component, with no change of axes
 * or units.
 */
#include "engine/physics/bullet_math.h"

#include <LinearMath/btTransform.h>

namespace kolvar::physics {

btVector3 ToBullet(glm::vec3 vector) { return {vector.x, vector.y, vector.z}; }

btTransform ToBullet(const RigidPose& pose) {
  const glm::quat& turn = pose.rotation;
  // Bullet takes w last, while the glm constructor used below takes it first; mixing them up would
  // still compile.
  return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position));
}

glm::vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

RigidPose FromBullet(const btTransform& transform) {
  const btQuaternion turn = transform.getRotation();
  return {FromBullet(transform.getOrigin()), glm::quat(turn.w(), turn.x(), turn.y(), turn.z())};
}

}  // namespace kolvar::physics
