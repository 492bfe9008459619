#pragma once

#include <array>
#include <cstdint>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace kolvar {

/// The light, fog and sky of a place. The defaults are a sunny afternoon.
struct Atmosphere {
  Vec3 sun_direction{-0.35f, 0.8f, -0.5f};  ///< Towards the sun; any length.
  Color sun_color{0.52f, 0.47f, 0.38f, 1};
  Color ambient_sky{0.62f, 0.65f, 0.72f, 1};     ///< On faces that look up.
  Color ambient_ground{0.52f, 0.49f, 0.47f, 1};  ///< On faces that look down.
  bool fog = false;
  Color fog_color{0.84f, 0.9f, 0.94f, 1};
  float fog_start = 50;  ///< Units ahead of the camera.
  float fog_end = 140;
  Color sky_top{0.4f, 0.7f, 0.92f, 1};
  Color sky_horizon{0.84f, 0.9f, 0.94f, 1};
  float horizon_height = 0.55f;  ///< Where the gradient ends, as a share of the view's height.
};

/// What one pass of drawing sees.
struct View {
  /// Starts a view of `clip_from_world`; the other fields are the caller's to fill.
  explicit View(const Mat4& clip_from_world);

  /// False when the box, placed by `world_from_model`, is certainly out of sight.
  bool Sees(const Vec3& centre, const Vec3& half_size, const Mat4& world_from_model) const;
  bool Sees(const Vec3& centre, float radius) const;

  /// `pose` turned to face the viewer, at the same place and size.
  Mat4 Facing(const Mat4& pose) const;

  Mat4 clip_from_world;
  Vec3 position{0}, right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
  float near_clip = 0, far_clip = 1;
  bool sort_by_depth = true;  ///< Along `forward`, rather than by distance.
  float time = 0;             ///< Game time in seconds, for shaders that move.
  uint32_t scene_depth = 0;   ///< The driver's name of the depth texture, for screen effects.
  Atmosphere atmosphere;
  uint64_t serial;  ///< Tells views apart, so that a program takes each one's values once.

 private:
  std::array<Vec4, 6> planes_;  ///< Unit normals pointing inwards.
};

/// Turns normals as `world_from_model` turns surfaces. The results need normalising.
glm::mat3 NormalMatrix(const Mat4& world_from_model);

inline bool IsMirrored(const Mat4& pose) { return glm::determinant(glm::mat3(pose)) < 0; }

}  // namespace kolvar
