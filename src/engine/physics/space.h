#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/geometry.h"

class btCollisionObject;

namespace kolvar::physics {

/// Names a volume for as long as it exists. Ids only grow, so they also give a repeatable order.
using VolumeId = uint64_t;

/// What decides whether two things in the space meet.
struct ContactFilter {
  uint32_t layer = 0;          ///< One bit.
  uint32_t meets = 0;          ///< The bits of the layers it meets.
  const void* body = nullptr;  ///< What has the same body never meets.
  bool trigger = false;
  bool flat = false;     ///< Flat things meet only each other.
  bool carried = false;  ///< A volume of a dynamic body, which does the colliding for it.

  bool operator==(const ContactFilter&) const = default;
};

/// Two volumes that touch, the older one first.
struct Touch {
  std::pair<VolumeId, VolumeId> volumes;
  glm::vec3 point{0};
  glm::vec3 normal{0};  ///< Points from the second volume at the first.
  bool trigger = false;
};

/// What the space knows of each of its objects.
struct Occupant {
  ContactFilter filter;
  std::vector<VolumeId> volumes;  ///< A volume's own id, or those of a dynamic body's pieces.
};

/// Bullet's world. It holds volumes, which are placed from outside, and dynamic bodies, which it
/// moves. Volumes report touching each other but push only dynamic bodies.
class Space {
 public:
  Space();
  ~Space();

  void SetGravity(glm::vec3 gravity);

  /// Advances the dynamic bodies and gives everything that touches, ordered by ids.
  std::vector<Touch> Step(float seconds);

 private:
  friend class DynamicBody;
  friend class Volume;
  struct Bullet;

  void Add(btCollisionObject& object, Occupant& occupant);
  void Remove(btCollisionObject& object);
  void Moved(btCollisionObject& object);
  std::vector<Touch> FindTouches() const;

  std::unique_ptr<Bullet> bullet_;
  int dynamic_bodies_ = 0;
};

}  // namespace kolvar::physics
