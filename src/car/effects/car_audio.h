#pragma once

#include "car/drive/car_state.h"
#include "engine/scene/component.h"

namespace kolvar {

class CarMovement;
class SoundSource;

/// The sounds of the player's car.
class CarAudio : public Component {
 public:
  Ref<SoundSource> Idle, Acc, TurnOn, Starting, Braking, HandBraking, Damaged, Door, LineChange;
  Ref<SoundSource> AccBrakeToo;  ///< Both pedals at once.

  /// Follows the run's car from now on.
  void Active();
  void MyCar_OnChangeState();

  KOLVAR_FIELDS(Idle, Acc, TurnOn, Starting, Braking, HandBraking, AccBrakeToo, Damaged, Door,
                LineChange)

 private:
  void OnFrame() override;
  float RattleVolume() const;

  Ref<CarMovement> car_;
  CarState state_ = CarState::Off;  ///< At the last change; the one before is only needed then.
  int line_ = 0;
};

}  // namespace kolvar
