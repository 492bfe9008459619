/*
 * Small scene components, each doing its work in a single hook: once at creation, on each frame,
 * or late in the frame.
 */
#include "core/render/scene_helpers.h"

#include "engine/content/register.h"
#include "engine/platform/application.h"
#include "engine/render/material.h"

namespace kolvar {

KOLVAR_COMPONENT(ClippingPlane)
KOLVAR_COMPONENT(ShadowDistance)
KOLVAR_COMPONENT(Rotate)
KOLVAR_COMPONENT(LookAt)
KOLVAR_COMPONENT(deactive)

void ClippingPlane::Refresh() {
  const Vec3 normal = glm::normalize(GetNode()->Up());
  // With up (0, 1, 0) and the node at height 3 this is (0, 1, 0, -3); a point at height 5 gives 5
  // - 3 = 2, positive above.
  const Vec4 plane(normal, -glm::dot(normal, GetNode()->Position()));
  for (const Asset<Material>& material : mat) {
    if (material) material.Shared()->vectors["_Plane"] = plane;
  }
}

void ShadowDistance::OnCreate() { Application::SetShadowDistance(shadowDistance); }

void Rotate::OnFrame() { GetNode()->Turn(Vec3(0, Speed * Time::Delta(), 0)); }

void LookAt::OnFrame() {
  if (Target) MyTransform->Face(Target->Position());
}

}  // namespace kolvar
