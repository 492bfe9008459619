/*
 * Converts between world, viewport and screen space, and builds the view that rendering uses.
 * `HalfExtent` is the shared base: the projection and the point conversions both size the picture
 * with it, so a change there moves drawing and picking together. Enabled cameras sit in a list
 * that `OnEnable` and `OnDisable` maintain.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/content/register.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/world_local.h"

namespace kolvar {
namespace {

constexpr float kDesignAspect = static_cast<float>(Screen::kDesignSize.x) / Screen::kDesignSize.y;
constexpr float kTiny = 1e-6f;

// `All` hands out this very list, so enabling or disabling a camera while looping over it breaks
// the loop.
WorldLocal<std::vector<Ref<Camera>>> enabled;

}  // namespace

KOLVAR_COMPONENT(Camera)

const std::vector<Ref<Camera>>& Camera::All() { return *enabled; }

Camera* Camera::Main() {
  Camera* best = nullptr;
  for (Camera* camera : All()) {
    if (camera->main || (!best && !camera->target)) best = camera;
  }
  return best;
}

void Camera::OnEnable() { enabled->emplace_back(this); }
void Camera::OnDisable() { std::erase(*enabled, this); }

void Camera::Render() { Renderer::Get().Draw(*this); }

PixelRect Camera::PixelViewport() const {
  const Vec2 whole = target ? target->size() : Screen::Size();
  const Vec2 low(viewport), high = low + Vec2(viewport.z, viewport.w);
  // Each edge is clamped by itself: left 0.5 with width 1 on a 1280 pixel target covers 640 to
  // 1280.
  return PixelRect::Nearest(glm::clamp(low, 0.f, 1.f) * whole, glm::clamp(high, 0.f, 1.f) * whole);
}

float Camera::Aspect() const {
  const PixelRect area = PixelViewport();
  return area.empty() ? 1 : static_cast<float>(area.width) / area.height;
}

Vec2 Camera::HalfExtent(float distance) const {
  if (orthographic) return Vec2(Aspect(), 1) * std::max(orthographic_size, kTiny);
  // The limits keep the tangent finite and above zero.
  float height = distance * std::tan(glm::radians(Clamp(field_of_view, 0.01f, 179)) / 2);
  const float narrowing = kDesignAspect / Screen::Aspect();
  if (!target && (fit == Fit::Width || (fit == Fit::Everything && narrowing > 1))) {
    // On a 4:3 screen `narrowing` is 1.33, so the height grows by a third and the width stays that
    // of 16:9.
    height *= narrowing;
  }
  return Vec2(Aspect(), 1) * height;
}

View Camera::GetView() const {
  const Node& node = *GetNode();
  // The frustum is given by its extent at the near plane, hence this distance.
  const Vec2 half = HalfExtent(near_clip);
  const Mat4 projection =
      orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near_clip, far_clip)
                   : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near_clip, far_clip);
  View view(projection *
            glm::translate(glm::mat4_cast(glm::inverse(node.Rotation())), -node.Position()));
  view.position = node.Position();
  view.right = node.Right();
  view.up = node.Up();
  view.forward = node.Forward();
  view.near_clip = near_clip;
  view.far_clip = far_clip;
  view.sort_by_depth = sort_by_depth || orthographic;
  view.time = static_cast<float>(Time::Now());
  view.atmosphere = lighting ? Atmosphere(*lighting) : Lighting::Current();
  return view;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 local = glm::inverse(GetNode()->Rotation()) * (point - GetNode()->Position());
  // A point level with the camera would divide by zero. With a 60 degree view at 10 units, half
  // the height is 5.77, so a local y of 5.77 lands at 1, the top edge.
  const Vec2 half = HalfExtent(local.z == 0 ? kTiny : local.z);
  return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const PixelRect area = PixelViewport();
  return WorldToViewport(point) * Vec3(area.size(), 1) + Vec3(area.x, area.y, 0);
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Vec3 local((Vec2(point) * 2.f - 1.f) * HalfExtent(point.z), point.z);
  return GetNode()->Position() + GetNode()->Rotation() * local;
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
  const PixelRect area = PixelViewport();
  // An empty viewport counts as one pixel, to avoid dividing by zero.
  return ViewportToWorld((point - Vec3(area.x, area.y, 0)) / Vec3(glm::max(area.size(), 1), 1));
}

Camera::Ray Camera::ScreenRay(Vec2 pixel) const {
  // Joining the near and far points of a pixel suits both projections; orthographic rays come out
  // parallel.
  const Vec3 origin = ScreenToWorld({pixel, near_clip});
  return {origin, Normalized(ScreenToWorld({pixel, far_clip}) - origin)};
}

}  // namespace kolvar
