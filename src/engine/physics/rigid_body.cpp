/*
 * Keeps a scene node and a solver body in agreement while the component is dynamic. In each
 * physics step BeforeStep hands the node's changes, settings, velocities and gathered forces to
 * the DynamicBody, and AfterStep reads the result back and places the node. ShowBetweenSteps then
 * blends between the last two results. Since others may move the node too, the local pose last
 * written is remembered, and a difference from it counts as a move from outside.
 */
#include "engine/physics/rigid_body.h"

#include <algorithm>

#include "engine/content/register.h"
#include "engine/physics/collider_link.h"
#include "engine/physics/simulation.h"

namespace kolvar {
namespace {

using physics::DynamicBody;
using physics::RigidPose;

/// Radians a second. The torque of a crash would otherwise spin a light part into a blur.
constexpr float kFastestSpin = 7;
constexpr float kLeastMass = 0.001f;

// The clamp stops a heavy drag from reversing the velocity. With a step of 0.02 s, a drag of 5
// would leave 0.9 of it, and 50 or more would leave none.
Vec3 Dragged(Vec3 velocity, float drag) {
  return velocity * Clamp01(1 - drag * Time::kPhysicsStep);
}

Vec3 LimitedSpin(Vec3 spin) { return MoveTowards(Vec3(0), spin, kFastestSpin); }

RigidPose WorldPose(const Node& node) { return {node.Position(), node.Rotation()}; }
RigidPose LocalPose(const Node& node) { return {node.LocalPosition(), node.LocalRotation()}; }

RigidPose RelativeTo(const RigidPose& frame, const RigidPose& pose) {
  const Quat back = glm::conjugate(frame.rotation);
  return {back * (pose.position - frame.position), back * pose.rotation};
}

}  // namespace

KOLVAR_COMPONENT(RigidBody)

struct RigidBody::Motion {
  // The local pose is read back from the node, not derived from `pose`, so that rounding between
  // world and local space does not look like a move to FollowNode's exact comparison.
  void Show(Node& node, const RigidPose& pose) {
    node.SetPosition(pose.position);
    node.SetRotation(pose.rotation);
    shown = LocalPose(node);
  }

  std::optional<DynamicBody> body;
  RigidPose previous;  ///< In the world, before the last step.
  RigidPose current;
  RigidPose shown;  ///< The node's local pose as it was left, to tell when others change it.
};

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::OnEnable() {
  Service<Simulation>().Add(*this);
  MakeCollidersLookAgain();
}

void RigidBody::OnDisable() {
  Service<Simulation>().Remove(*this);
  MakeCollidersLookAgain();
  ComeToRest();
}

void RigidBody::MakeCollidersLookAgain() {
  for (Collider* collider : GetNode()->GetAllBelow<Collider>()) {
    if (collider->link_) collider->link_->ForgetBody();
  }
}

// Dropping the motion destroys the solver's body, so the next dynamic step builds one at the
// node's pose. Simulation::Step calls this for each kinematic body, which also discards a velocity
// set meanwhile.
void RigidBody::ComeToRest() {
  motion_.reset();
  velocity_ = angular_velocity_ = force_ = torque_ = Vec3(0);
}

void RigidBody::SetVelocity(Vec3 velocity) {
  velocity_ = velocity;
  disturbed_ = true;
}

void RigidBody::SetAngularVelocity(Vec3 angular_velocity) {
  angular_velocity_ = angular_velocity;
  disturbed_ = true;
}

void RigidBody::AddForce(Vec3 force) {
  if (kinematic) return;
  force_ += force;
  disturbed_ = true;
}

void RigidBody::AddTorque(Vec3 torque) {
  if (kinematic) return;
  torque_ += torque;
  disturbed_ = true;
}

// With a force of 100 and a radius of 4, a centre 1 away gets 75. A radius of zero or less gives
// the full force at any distance. An origin right at the centre pushes upwards, as a zero vector
// cannot be normalized.
void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius) {
  const Vec3 away = CenterOfMass() - origin;
  const float share = radius > 0 ? Clamp01(1 - glm::length(away) / radius) : 1;
  AddForce((away == Vec3(0) ? kUp : glm::normalize(away)) * force * share);
}

