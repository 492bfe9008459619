/*
 * Ties a collider to the simulation while it is enabled, and works out its extent. Enabling makes
 * a `ColliderLink` and disabling destroys it, whereas the bounds come straight from `LocalForm`
 * and the node and need no link. A box left without a size is fitted to its meshes on creation.
 */
#include "engine/physics/collider.h"

#include <limits>

#include "engine/content/register.h"
#include "engine/physics/collider_link.h"
#include "engine/render/mesh_renderer.h"

namespace kolvar {
namespace {

/// Half the size, along the axes of the space that `pose` leads to, of a box of `half_size`.
Vec3 Reach(const Mat4& pose, Vec3 half_size) {
  // A box with half sizes of 1, turned by 45 degrees about z, reaches 0.71 + 0.71 = 1.41 along x.
  return glm::abs(Vec3(pose[0])) * half_size.x + glm::abs(Vec3(pose[1])) * half_size.y +
         glm::abs(Vec3(pose[2])) * half_size.z;
}

}  // namespace

KOLVAR_COMPONENT(Collider)
KOLVAR_COMPONENT(BoxCollider, Collider)
KOLVAR_COMPONENT(SphereCollider, Collider)
KOLVAR_COMPONENT(MeshCollider, Collider)
KOLVAR_COMPONENT(Trigger2D, Collider)

Collider::Collider() = default;
// Defined here, where `ColliderLink` is a complete type, because `unique_ptr` has to delete it.
Collider::~Collider() = default;

void Collider::OnEnable() { link_ = std::make_unique<ColliderLink>(*this); }

void Collider::OnDisable() { link_.reset(); }

Collider::Bounds Collider::WorldBounds() const {
  const Form form = LocalForm();
  // `Reach` is linear, so passing the full size gives back the full size.
  return {GetNode()->ToWorld(form.center), Reach(GetNode()->WorldMatrix(), form.size)};
}

void BoxCollider::OnCreate() {
  if (size == Vec3(0)) FitToMeshes();
}

void BoxCollider::FitToMeshes() {
  // The limits start inverted: the first mesh replaces both, and without one `low` stays above
  // `high`.
  Vec3 low(std::numeric_limits<float>::max());
  Vec3 high = -low;
  const Node& own = *GetNode();
  for (const MeshRenderer* renderer : GetNode()->GetAllBelow<MeshRenderer>()) {
    if (!renderer->mesh) continue;
    // From local poses, since the node may be scaled to nothing or stand far from the origin.
    Mat4 pose(1);
    // Stops short of this node, whose own pose is left out, so the box ends up in the node's own
    // space.
    for (const Node* node = renderer->GetNode(); node != &own; node = node->Parent()) {
      pose = glm::scale(glm::translate(Mat4(1), node->LocalPosition()) *
                            glm::mat4_cast(node->LocalRotation()),
                        node->LocalScale()) *
             pose;
    }
    const Vec3 middle(pose * Vec4(renderer->mesh->centre(), 1));
    const Vec3 reach = Reach(pose, renderer->mesh->half_size());
    low = glm::min(low, middle - reach);
    high = glm::max(high, middle + reach);
  }
  const bool found = low.x <= high.x;
  if (found) center = (low + high) / 2.f;
  // Meshes that span -1 to 1 and 2 to 4 in x give a centre of 1.5 and a size of 5.
  size = found ? high - low : Vec3(1);
}

Collider::Form MeshCollider::LocalForm() const {
  const MeshRenderer* renderer = mesh ? nullptr : GetNode()->Get<MeshRenderer>();
  const Mesh* used = renderer ? renderer->mesh.Get() : mesh.Get();
  return {convex ? Form::Kind::ConvexMesh : Form::Kind::Mesh, used ? used->centre() : Vec3(0),
          used ? 2.f * used->half_size() : Vec3(0), used};
}

}  // namespace kolvar
