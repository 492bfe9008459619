/*
 * Gathers fans of triangles into one vertex and index list and draws them together. A change of
 * texture, material or clip first flushes what was gathered under the old one, which keeps the
 * drawing order.
 */
#include "engine/render/batch_2d.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/gl/device.h"
#include "engine/render/material.h"

namespace kolvar {

Batch2D::Batch2D(Device& device, const Surface& surface, const Material& material)
    : device_(device),
      surface_(surface),
      view_(glm::ortho<float>(0, surface.area.width, 0, surface.area.height)),
      usual_material_(material),
      material_(&material) {}

void Batch2D::AddQuad(const Texture* texture, const std::array<Vertex2D, 4>& corners) {
  AddFan(texture, corners);
}

void Batch2D::AddRect(const Texture* texture, const ScreenRect& rect, const Color& color) {
  const Vec2 low = rect.min, high = rect.max;
  AddQuad(texture, {{{low, {0, 0}, color},
                     {{low.x, high.y}, {0, 1}, color},
                     {high, {1, 1}, color},
                     {{high.x, low.y}, {1, 0}, color}}});
}

void Batch2D::AddFan(const Texture* texture, std::span<const Vertex2D> corners) {
  // Invisible shapes leave before the texture check, so they never split a batch. An empty span
  // leaves here too.
  if (std::ranges::all_of(corners, [](const Vertex2D& v) { return v.color.a <= 0; })) return;
  if (texture != texture_) Flush();
  texture_ = texture;
  const auto first = static_cast<uint32_t>(vertices_.size());
  for (const Vertex2D& corner : corners) {
    vertices_.push_back({Vec3(corner.position, 0), corner.uv, Rgba8::From(corner.color)});
    // One corner below full alpha makes the whole batch count as not solid when blending is
    // chosen.
    solid_ = solid_ && corner.color.a >= 1;
  }
  // Four corners starting at vertex 8 give (8, 9, 10) and (8, 10, 11); fewer than three give no
  // triangle.
  for (uint32_t at = first + 2; at < vertices_.size(); ++at) {
    indices_.insert(indices_.end(), {first, at - 1, at});
  }
}

void Batch2D::SetClip(const std::optional<ScreenRect>& clip) {
  std::optional<PixelRect> pixels;
  if (clip) pixels = PixelRect::Nearest(clip->min, clip->max);
  // Compared after rounding to pixels, so clips that differ by less than a pixel can share a
  // batch.
  if (pixels != clip_) Flush();
  clip_ = pixels;
}

void Batch2D::SetMaterial(const Material* material) {
  if (!material) material = &usual_material_;
  if (material != material_) Flush();
  material_ = material;
}

void Batch2D::Flush() {
  if (!indices_.empty() && material_->Use(device_, view_, texture_)) {
    device_.SetSurface(surface_);
    device_.SetClip(clip_);
    device_.SetState({.blend = material_->NeedsBlending(texture_, solid_)});
    device_.Draw(vertices_, indices_);
  }
  // Cleared even when the material could not be used; that batch is dropped, not kept for later.
  vertices_.clear();
  indices_.clear();
  solid_ = true;
}

}  // namespace kolvar
