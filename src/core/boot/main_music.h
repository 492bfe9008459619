#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace kolvar {

class SoundSource;

/// The music of the menus, which plays on from one to the next, and the interface's click.
class MainMusic : public Component {
 public:
  static inline Ref<MainMusic> Instance;

  Ref<SoundSource> MyAudioSource;
  Ref<SoundSource> ClickAudioSource;
  float MaxVolume = 1;
  float FadeTime = 1;  ///< Seconds of game time.

  /// Fades in from wherever the volume is; a playing track does not start again.
  void Play();
  /// Fades out, then stops.
  void Stop();
  void Mute();
  void UnMute();
  void Click();
  bool IsPlaying() const;

  KOLVAR_FIELDS(MyAudioSource, ClickAudioSource, MaxVolume, FadeTime)
  KOLVAR_OPERATIONS(Play, Stop, Mute, UnMute, Click)

 private:
  struct Fade {
    float from;
    float to;
    float elapsed = 0;
  };

  void OnCreate() override;
  void OnFrame() override;

  std::optional<Fade> fade_;
};

}  // namespace kolvar
