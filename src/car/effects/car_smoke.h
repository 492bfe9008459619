#pragma once

#include "car/drive/car_state.h"
#include "engine/scene/component.h"

namespace kolvar {

class CarMovement;
class ParticleEmitter;

/// The exhaust, which shows more in wet weather.
class CarSmoke : public Component {
 public:
  Ref<CarMovement> MyCar;
  Ref<Node> ParticlePos;
  Ref<ParticleEmitter> MyParticle;

  /// Moves onto the car's tail.
  void Active(CarMovement* car);
  void Refresh();

  KOLVAR_FIELDS(ParticlePos, MyParticle)

 private:
  void OnFrame() override;

  CarState last_state_ = CarState::Off;
};

}  // namespace kolvar
