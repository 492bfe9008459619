#pragma once

#include "engine/scene/component.h"

namespace kolvar {

class SoundSource;

/// Loads its source with the horn that the player has chosen.
class GamePlay_Horn : public Component {
 public:
  Ref<SoundSource> MyAudio;

  KOLVAR_FIELDS(MyAudio)

 private:
  void OnCreate() override;
};

}  // namespace kolvar
