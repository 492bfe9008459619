/*
 * Turns a clip matrix into six inward-facing planes, against which both `Sees` tests reject
 * whatever lies wholly behind one of them. Something near a corner of the view may pass although
 * it is out of sight. The remaining functions build poses and normal matrices for drawing.
 */
#include "engine/render/view.h"

namespace kolvar {

View::View(const Mat4& clip_from_world) : clip_from_world(clip_from_world) {
  static uint64_t last_serial = 0;
  serial = ++last_serial;
  const Mat4 rows = glm::transpose(clip_from_world);
  for (int axis = 0; axis < 3; ++axis) {
    // Clip space keeps -w <= x <= w, so w + x >= 0 and w - x >= 0 are the two planes of an axis.
    planes_[size_t{2} * axis] = rows[3] + rows[axis];
    planes_[size_t{2} * axis + 1] = rows[3] - rows[axis];
  }
  // Unit normals make the dot products true distances, which the radius test relies on.
  for (Vec4& plane : planes_) plane /= glm::length(Vec3(plane));
}

bool View::Sees(const Vec3& centre, const Vec3& half_size, const Mat4& world_from_model) const {
  const Vec4 middle = world_from_model * Vec4(centre, 1);
  const glm::mat3 axes(world_from_model);
  return std::ranges::none_of(planes_, [&](const Vec4& plane) {
    // The right side is how far the placed box reaches along the normal, summed over its three
    // axes.
    return glm::dot(plane, middle) < -glm::dot(glm::abs(Vec3(plane) * axes), half_size);
  });
}

bool View::Sees(const Vec3& centre, float radius) const {
  return std::ranges::none_of(
      planes_, [&](const Vec4& plane) { return glm::dot(plane, Vec4(centre, 1)) < -radius; });
}

Mat4 View::Facing(const Mat4& pose) const {
  return {Vec4(right, 0) * glm::length(pose[0]), Vec4(up, 0) * glm::length(pose[1]),
          Vec4(forward, 0) * glm::length(pose[2]), pose[3]};
}

glm::mat3 NormalMatrix(const Mat4& world_from_model) {
  // Cofactors rather than the inverse, which a node scaled flat does not have.
  const glm::mat3 m(world_from_model);
  // A scale of (2, 1, 0) gives cofactors (0, 0, 2), so the flat side's normal survives.
  const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
  // Mirroring makes the determinant negative and would turn the normals inside out.
  return glm::dot(m[0], cofactors[0]) < 0 ? -cofactors : cofactors;
}

}  // namespace kolvar
