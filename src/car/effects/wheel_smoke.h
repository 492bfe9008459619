#pragma once

#include "engine/scene/component.h"

namespace kolvar {

class CarBody;
class ParticleEmitter;

/// The smoke of a burnout, while the player holds both pedals.
class WheelSmoke : public Component {
 public:
  Ref<ParticleEmitter> MyParticleSystem;
  Ref<Node> Parent;  ///< Carries the emitters, and is kept at the back wheels.

  /// It finds the player's car through the run, so there is nothing to prepare.
  void Init(CarBody*) {}

  KOLVAR_FIELDS(MyParticleSystem, Optional(Parent))

 private:
  void OnLateFrame() override;
};

}  // namespace kolvar
