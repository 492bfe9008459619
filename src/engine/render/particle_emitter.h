#pragma once

#include <optional>

#include "engine/base/curve.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace kolvar {

struct View;

/// Smoke, sparks, rain, confetti. A `Vec2` here is a range: each particle draws its own value from
/// the effects' random stream. Switching the node off clears it.
class ParticleEmitter : public Drawable {
 public:
  enum class Shape { Cone, Sphere, Ring, Box, Mesh };
  enum class Facing { Camera, Velocity, Ground, Tumbling };

  // When particles are born.
  bool play_on_enable = true;
  bool looping = true;
  bool prewarm = false;     ///< Begins as if it had been playing for a while.
  float delay = 0;          ///< Seconds from `Play` to the first cycle.
  float duration = 1;       ///< Seconds of one cycle.
  float rate = 10;          ///< Particles a second.
  float rate_per_unit = 0;  ///< Particles for each unit that the node moves.
  int burst = 0;            ///< Particles at the start of each cycle.
  int max_particles = 300;
  bool real_time = false;  ///< Runs on while the game is paused or slowed.

  // Where, in the node's space.
  Shape shape = Shape::Cone;
  Vec3 direction{0, 1, 0};  ///< The axis of a cone or ring, and the way out of a box.
  float spread = 15;        ///< Degrees that a particle may stray from its way.
  float radius = 0;
  Vec3 box{1};
  Asset<Mesh> shape_mesh;

  // How they move.
  Vec2 lifetime{1};
  Vec2 speed{1};
  Vec3 gravity{0};           ///< Units a second squared, along the world's axes.
  float drag = 0;            ///< How fast speed dies away, a second.
  float sway = 0;            ///< Units a second of wandering from side to side.
  bool follow_node = false;  ///< Otherwise they stay behind where they were born.

  // How they look.
  Asset<Sprite> sprite;  ///< None for a soft dot.
  Facing facing = Facing::Camera;
  Vec2 size{0.3f};    ///< The width.
  float stretch = 1;  ///< Multiplies the length.
  Vec2 rotation{0};
  Vec2 spin{0};  ///< Degrees a second.
  Color color;
  std::optional<Color> color2;  ///< Each particle begins somewhere between the two.
  std::vector<Color> palette;   ///< Each picks one to multiply its colour by.
  std::optional<Color> end_color;
  Curve size_over_life;  ///< Factors over a life from 0 to 1; no keys leave it alone.
  Curve alpha_over_life{{{0.6f, 1}, {1, 0}}};

  KOLVAR_FIELDS(play_on_enable, looping, prewarm, delay, duration, rate, rate_per_unit, burst,
                max_particles, real_time, shape, direction, spread, radius, box,
                Optional(shape_mesh), lifetime, speed, gravity, drag, sway, follow_node,
                Optional(sprite), facing, size, stretch, rotation, spin, color, color2, palette,
                end_color, size_over_life, alpha_over_life)
  KOLVAR_OPERATIONS(Play, Stop, Clear, Emit)

  // These three also reach the emitters below this one.

  /// Does nothing to one that is playing.
  void Play();
  /// Those already born live on.
  void Stop();
  void Clear();

  void Emit(int count);
  bool IsPlaying() const { return playing_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void Collect(DrawList& list) const override;

  // For whoever draws it some other way.

  using Quad = std::array<Vertex, 4>;
  void HideFromCameras() { for_cameras_ = false; }
  const Texture* ParticleTexture() const;
  /// Every particle as `view` would see it, in world space.
  void ForEachQuad(const View& view, const std::function<void(const Quad&)>& visit) const;

 private:
  struct Particle {
    Vec3 position, velocity;
    Vec3 axis;  ///< Random: what it tumbles about and sways along.
    Color color;
    float age, lifetime, size, angle, spin;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  void Begin();
  void Advance(float seconds);
  void Move(Particle& particle, float seconds) const;
  /// Bears one, `behind` its place in the world and already `age` seconds old.
  void Bear(Vec3 behind, float age);
  /// A place and a way out of it.
  std::pair<Vec3, Vec3> PickStart() const;

  std::vector<Particle> particles_;
  bool for_cameras_ = true;
  bool playing_ = false;
  bool fresh_ = false;  ///< Has not advanced since `Play`, and may yet be put in its place.
  float clock_ = 0;     ///< Seconds into the cycle; negative during the delay.
  bool burst_due_ = false;
  float owed_ = 0;  ///< The fraction of a particle left over from earlier frames.
  Vec3 last_position_{0};
};

}  // namespace kolvar
