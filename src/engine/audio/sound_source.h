#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace kolvar {

/// Plays a clip. Whether it is playing follows the clip's length and the pitch on the frame clock
/// in real time, with or without a device. It stops when it is switched off, and does not start
/// while it is off. The fields may be changed at any time; a new `clip` waits for `Play`.
class SoundSource : public Component {
 public:
  Asset<SoundClip> clip;
  SoundGroup group = SoundGroup::Sfx;
  float volume = 1;  ///< From 0 to 1.
  float pitch = 1;   ///< A factor on the speed.
  bool loop = false;
  bool mute = false;  ///< A muted source plays on, unheard.
  bool play_on_enable = false;
  float range = 0;  ///< World units from the main camera at which it has faded out; 0 for never.

  SoundSource();
  ~SoundSource() override;

  /// Starts the clip from its beginning, unless that clip is paused: then it resumes.
  void Play();
  /// Makes this the clip and starts it from its beginning.
  void PlayClip(const Asset<SoundClip>& new_clip);
  /// Plays a clip once, on top of the source's own. `IsPlaying` takes no notice of it.
  void PlayOneShot(const Asset<SoundClip>& shot);
  void Pause();
  void Resume();
  /// Also ends one-shots and fed samples.
  void Stop();

  bool IsPlaying() const { return main_.clip && !paused_; }
  /// Seconds into the clip.
  float PlayTime() const { return static_cast<float>(main_.time); }
  void SetPlayTime(float seconds);

  /// Plays raw samples, mono or interleaved stereo, after those fed before.
  void Feed(std::span<const int16_t> samples, int channels, int rate);

  KOLVAR_FIELDS(Optional(clip), group, volume, pitch, loop, mute, play_on_enable, range)
  KOLVAR_OPERATIONS(Play, PlayClip, PlayOneShot, Pause, Resume, Stop)

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  friend class Mixer;

  struct Playback {
    std::shared_ptr<SoundClip> clip;  ///< None once it has ended.
    double time = 0;
    std::unique_ptr<DeviceVoice> voice;  ///< Only while it can be heard.
  };

  void Wake();
  /// Runs one frame, and gives whether there is more to do.
  bool Update();
  void Advance(Playback& playback, bool looping, float loudness);
  float Loudness() const;

  Playback main_;
  std::vector<Playback> one_shots_;
  std::unique_ptr<DeviceVoice> fed_;
  bool paused_ = false;
  bool listed_ = false;  ///< With the mixer.
};

}  // namespace kolvar
