/*
 * Draws the particles of the node's emitter through the interface's painter. Creation finds the
 * emitter and hides it from cameras; painting then asks it for its quads and turns each from world
 * positions into the node's own space.
 */
#include "engine/ui/canvas_particles.h"

#include "engine/content/register.h"
#include "engine/render/batch_2d.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/painter.h"

namespace kolvar {

KOLVAR_COMPONENT(CanvasParticles)

void CanvasParticles::CheckContent() {
  if (!GetNode()->Get<ParticleEmitter>()) throw DataError("its node needs a ParticleEmitter");
}

void CanvasParticles::OnCreate() {
  emitter_ = GetNode()->Get<ParticleEmitter>();
  emitter_->HideFromCameras();
}

void CanvasParticles::Paint(Painter& painter, const Box&) {
  const glm::mat2 axes(GetNode()->WorldMatrix());
  // A node scaled to zero has no inverse, and nothing of it would be seen.
  if (glm::determinant(axes) == 0) return;
  const glm::mat2 to_local = glm::inverse(axes);
  const Vec2 origin = GetNode()->Position();
  painter.Use(emitter_->material.Get());
  emitter_->ForEachQuad(View(Mat4(1)), [&](const ParticleEmitter::Quad& quad) {
    std::array<Vertex2D, 4> corners;
    // Only x and y count; depth is dropped.
    std::ranges::transform(quad, corners.begin(), [&](const Vertex& vertex) {
      return Vertex2D{to_local * (Vec2(vertex.position) - origin), vertex.uv,
                      vertex.color.ToColor()};
    });
    painter.Quad(emitter_->ParticleTexture(), corners);
  });
}

}  // namespace kolvar