Vec3 RigidBody::CenterOfMass() const {
  Vec3 sum(0);
  float count = 0;
  for (const Collider* collider : GetNode()->GetAllBelow<Collider>()) {
    if (!collider->IsLive() || collider->trigger) continue;
    // Colliders under a nested body count towards that body instead.
    if (collider->GetNode()->GetAbove<RigidBody>() != this) continue;
    sum += collider->WorldBounds().center;
    ++count;
  }
  return count > 0 ? sum / count : GetNode()->Position();
}

// Local poses are compared, so that a loose part is not dragged along by its parent.
void RigidBody::FollowNode() {
  const Node& node = *GetNode();
  Motion& motion = *motion_;
  const RigidPose local = LocalPose(node);
  if (local == motion.shown) return;
  // The node may be showing a blended pose, so a part that nobody changed keeps its simulated
  // value: turning the node must not also pull the body back to the shown position. Setting
  // `previous` as well keeps the blend from sweeping across the jump.
  if (local.position != motion.shown.position) {
    motion.previous.position = motion.current.position = node.Position();
  }
  if (local.rotation != motion.shown.rotation) {
    motion.previous.rotation = motion.current.rotation = node.Rotation();
  }
  motion.shown = local;
  motion.body->SetPose(motion.current);
}

void RigidBody::BeforeStep(const std::vector<ColliderLink*>& links) {
  const Node& node = *GetNode();
  if (motion_) {
    FollowNode();
  } else {
    motion_ = std::make_unique<Motion>();
    motion_->current = WorldPose(node);
  }

  Simulation& simulation = Service<Simulation>();
  const PhysicsMaterial material =
      links.empty() ? PhysicsMaterial() : links.front()->GetCollider().material;
  const DynamicBody::Settings settings{.mass = std::max(mass, kLeastMass),
                                       .gravity = gravity,
                                       .continuous = continuous,
                                       .movement = 1.f - freeze_position,
                                       .turning = 1.f - freeze_rotation,
                                       .surface = {material.friction, material.bounciness},
                                       .filter = simulation.FilterFor(node, this)};
  std::vector<DynamicBody::Piece> pieces;
  for (const ColliderLink* link : links) {
    DynamicBody::Piece& piece = pieces.emplace_back(link->AsPiece());
    // Measured from the node as it stands, not from `current`: the colliders hang below the node,
    // so a blended pose shifts both alike and cancels out.
    piece.pose = RelativeTo(WorldPose(node), piece.pose);
  }
  std::optional<DynamicBody>& body = motion_->body;
  if (!body || !body->Matches(pieces, settings)) {
    // The velocities are kept in this component and set again below, so a rebuilt body carries on
    // at the same speed.
    body.emplace(simulation.GetSpace(), std::move(pieces), settings, motion_->current);
  }

  if (std::exchange(disturbed_, false)) body->Wake();
  // Torque joins the spin before drag and the limit, so both apply to it; the force is pushed in
  // after the drag. Both sums are emptied here, so they act for one step.
  const Vec3 spin =
      angular_velocity_ + body->SpinFrom(std::exchange(torque_, Vec3(0)) * Time::kPhysicsStep);
  body->SetVelocities(Dragged(velocity_, drag), LimitedSpin(Dragged(spin, angular_drag)));
  body->Push(std::exchange(force_, Vec3(0)));
}

void RigidBody::AfterStep() {
  Motion& motion = *motion_;
  velocity_ = motion.body->Velocity();
  angular_velocity_ = motion.body->AngularVelocity();
  motion.previous = std::exchange(motion.current, motion.body->Pose());
  motion.Show(*GetNode(), motion.current);
}

void RigidBody::ShowBetweenSteps() {
  if (!motion_ || kinematic || interpolation == Interpolation::None) return;
  FollowNode();
  const RigidPose& from = motion_->previous;
  const RigidPose& to = motion_->current;
  // A quarter of the way to the next step, a body that went from x = 2 to 4 shows at 2.5 when
  // interpolated (share 0.25) and at 4.5 when extrapolated (share 1.25).
  const float share = Time::PhysicsFraction() + (interpolation == Interpolation::Extrapolate);
  motion_->Show(*GetNode(), {LerpUnclamped(from.position, to.position, share),
                             glm::slerp(from.rotation, to.rotation, share)});
}

}  // namespace kolvar
