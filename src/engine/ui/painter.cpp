/*
 * Takes shapes in a node's own space to the screen batch. The constructor combines the node's
 * transform with the inherited zoom and shift and sets the clip; the drawing calls then apply
 * transform and opacity to their corners. Clip and material are state of the batch, so painters
 * must be used one after another, and a chosen material stays until the next Use or Finish.
 */
#include "engine/ui/painter.h"

#include <array>

#include "engine/content/asset.h"
#include "engine/render/batch_2d.h"
#include "engine/render/material.h"
#include "engine/scene/world_local.h"

namespace kolvar {
namespace {

constexpr size_t kMostFanPoints = 8;

struct Materials {
  Asset<Material> grey{"flat_grey"};
};

}  // namespace

Painter::Painter(Batch2D& batch, const Node& node, const Inherited& inherited)
    : batch_(batch),
      axes_(glm::mat2(node.WorldMatrix()) * inherited.zoom),
      origin_(Vec2(node.Position()) * inherited.zoom + inherited.shift),
      opacity_(inherited.opacity * inherited.fade),
      grey_(inherited.grey) {
  if (inherited.masked) {
    const Box& clip = inherited.drawn_clip;
    // Masks that do not meet can leave `max` below `min`; this turns that into an empty clip.
    batch_.SetClip(ScreenRect{clip.min, glm::max(clip.min, clip.max)});
  } else {
    batch_.SetClip(std::nullopt);
  }
}

void Painter::Finish(Batch2D& batch) {
  batch.SetClip(std::nullopt);
  batch.SetMaterial(nullptr);
}

void Painter::Use(const Material* material) {
  batch_.SetMaterial(grey_ ? Service<Materials>().grey.Get() : material);
}

Vec2 Painter::SnapOf(Vec2 point) const {
  const Vec2 scale(axes_[0].x, axes_[1].y);
  if (axes_[0].y != 0 || scale.x * scale.y == 0) return {0, 0};
  const Vec2 pixel = ToScreen(point);
  // A point at pixel 10.3 under a scale of 2 gives (10 - 10.3) / 2 = -0.15.
  return (glm::round(pixel) - pixel) / scale;
}

void Painter::Quad(const Texture* texture, const Box& box, const Box& uv, Color color) {
  constexpr Vec2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  if (!box.IsEmpty()) Fan(texture, box, uv, color, kCorners);
}

void Painter::Quad(const Texture* texture, std::array<Vertex2D, 4> corners) {
  for (Vertex2D& corner : corners) {
    corner.position = ToScreen(corner.position);
    corner.color.a *= opacity_;
  }
  batch_.AddQuad(texture, corners);
}

void Painter::Fan(const Texture* texture, const Box& box, const Box& uv, Color color,
                  std::span<const Vec2> points) {
  color.a *= opacity_;
  std::array<Vertex2D, kMostFanPoints> corners;
  for (size_t i = 0; i < points.size(); ++i) {
    // `at` throws when there are more than kMostFanPoints points.
    corners.at(i) = {ToScreen(box.At(points[i])), uv.At(points[i]), color};
  }
  batch_.AddFan(texture, std::span(corners).first(points.size()));
}

}  // namespace kolvar
