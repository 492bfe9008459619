/*
 * Wraps a Bullet world that holds outside-placed volumes and solver-moved bodies. Add ties each
 * object to its Occupant, whose filter decides which overlapping pairs Bullet keeps and whose ids
 * name the volumes. Step advances the world, or just detects collisions when there is no dynamic
 * body, and then reduces Bullet's contact manifolds to a sorted list with one touch for each pair
 * of volumes. Objects sleep unless something wakes them, so moving or removing one has to go
 * through this class.
 */
#include "engine/physics/space.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/physics/bullet_math.h"

namespace kolvar::physics {
namespace {

/// The solver keeps dynamic bodies about this far apart, and they still count as touching.
constexpr float kSkin = 0.02f;

// Relies on the user pointer that Space::Add sets, so the occupant must stay at its address while
// the object is in the world.
const Occupant& OccupantOf(const btCollisionObject& object) {
  return *static_cast<const Occupant*>(object.getUserPointer());
}

bool IsDynamic(const btCollisionObject& object) { return !object.isStaticOrKinematicObject(); }

bool MayMeet(const btCollisionObject& first, const btCollisionObject& second) {
  const ContactFilter& a = OccupantOf(first).filter;
  const ContactFilter& b = OccupantOf(second).filter;
  // One direction of the layer test is enough because the rows in `meets` are symmetric. The null
  // check lets two things without a body pass on to the tests below.
  if (!(a.meets & b.layer) || a.flat != b.flat || (a.body && a.body == b.body)) return false;
  // Triggers pair with volumes alone. A dynamic body still sets them off through its carried
  // volumes.
  if (a.trigger || b.trigger) return !IsDynamic(first) && !IsDynamic(second);
  // Solid things need a body on at least one side, so two plain walls make no pair. Carried
  // volumes stay out because their dynamic body already collides in their place.
  return (a.body || b.body) && !a.carried && !b.carried;
}

class PairFilter : public btOverlapFilterCallback {
 public:
  // Bullet asks this when two bounds begin to overlap and then keeps the pair. A changed filter
  // therefore takes effect once the object is removed and added again.
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    return MayMeet(*static_cast<btCollisionObject*>(a->m_clientObject),
                   *static_cast<btCollisionObject*>(b->m_clientObject));
  }
};

// In a compound shape the contact's index is the child's number, so `volumes` must follow the
// order of the children. For other shapes it may be a triangle's number, and the object has a
// single volume.
VolumeId VolumeAt(const btCollisionObject& object, int piece) {
  return OccupantOf(object).volumes[object.getCollisionShape()->isCompound() ? piece : 0];
}

/// The middle of the patch over which a manifold's objects touch, if they do.
std::optional<Touch> TouchOf(const btPersistentManifold& manifold) {
  const btCollisionObject& a = *manifold.getBody0();
  const btCollisionObject& b = *manifold.getBody1();
  // A gap of 0.015 counts as touching when a dynamic body is involved, but not between two
  // volumes, which must really meet.
  const float reach = IsDynamic(a) || IsDynamic(b) ? kSkin : 0;
  const btManifoldPoint* deepest = nullptr;
  glm::vec3 sum{0};
  float count = 0;
  for (int index = 0; index < manifold.getNumContacts(); ++index) {
    const btManifoldPoint& point = manifold.getContactPoint(index);
    // A point beyond reach still counts if the solver pushed there, as when a body has already
    // bounced off within the step.
    if (point.getDistance() > reach && point.getAppliedImpulse() <= 0) continue;
    if (!deepest || point.getDistance() < deepest->getDistance()) deepest = &point;
    sum += FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) / 2);
    ++count;
  }
  if (!deepest) return std::nullopt;

  const VolumeId first = VolumeAt(a, deepest->m_index0);
  const VolumeId second = VolumeAt(b, deepest->m_index1);
  const glm::vec3 normal = FromBullet(deepest->m_normalWorldOnB);
  return Touch{.volumes = std::minmax(first, second),
               .point = sum / count,
               .normal = first < second ? normal : -normal,
               .trigger = OccupantOf(a).filter.trigger || OccupantOf(b).filter.trigger};
}

// Turning about the vertical axis may still be free. Volumes are not rigid bodies, so the upcast
// gives null for them.
bool CannotTilt(const btCollisionObject& object) {
  const btRigidBody* body = btRigidBody::upcast(&object);
  return body && body->getAngularFactor().x() == 0 && body->getAngularFactor().z() == 0;
}

/// The solver lets a body that cannot tilt rest all its weight on one corner, whose friction would
/// then slew it round. Here such a body stands on the point beneath its centre instead.
class UprightWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  // Bullet calls this after finding contacts and before resolving them, so the points must be
  // moved before the base class runs.
  void solveConstraints(btContactSolverInfo& info) override {
    for (int index = 0; index < getDispatcher()->getNumManifolds(); ++index) {
      btPersistentManifold& manifold = *getDispatcher()->getManifoldByIndexInternal(index);
      for (const btCollisionObject* object : {manifold.getBody0(), manifold.getBody1()}) {
        if (CannotTilt(*object)) StandBeneath(object->getWorldTransform().getOrigin(), manifold);
      }
    }
    btDiscreteDynamicsWorld::solveConstraints(info);
  }

 private:
  // Moves contacts whose normal is within about 26 degrees of vertical under the centre, at their
  // own heights; contacts with walls stay put. With no sideways lever arm, friction there cannot
  // turn the body about its upright axis. The touches reported later use the moved points.
  static void StandBeneath(const btVector3& center, btPersistentManifold& manifold) {
    constexpr float kLevelNormal = 0.9f;
    for (int index = 0; index < manifold.getNumContacts(); ++index) {
      btManifoldPoint& point = manifold.getContactPoint(index);
      if (std::abs(point.m_normalWorldOnB.y()) < kLevelNormal) continue;
      for (btVector3* place : {&point.m_positionWorldOnA, &point.m_positionWorldOnB}) {
        place->setValue(center.x(), place->y(), center.z());
      }
    }
  }
};

}  // namespace

