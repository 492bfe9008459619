/*
 * Mirrors one live collider as a volume in the simulation's space. The constructor registers the
 * link, and `Sync` then finds the body, derives the filter and rebuilds only what has changed. The
 * volume does not exist before the first `Sync`, so `Cast` and `IsCarried` must come after it.
 * `Cast` answers from the state that the last `Sync` left.
 */
#include "engine/physics/collider_link.h"

#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/physics/shape.h"
#include "engine/physics/simulation.h"
#include "engine/render/mesh.h"

namespace kolvar {
namespace {

using physics::Geometry;
using physics::Shape;

/// Flat triggers are boxes of this half depth, all at z = 0.
constexpr float kFlatHalfDepth = 1;

std::shared_ptr<Shape> MeshShape(Geometry::Kind kind, const Mesh* mesh, Vec3 scale) {
  if (!mesh) return std::make_shared<Shape>(Geometry{kind});
  std::vector<Vec3> corners;
  // The volume is placed at the mesh's centre, so the corners are taken relative to it; otherwise
  // the offset would count twice.
  for (const Vertex& vertex : mesh->vertices()) corners.push_back(vertex.position - mesh->centre());
  return std::make_shared<Shape>(Geometry{kind, scale, corners, mesh->indices()});
}

// A template, because `Collider::Form` is protected and a free function could not name it.
template <class Form>
std::shared_ptr<Shape> ShapeOf(const Form& form, Vec3 scale) {
  // Mirrored nodes have negative scales, but half sizes must not be: size 2 at scale -3 gives 3.
  const Vec3 half = glm::abs(form.size * scale) / 2.f;
  switch (form.kind) {
    case Form::Kind::Mesh:
      return MeshShape(Geometry::Kind::Triangles, form.mesh, scale);
    case Form::Kind::ConvexMesh:
      return MeshShape(Geometry::Kind::Hull, form.mesh, scale);
    case Form::Kind::Sphere:
      // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at scale
      // (1, 2, 1) becomes 1.
      return std::make_shared<Shape>(
          Geometry{Geometry::Kind::Sphere, Vec3(std::max({half.x, half.y, half.z}))});
    case Form::Kind::Flat:
      return std::make_shared<Shape>(Geometry{.extent = {half.x, half.y, kFlatHalfDepth}});
    case Form::Kind::Box:
      break;
  }
  return std::make_shared<Shape>(Geometry{.extent = half});
}

}  // namespace

ColliderLink::ColliderLink(Collider& collider)
    : collider_(collider), simulation_(Service<Simulation>()), id_(simulation_.Add(*this)) {}

ColliderLink::~ColliderLink() { simulation_.Remove(id_); }

void ColliderLink::Sync() {
  const Node& node = *collider_.GetNode();
  // An empty `parent_` differs even from a null parent, so the first call and the one after
  // `ForgetBody` always search.
  if (std::exchange(parent_, node.Parent()) != node.Parent()) {
    RigidBody* nearest = node.GetAbove<RigidBody>();
    // A disabled nearest body leaves the collider without one; the search does not go on to a body
    // further up.
    body_ = nearest && nearest->IsEnabled() ? nearest : nullptr;
  }
  Form form = collider_.LocalForm();
  const physics::ContactFilter filter = FilterFor(form);
  // Done before the comparison with `form_`, so that a body turning dynamic or kinematic also
  // rebuilds the shape.
  if (filter.carried && form.kind == Form::Kind::Mesh) form.kind = Form::Kind::ConvexMesh;

  const bool reformed = !volume_ || form != form_;
  if (reformed || node.PoseVersion() != pose_version_) {
    const Vec3 scale = node.WorldScale();
    // Moving or turning alone changes the pose version but not the scale, so the shape is kept and
    // only the pose is passed on.
    const bool resized = reformed || scale != scale_;
    form_ = form;
    scale_ = scale;
    pose_version_ = node.PoseVersion();
    pose_ = PoseFor(form);
    if (resized) shape_ = ShapeOf(form, scale);
    if (!volume_) {
      volume_.emplace(simulation_.GetSpace(), id_, shape_, pose_, filter);
    } else {
      if (resized) volume_->SetShape(shape_);
      volume_->SetPose(pose_);
    }
  }
  // Set on every call, since the trigger flag, material and body settings can change without
  // touching the form or the pose version.
  volume_->SetFilter(filter);
  volume_->SetSurface({collider_.material.friction, collider_.material.bounciness});
}

physics::ContactFilter ColliderLink::FilterFor(const Form& form) const {
  physics::ContactFilter filter = simulation_.FilterFor(*collider_.GetNode(), body_);
  filter.flat = form.kind == Form::Kind::Flat;
  filter.trigger = collider_.trigger || filter.flat;
  // Triggers are never carried, so a trigger mesh on a dynamic body keeps its triangles.
  filter.carried = !filter.trigger && body_ && !body_->kinematic;
  return filter;
}

physics::RigidPose ColliderLink::PoseFor(const Form& form) const {
  const Node& node = *collider_.GetNode();
  const Vec3 position = node.ToWorld(form.center);
  if (form.kind != Form::Kind::Flat) return {position, node.Rotation()};
  // From the matrix, which unlike the rotation knows of mirrored parents.
  const Vec4 right = node.WorldMatrix()[0];
  // Only the direction of the x axis counts, not its length: (0, 2) gives 90 degrees.
  return {Vec3(position.x, position.y, 0), glm::angleAxis(std::atan2(right.y, right.x), kForward)};
}

std::optional<RayHit> ColliderLink::Cast(Vec3 origin, Vec3 direction, float reach) const {
  if (form_.kind == Form::Kind::Flat) return std::nullopt;
  const std::optional<physics::Volume::Hit> found = volume_->Cast(origin, direction, reach);
  if (!found) return std::nullopt;
  // The point is right only for a `direction` of unit length, which `Physics::CastRay` provides.
  RayHit hit{.collider = &collider_,
             .point = origin + direction * found->distance,
             .normal = found->normal,
             .distance = found->distance};
  if (found->triangle >= 0) ReadTextureCoordinates(found->triangle, hit);
  return hit;
}

void ColliderLink::ReadTextureCoordinates(int triangle, RayHit& hit) const {
  // The index wraps round: for index 2, `index + 2` is 4 and means corner 1.
  const auto corner = [&](int index) -> const Vertex& {
    return form_.mesh->vertices()[form_.mesh->indices()[3 * triangle + index % 3]];
  };
  // Each corner weighs as much as the piece of the triangle that lies opposite it.
  const Vec3 point = collider_.GetNode()->ToLocal(hit.point);
  float total = 0;
  for (int index = 0; index < 3; ++index) {
    // This is twice the area of the piece, and dividing by `total` cancels the factor. At corner 0
    // the other two weights are zero, leaving that corner's coordinates.
    const float weight = glm::length(
        glm::cross(corner(index + 1).position - point, corner(index + 2).position - point));
    hit.uv += corner(index).uv * weight;
    hit.uv2 += corner(index).uv2 * weight;
    total += weight;
  }
  hit.uv /= total;
  hit.uv2 /= total;
}

}  // namespace kolvar
