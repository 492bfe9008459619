/*
 * Setters here store a node's pose relative to its parent and mark it stale; the world matrix and
 * rotation are rebuilt later, by a reader such as Rotation that finds them stale. World-space
 * setters convert through the parent and end in the local ones, which do nothing when the value is
 * unchanged. Euler angles are a second cache with a stale flag of its own.
 */
#include "engine/scene/node.h"

namespace kolvar {

void Node::SetLocalPosition(Vec3 position) {
  if (position == position_) return;
  position_ = position;
  MarkPoseStale();
}

void Node::SetLocalRotation(Quat rotation) {
  if (rotation == rotation_) return;
  rotation_ = glm::normalize(rotation);
  euler_stale_ = true;
  MarkPoseStale();
}

Vec3 Node::LocalEuler() const {
  if (std::exchange(euler_stale_, false)) euler_ = ToEuler(rotation_);
  return euler_;
}

void Node::SetLocalEuler(Vec3 degrees) {
  const Vec3 wrapped(Wrap(degrees.x, 360), Wrap(degrees.y, 360), Wrap(degrees.z, 360));
  if (!euler_stale_ && wrapped == euler_) return;
  SetLocalRotation(FromEuler(degrees));
  // Stored after SetLocalRotation, which marks the angles stale. LocalEuler can then return them
  // as given, wrapped, and not another triple for the same rotation.
  euler_ = wrapped;
  euler_stale_ = false;
}

void Node::SetLocalScale(Vec3 scale) {
  if (scale == scale_) return;
  scale_ = scale;
  MarkPoseStale();
}

void Node::SetAnchorPoint(Vec2 point) {
  if (point == anchor_point_) return;
  anchor_point_ = point;
  MarkPoseStale();
}

void Node::SetPosition(Vec3 position) {
  // RefreshPose adds the anchor point to the local position, so it comes off here: with no parent
  // and an anchor of (2, 0), x = 10 is stored as 8.
  SetLocalPosition((parent_ ? parent_->ToLocal(position) : position) - Vec3(anchor_point_, 0));
}

void Node::SetX(float x) { SetPosition({x, Position().y, Position().z}); }
void Node::SetY(float y) { SetPosition({Position().x, y, Position().z}); }
void Node::SetZ(float z) { SetPosition({Position().x, Position().y, z}); }

Quat Node::Rotation() const {
  if (pose_stale_) RefreshPose();
  return world_rotation_;
}

void Node::SetRotation(Quat rotation) {
  // Takes out the parent's turn, which RefreshPose multiplies back in. For unit quaternions the
  // conjugate is the inverse.
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

Vec3 Node::Euler() const {
  const bool parent_turned = parent_ && parent_->Rotation() != kNoRotation;
  return parent_turned ? ToEuler(Rotation()) : LocalEuler();
}

void Node::SetEuler(Vec3 degrees) {
  if (parent_ && parent_->Rotation() != kNoRotation) {
    SetRotation(FromEuler(degrees));
  } else {
    SetLocalEuler(degrees);
  }
}

Vec3 Node::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void Node::Face(Vec3 target, Vec3 up) {
  if (target != Position()) SetRotation(FacingAlong(target - Position(), up));
}

// Level by level and not by the inverse matrix, so that a page that has been scaled to nothing
// gives a finite answer.
Vec3 Node::ToLocal(Vec3 world_point) const {
  const Vec3 in_parent = parent_ ? parent_->ToLocal(world_point) : world_point;
  // Takes the steps of RefreshPose backwards: with no parent, turn or anchor, position 10 and
  // scale 2 map 14 to 4 and then to 2.
  Vec3 local = glm::conjugate(rotation_) * (in_parent - position_ - Vec3(anchor_point_, 0));
  for (int axis = 0; axis < 3; ++axis) {
    local[axis] = scale_[axis] == 0 ? 0 : local[axis] / scale_[axis];
  }
  return local;
}

// A stale node's descendants are always stale, so the walk can stop at one.
void Node::MarkPoseStale() {
  if (pose_stale_) return;
  pose_stale_ = true;
  for (Node* child : children_) child->MarkPoseStale();
}

void Node::RefreshPose() const {
  const glm::mat3 axes = glm::mat3_cast(rotation_);
  const Mat4 local(Vec4(axes[0] * scale_.x, 0), Vec4(axes[1] * scale_.y, 0),
                   Vec4(axes[2] * scale_.z, 0), Vec4(position_ + Vec3(anchor_point_, 0), 1));
  // The parent's matrix is asked for first, because the next line reads the parent's
  // world_rotation_ without checking that it is fresh.
  world_matrix_ = parent_ ? parent_->WorldMatrix() * local : local;
  world_rotation_ = parent_ ? parent_->world_rotation_ * rotation_ : rotation_;
  pose_stale_ = false;
  ++pose_version_;
}

}  // namespace kolvar
