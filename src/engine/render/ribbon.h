#pragma once

#include <deque>
#include <optional>
#include <span>

#include "engine/render/drawable.h"

namespace kolvar {

/// A band through points: what lines and trails share.
class Ribbon : public Drawable {
 public:
  enum class Facing { Camera, Ground };

  float width = 0.1f;
  std::optional<float> end_width;
  Color color;
  std::optional<Color> end_color;
  Facing facing = Facing::Camera;
  Asset<Texture> texture;  ///< Its width runs along the band.
  KOLVAR_FIELDS(width, end_width, color, end_color, facing, Optional(texture))

 protected:
  struct Knot {
    Vec3 position;
    float along;  ///< 0 at the start and 1 at the end.
  };

  void AddBand(DrawList& list, std::span<const Knot> knots) const;
};

/// A line through given points.
class LineRenderer : public Ribbon {
 public:
  std::vector<Vec3> points;
  bool world_space = true;  ///< Otherwise the points are in the node's space.
  KOLVAR_FIELDS(points, world_space)

  void Collect(DrawList& list) const override;
};

/// The track of its node. Its start is at the node; switching the node off clears it.
class TrailRenderer : public Ribbon {
 public:
  float lifetime = 1;    ///< Seconds of game time that a point lasts.
  float spacing = 0.2f;  ///< Units between points.
  bool emitting = true;  ///< Turning it off and on again leaves a gap.
  KOLVAR_FIELDS(lifetime, spacing, emitting)
  KOLVAR_OPERATIONS(Clear)

  void Clear() { points_.clear(); }
  int PointCount() const { return static_cast<int>(points_.size()); }

  void Collect(DrawList& list) const override;

 private:
  struct Point {
    Vec3 position;
    double born;
    bool begins_stroke;
  };

  void OnDisable() override;
  void OnLateFrame() override;

  std::deque<Point> points_;  ///< Oldest first. While emitting, the last one follows the node.
  bool was_emitting_ = false;
};

}  // namespace kolvar
