/*
 * Declares the conversions between glm and Bullet types; callers include Bullet's own headers for
 * the full types.
 */
#pragma once

#include "engine/physics/geometry.h"

class btTransform;
class btVector3;

namespace kolvar::physics {

btVector3 ToBullet(glm::vec3 vector);
btTransform ToBullet(const RigidPose& pose);
glm::vec3 FromBullet(const btVector3& vector);
RigidPose FromBullet(const btTransform& transform);

}  // namespace kolvar::physics
