#pragma once

#include "engine/base/math.h"

namespace kolvar {

class Collider;

/// The first touch of two solid colliders.
struct Collision {
  Collider& other;
  Vec3 point;   ///< In the world: the middle of the patch where they meet.
  Vec3 normal;  ///< Points away from the other collider.
};

/// A component that also derives from this hears, while it is enabled, of the contacts of the
/// colliders on its node, and of all those that belong to a `RigidBody` on its node.
/// Both sides of a contact hear of it, during the physics step that found it.
class ContactListener {
 public:
  virtual void OnCollision(const Collision& /*collision*/) {}
  /// At least one of the two colliders is a trigger.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  /// They have moved apart. It does not come when either is switched off or destroyed.
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace kolvar
