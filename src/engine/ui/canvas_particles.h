#pragma once

#include "engine/ui/widget.h"

namespace kolvar {

class ParticleEmitter;

/// Shows the `ParticleEmitter` of its node in the interface, between its siblings, and not to
/// cameras. The emitter's lengths are then canvas units.
class CanvasParticles : public Graphic {
 public:
  void CheckContent() override;
  Vec2 NaturalSize(Vec2) const override { return {0, 0}; }
  void Paint(Painter& painter, const Box& box) override;

 private:
  void OnCreate() override;

  Ref<ParticleEmitter> emitter_;
};

}  // namespace kolvar
