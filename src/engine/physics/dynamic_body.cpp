/*
 * Wraps a Bullet rigid body built from convex pieces. Bullet keeps a body's origin at its centre
 * of mass, so `mass_frame_` holds the offset between that frame and the caller's: poses are
 * multiplied by it on the way in and by its inverse on the way out. Shapes and most settings are
 * fixed at construction, and `Matches` tells whether a body still fits what is wanted.
 */
#include "engine/physics/dynamic_body.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

#include "engine/physics/bullet_math.h"
#include "engine/physics/shape.h"

namespace kolvar::physics {
namespace {

/// Bullet's own thresholds would put a slowly pushed car to sleep.
constexpr float kRestingSpeed = 0.15f;
constexpr float kRestingSpin = 0.15f;

/// Half the least width of a shape.
float InnerRadius(const btCollisionShape& shape) {
  btVector3 low, high;
  shape.getAabb(btTransform::getIdentity(), low, high);
  const btVector3 size = high - low;
  // A shape of 4 by 1 by 2 gives 0.5.
  return size[size.minAxis()] / 2;
}

}  // namespace

DynamicBody::DynamicBody(Space& space, std::vector<Piece> pieces, const Settings& settings,
                         const RigidPose& pose)
    : space_(space), settings_(settings), occupant_{settings.filter}, pieces_(std::move(pieces)) {
  // Kept in the order of the pieces, which is also the order of the compound's children.
  for (const Piece& piece : pieces_) occupant_.volumes.push_back(piece.volume);

  btCollisionShape* shape = nullptr;
  if (pieces_.empty()) {
    // It still flies, as a unit cube that touches nothing.
    stand_in_ = std::make_unique<Shape>(Geometry{.extent = glm::vec3(0.5f)});
    shape = stand_in_->Get();
    // Must happen before the body is added to the space at the end, together with its occupant.
    occupant_.filter.layer = occupant_.filter.meets = 0;
  } else if (pieces_.size() == 1) {
    // A lone piece is used as it is: Bullet sweeps only convex bodies between steps.
    shape = pieces_.front().shape->Get();
    // The centre of mass therefore lies at the piece's own origin, turned as the piece is.
    mass_frame_ = pieces_.front().pose;
  } else {
    // The plain mean of the positions, whatever the sizes: pieces at x = 0 and x = 4 give 2, and
    // become children at -2 and +2.
    for (const Piece& piece : pieces_) mass_frame_.position += piece.pose.position;
    mass_frame_.position /= static_cast<float>(pieces_.size());
    compound_ = std::make_unique<btCompoundShape>(/*enableDynamicAabbTree=*/false);
    for (const Piece& piece : pieces_) {
      compound_->addChildShape(ToBullet(mass_frame_).inverseTimes(ToBullet(piece.pose)),
                               piece.shape->Get());
    }
    shape = compound_.get();
  }

  btRigidBody::btRigidBodyConstructionInfo info(settings.mass, nullptr, shape);
  // Has to precede the making of the body, which takes its inertia from `info`.
  shape->calculateLocalInertia(settings.mass, info.m_localInertia);
  info.m_startWorldTransform = ToBullet(pose) * ToBullet(mass_frame_);
  info.m_friction = settings.surface.friction;
  info.m_restitution = settings.surface.bounciness;
  info.m_linearSleepingThreshold = kRestingSpeed;
  info.m_angularSleepingThreshold = kRestingSpin;
  body_ = std::make_unique<btRigidBody>(info);
  body_->setLinearFactor(ToBullet(settings.movement));
  body_->setAngularFactor(ToBullet(settings.turning));
  // Bullet hands out gravity when a body enters the world, so the flag is set before `Add`.
  // `setFlags` replaces the whole set of flags.
  body_->setFlags(settings.gravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
  if (settings.continuous) {
    // With a least width of 1, a step longer than 0.5 is swept with a sphere of radius 0.25, which
    // fits inside the shape.
    body_->setCcdMotionThreshold(InnerRadius(*shape));
    body_->setCcdSweptSphereRadius(InnerRadius(*shape) / 2);
  }
  space_.Add(*body_, occupant_);
}

// Runs before the members are destroyed, so the space lets go of the body while it and its shapes
// still exist.
DynamicBody::~DynamicBody() { space_.Remove(*body_); }

bool DynamicBody::Matches(const std::vector<Piece>& pieces, const Settings& settings) const {
  // Shapes are compared by pointer and in order, so a rebuilt shape counts as different even if it
  // looks the same.
  return settings == settings_ &&
         std::ranges::equal(pieces, pieces_, {}, &Piece::shape, &Piece::shape);
}

RigidPose DynamicBody::Pose() const {
  return FromBullet(body_->getWorldTransform() * ToBullet(mass_frame_).inverse());
}

void DynamicBody::SetPose(const RigidPose& pose) {
  body_->setCenterOfMassTransform(ToBullet(pose) * ToBullet(mass_frame_));
  space_.Moved(*body_);
}

glm::vec3 DynamicBody::Velocity() const { return FromBullet(body_->getLinearVelocity()); }

glm::vec3 DynamicBody::AngularVelocity() const { return FromBullet(body_->getAngularVelocity()); }

void DynamicBody::SetVelocities(glm::vec3 linear, glm::vec3 angular) {
  // Bullet's factors scale forces and impulses but not velocities set directly, so locked axes are
  // zeroed here: (3, 5, 0) with movement (1, 0, 1) becomes (3, 0, 0).
  body_->setLinearVelocity(ToBullet(linear * settings_.movement));
  body_->setAngularVelocity(ToBullet(angular * settings_.turning));
}

glm::vec3 DynamicBody::SpinFrom(glm::vec3 angular_impulse) const {
  // Only computes, with the inertia as the body is turned now; the body's own spin stays as it is.
  return FromBullet(body_->getInvInertiaTensorWorld() * ToBullet(angular_impulse));
}

// Bullet does not wake a sleeping body for a force; that takes `Wake`.
void DynamicBody::Push(glm::vec3 force) { body_->applyCentralForce(ToBullet(force)); }

void DynamicBody::Wake() { body_->activate(); }

}  // namespace kolvar::physics