struct Space::Bullet {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  PairFilter filter;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  // Holds pointers to the members above, so it comes last and is destroyed first.
  UprightWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Space::Space() : bullet_(std::make_unique<Bullet>()) {
  bullet_->world.getPairCache()->setOverlapFilterCallback(&bullet_->filter);
  // Bullet then refreshes the bounds of active objects alone, which is why Moved updates them
  // itself.
  bullet_->world.setForceUpdateAllAabbs(false);
  // The broad phase's tree depends on addresses, so nothing may depend on the order it finds pairs
  // in, nor on when it gets round to dropping them.
  bullet_->world.getDispatchInfo().m_deterministicOverlappingPairs = true;
  // A percentage: all pairs are checked for having parted, not a slice of them each time.
  bullet_->broadphase.m_cupdates = 100;
  // These callbacks are global to Bullet, not to this world. Friction is the geometric mean, so
  // 0.4 and 0.9 give 0.6, and one frictionless side gives 0.
  gCalculateCombinedFrictionCallback = [](const btCollisionObject* a, const btCollisionObject* b) {
    return std::sqrt(a->getFriction() * b->getFriction());
  };
  gCalculateCombinedRestitutionCallback = [](const btCollisionObject* a,
                                             const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
  };
}

Space::~Space() = default;

void Space::SetGravity(glm::vec3 gravity) { bullet_->world.setGravity(ToBullet(gravity)); }

std::vector<Touch> Space::Step(float seconds) {
  btDiscreteDynamicsWorld& world = bullet_->world;
  if (dynamic_bodies_ > 0) {
    // Zero substeps makes Bullet take a single step of exactly `seconds` instead of saving up time
    // for fixed steps of its own.
    world.stepSimulation(seconds, /*maxSubSteps=*/0);
  } else {
    world.performDiscreteCollisionDetection();
  }
  // Bullet keeps the last result for a pair of sleepers, so a volume sleeps until it moves again.
  for (int index = 0; index < world.getNumCollisionObjects(); ++index) {
    btCollisionObject& object = *world.getCollisionObjectArray()[index];
    if (!IsDynamic(object)) object.forceActivationState(ISLAND_SLEEPING);
  }
  return FindTouches();
}

// The order of the manifolds is not dependable, so the touches are sorted by ids. Simulation's
// searches need this order, and need each pair once.
std::vector<Touch> Space::FindTouches() const {
  std::vector<Touch> touches;
  for (int index = 0; index < bullet_->dispatcher.getNumManifolds(); ++index) {
    if (auto touch = TouchOf(*bullet_->dispatcher.getManifoldByIndexInternal(index))) {
      touches.push_back(*touch);
    }
  }
  std::stable_sort(touches.begin(), touches.end(),
                   [](const Touch& a, const Touch& b) { return a.volumes < b.volumes; });
  touches.erase(std::unique(touches.begin(), touches.end(),
                            [](const Touch& a, const Touch& b) { return a.volumes == b.volumes; }),
                touches.end());
  return touches;
}

void Space::Add(btCollisionObject& object, Occupant& occupant) {
  constexpr int kAll = btBroadphaseProxy::AllFilter;
  // Set before the object enters the world, since adding it may already consult the pair filter,
  // which reads the occupant.
  object.setUserPointer(&occupant);
  object.forceActivationState(ACTIVE_TAG);
  if (btRigidBody* body = btRigidBody::upcast(&object)) {
    bullet_->world.addRigidBody(body, kAll, kAll);
    // Remove counts down by IsDynamic, so a rigid body added here needs a mass above zero; Bullet
    // treats one without mass as static.
    ++dynamic_bodies_;
  } else {
    bullet_->world.addCollisionObject(&object, kAll, kAll);
  }
}

void Space::Remove(btCollisionObject& object) {
  // Whatever rested on it must fall.
  for (int index = 0; index < bullet_->dispatcher.getNumManifolds(); ++index) {
    // Must come before the removal, which discards the manifolds that name the neighbours. Without
    // force, `activate` passes over volumes and wakes dynamic bodies.
    const btPersistentManifold& manifold = *bullet_->dispatcher.getManifoldByIndexInternal(index);
    if (manifold.getBody0() == &object) manifold.getBody1()->activate();
    if (manifold.getBody1() == &object) manifold.getBody0()->activate();
  }
  if (IsDynamic(object)) --dynamic_bodies_;
  bullet_->world.removeCollisionObject(&object);
}

void Space::Moved(btCollisionObject& object) {
  // Force is needed because Bullet otherwise ignores the call for kinematic objects. The bounds
  // are refreshed at once, as a ray may be cast before the next step.
  object.activate(/*forceActivation=*/true);
  bullet_->world.updateSingleAabb(&object);
}

}  // namespace kolvar::physics
