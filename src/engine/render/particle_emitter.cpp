/*
 * Simulates particles on the CPU and turns them into quads for whoever draws them. Once a frame
 * the living are moved and aged and the expired dropped; then, while the emitter plays, new ones
 * are born from its rate, its movement and its bursts. Particles live in world space, or in the
 * node's space with `follow_node`, and birth, movement and drawing must agree on which. Stopping
 * ends the births alone, so the same update goes on until the last particle has expired.
 */
#include "engine/render/particle_emitter.h"

#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/render/draw_list.h"
#include "engine/render/view.h"
#include "engine/scene/world_local.h"

namespace kolvar {
namespace {

constexpr float kPrewarmStep = 0.05f;
// Bounds the work of a prewarm, which is done within one frame: 20 seconds in steps of 0.05 are
// about 400 calls to `Advance`.
constexpr float kLongestPrewarm = 20;
constexpr float kSwayRadiansPerSecond = 3;
/// A node that gets farther than this in one frame was put there, and leaves nothing on the way.
constexpr float kLongestStride = 5;
constexpr int kDotPixels = 32;

WorldLocal<std::shared_ptr<Texture>> soft_dot([] {
  Picture dot(glm::ivec2{kDotPixels});
  for (int y = 0; y < kDotPixels; ++y) {
    for (int x = 0; x < kDotPixels; ++x) {
      // The half takes each pixel's centre, so both axes run evenly from -0.969 to 0.969 and the
      // dot is symmetric. It is solid out to 0.35 and gone at 1, which leaves the corners clear.
      const float distance = glm::length((Vec2(x, y) + 0.5f) / (kDotPixels / 2.f) - 1.f);
      dot.at(x, y) = Rgba8::From(kWhite.WithAlpha(1 - glm::smoothstep(0.35f, 1.f, distance)));
    }
  }
  return Texture::Create(std::move(dot), {.mipmaps = true});
});

float Within(Vec2 range) { return Random::Effects().Range(range.x, range.y); }

float FactorAt(const Curve& curve, float life) {
  return curve.keys.empty() ? 1 : curve.Evaluate(life);
}

/// A random direction at right angles to `axis`.
Vec3 Across(Vec3 axis) { return Normalized(glm::cross(axis, Random::Effects().Direction())); }

// Needs a mesh with at least one triangle, which `PickStart` checks. Triangles are picked by
// number and not by area, so finely divided parts of a mesh bear more particles.
std::pair<Vec3, Vec3> PickOnSurface(const Mesh& mesh) {
  RandomStream& random = Random::Effects();
  const int triangle = random.Range(0, static_cast<int>(mesh.indices().size() / 3));
  const auto corner = [&](int i) { return mesh.vertices()[mesh.indices()[3 * triangle + i]]; };
  const Vec3 on_edge = Lerp(corner(1).position, corner(2).position, random.Value());
  // A triangle widens evenly from corner 0 to the far edge, so the square root spreads the places
  // evenly over it: a draw of 0.25 lands halfway, and a quarter of the area lies before that.
  return {Lerp(corner(0).position, on_edge, std::sqrt(random.Value())),
          Normalized(corner(0).normal)};
}

}  // namespace

KOLVAR_COMPONENT(ParticleEmitter, Drawable)

void ParticleEmitter::OnEnable() {
  Drawable::OnEnable();
  if (play_on_enable) Begin();
}

void ParticleEmitter::OnDisable() {
  Drawable::OnDisable();
  playing_ = false;
  particles_.clear();
}

void ParticleEmitter::Begin() {
  if (playing_ || !IsLive()) return;
  // The node's position is not read until the next `OnLateFrame`, so a node that is moved just
  // after `Play` leaves no births along the way.
  playing_ = fresh_ = burst_due_ = true;
  clock_ = -delay;
  owed_ = 0;
}

void ParticleEmitter::Play() {
  for (auto* emitter : GetNode()->GetAllBelow<ParticleEmitter>()) emitter->Begin();
}

void ParticleEmitter::Stop() {
  for (auto* emitter : GetNode()->GetAllBelow<ParticleEmitter>()) emitter->playing_ = false;
}

void ParticleEmitter::Clear() {
  for (auto* emitter : GetNode()->GetAllBelow<ParticleEmitter>()) emitter->particles_.clear();
}

// Works whether or not the emitter is playing. The cap saves looping over births that `Bear` would
// refuse, and a negative count bears none.
void ParticleEmitter::Emit(int count) {
  for (int i = std::min(count, max_particles); i > 0; --i) Bear(Vec3(0), 0);
}

void ParticleEmitter::OnLateFrame() {
  if (std::exchange(fresh_, false)) {
    last_position_ = GetNode()->Position();
    // After the longest lifetime the number of particles has settled, so there is no use in going
    // further. The delay is counted too: a prewarm shorter than it bears nothing.
    const float head_start = prewarm ? std::min(lifetime.y, kLongestPrewarm) : 0;
    for (float time = 0; time < head_start; time += kPrewarmStep) Advance(kPrewarmStep);
  }
  const float seconds = real_time ? Time::kRealDelta : Time::Delta();
  if (seconds > 0) Advance(seconds);
}

void ParticleEmitter::Advance(float seconds) {
  // The living move before any are born, because `Bear` moves a newborn by its own share of the
  // frame.
  for (Particle& particle : particles_) Move(particle, seconds);
  std::erase_if(particles_,
                [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!playing_) return;

  // The position is taken over even during the delay, so that movement then is not paid out in
  // births afterwards.
  Vec3 stride = GetNode()->Position() - std::exchange(last_position_, GetNode()->Position());
  if (glm::length(stride) > kLongestStride) stride = Vec3(0);
  clock_ += seconds;
  if (clock_ < 0) return;
  if (std::exchange(burst_due_, false)) Emit(burst);

  // Births are spread over the frame, or a fast emitter would leave clumps.
  owed_ += rate * seconds + rate_per_unit * glm::length(stride);
  const int births = std::min(FloorToInt(owed_), max_particles);
  // Whole particles are settled here even when the cap refused some, so no backlog builds up. With
  // 1000.25 owed and a maximum of 300, at most 300 are born and 0.25 is carried over.
  owed_ -= std::floor(owed_);
  for (int i = births - 1; i >= 0; --i) {
    // Four births get 0.75, 0.5, 0.25 and 0 of the frame, the last one at the node's present
    // place. With no births the loop does not run, so nothing is divided by zero.
    const float ago = static_cast<float>(i) / births;
    Bear(stride * ago, seconds * ago);
  }
  // Comes after the births, so a single cycle of zero duration still gives its burst. `Wrap` keeps
  // the time by which a cycle was overrun; a duration of 0 has to be kept from it.
  if (clock_ >= duration) {
    clock_ = duration > 0 ? Wrap(clock_, duration) : 0;
    playing_ = burst_due_ = looping;
  }
}

void ParticleEmitter::Move(Particle& particle, float seconds) const {
  // Gravity is along the world's axes, but a follower's velocity is in the node's space, so the
  // pull is turned back into that.
  const Vec3 pull = follow_node ? glm::inverse(GetNode()->Rotation()) * gravity : gravity;
  particle.age += seconds;
  // Dividing, rather than subtracting a share, keeps a long step from reversing the velocity: a
  // drag of 2 over half a second halves it.
  particle.velocity = (particle.velocity + pull * seconds) / (1 + drag * seconds);
  particle.position += particle.velocity * seconds;
  particle.angle += particle.spin * seconds;
  if (sway != 0) {
    // The random `axis.y` shifts the phase by up to half a turn either way, so that particles born
    // together do not swing together.
    const float swing = std::sin(particle.age * kSwayRadiansPerSecond + particle.axis.y * kPi);
    particle.position += Vec3(particle.axis.x, 0, particle.axis.z) * (sway * swing * seconds);
  }
}

std::pair<Vec3, Vec3> ParticleEmitter::PickStart() const {
  RandomStream& random = Random::Effects();
  const Vec3 axis = Normalized(direction);
  switch (shape) {
    case Shape::Cone:
      // The square root spreads places evenly over the disc, where a plain draw would crowd the
      // middle.
      return {Across(axis) * radius * std::sqrt(random.Value()), axis};
    case Shape::Sphere: {
      const Vec3 out = random.Direction();
      // The cube root does the same for the volume of a ball: a draw of 0.125 gives half the
      // radius, within which lies an eighth of the volume.
      return {out * radius * std::cbrt(random.Value()), out};
    }
    case Shape::Ring: {
      const Vec3 out = Across(axis);
      return {out * radius, out};
    }
    case Shape::Box:
      return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * box, axis};
    case Shape::Mesh:
      if (shape_mesh && !shape_mesh->indices().empty()) return PickOnSurface(*shape_mesh);
  }
  // Also reached by `Shape::Mesh` when there is no mesh or it has no triangles: the particles then
  // start at the node itself.
  return {Vec3(0), axis};
}

void ParticleEmitter::Bear(Vec3 behind, float age) {
  // Births from the rate, a burst and `Emit` all pass here, so this one test keeps the maximum.
  if (ParticleCount() >= max_particles) return;
  RandomStream& random = Random::Effects();
  const auto [place, way] = PickStart();
  const float stray = glm::radians(spread) * std::sqrt(random.Value());
  const Vec3 heading = way * std::cos(stray) + Across(way) * std::sin(stray);
  // Without `color2` the blend is between `color` and itself. The lower bound on the lifetime
  // matters to `ForEachQuad`, which divides by it.
  Particle particle{.position = place,
                    .velocity = heading * Within(speed),
                    .axis = random.Direction(),
                    .color = Lerp(color, color2.value_or(color), random.Value()),
                    .age = 0,
                    .lifetime = std::max(Within(lifetime), Time::kRealDelta),
                    .size = Within(size),
                    .angle = Within(rotation),
                    .spin = Within(spin)};
  if (!palette.empty()) {
    particle.color = particle.color * palette[random.Range(0, static_cast<int>(palette.size()))];
  }
  // From here on the particle is on its own in the world, so the node's scale has to go into its
  // size now. The 0 in the velocity's fourth place leaves out the node's position. A follower
  // skips all this, and `ForEachQuad` applies the pose instead.
  if (!follow_node) {
    const Mat4& pose = GetNode()->WorldMatrix();
    particle.position = Vec3(pose * Vec4(place, 1)) - behind;
    particle.velocity = pose * Vec4(particle.velocity, 0);
    particle.size *= glm::length(pose[0]);
  }
  // Moves and ages it as if it had been born that long ago within the frame.
  Move(particle, age);
  particles_.push_back(particle);
}

const Texture* ParticleEmitter::ParticleTexture() const {
  return sprite ? sprite->texture.Get() : soft_dot->get();
}

void ParticleEmitter::ForEachQuad(const View& view,
                                  const std::function<void(const Quad&)>& visit) const {
  const Mat4 pose = follow_node ? GetNode()->WorldMatrix() : Mat4(1);
  // The scale is taken from the x axis alone, as in `Bear`, so an uneven scale does not distort
  // the quads.
  const float scale = glm::length(pose[0]);
  // Keeps the sprite's proportions: one 32 wide and 64 high is drawn twice as long as wide at a
  // stretch of 1.
  const float length = stretch * ParticleTexture()->size().y / ParticleTexture()->size().x;
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    const float half_width = 0.5f * scale * particle.size * FactorAt(size_over_life, life);
    const Vec3 centre = pose * Vec4(particle.position, 1);

    Vec3 right = view.right, up = view.up;
    if (facing == Facing::Velocity) {
      up = Normalized(pose * Vec4(particle.velocity, 0));
      // Square to both the motion and the view, which turns the quad's broad side to the camera as
      // far as the motion allows. `angle` has no part in this case.
      right = Normalized(glm::cross(up, view.forward));
    } else {
      if (facing == Facing::Ground) right = kRight, up = kForward;
      // Turning about the quad's own normal spins it in its plane; a tumbling one turns about its
      // random axis and so shows its edge at times.
      const Vec3 axis = facing == Facing::Tumbling ? particle.axis : glm::cross(right, up);
      const Quat turn = glm::angleAxis(glm::radians(particle.angle), axis);
      right = turn * right;
      up = turn * up;
    }
    right *= half_width;
    up *= half_width * length;

    Color shade = end_color ? Lerp(particle.color, *end_color, life) : particle.color;
    shade.a *= FactorAt(alpha_over_life, life);
    const Rgba8 tint = Rgba8::From(shade);
    // The corners go round from the lower left, so that 0 and 2 are opposite, as `Collect` needs
    // for its middle and radius.
    visit({{{centre - right - up, {0, 0}, tint},
            {centre - right + up, {0, 1}, tint},
            {centre + right + up, {1, 1}, tint},
            {centre + right - up, {1, 0}, tint}}});
  }
}

void ParticleEmitter::Collect(DrawList& list) const {
  if (particles_.empty() || !for_cameras_) return;
  list.Open(Style(ParticleTexture()), GetNode()->Position());
  ForEachQuad(list.view(), [&](const Quad& quad) {
    const Vec3 half_diagonal = (quad[2].position - quad[0].position) * 0.5f;
    if (list.view().Sees(quad[0].position + half_diagonal, glm::length(half_diagonal))) {
      list.AddQuad(quad[0], quad[1], quad[2], quad[3]);
    }
  });
}

}  // namespace kolvar
