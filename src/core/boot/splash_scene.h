#pragma once

#include <string>

#include "engine/scene/component.h"

namespace kolvar {

class SoundSource;

/// The title card. Its animation calls both operations.
class SplashScene : public Component {
 public:
  Ref<SoundSource> MyAudioSource;
  std::string NextScene;

  void PlayAudio();
  void OnEnd();

  KOLVAR_FIELDS(MyAudioSource, NextScene)
  KOLVAR_OPERATIONS(PlayAudio, OnEnd)
};

}  // namespace kolvar
