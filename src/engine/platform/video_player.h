#pragma once

#include <memory>
#include <optional>

#include "engine/content/asset.h"
#include "engine/platform/video_clip.h"
#include "engine/scene/component.h"

namespace kolvar {

class SoundSource;
class Sprite;
class Texture;

/// Plays a film into a texture, on game time, with its sound through a source.
class VideoPlayer : public Component {
 public:
  Asset<VideoClip> clip;
  Ref<SoundSource> audio_output;  ///< Plays the film's sound; none to leave it silent.
  KOLVAR_FIELDS(Optional(clip), Optional(audio_output))

  /// In a later frame, once the first picture is ready.
  Event<> prepare_completed;
  /// Each time a new picture is in the texture, with its number from 0.
  Event<int> frame_ready;

  /// Readies the clip from its beginning; `prepare_completed` follows.
  void Prepare();
  /// Plays a prepared clip, or prepares it and plays as soon as it is ready.
  void Play();
  void Stop();
  bool IsPrepared() const { return prepared_; }
  bool IsPlaying() const { return playing_; }
  /// Seconds since playing began.
  double PlayTime() const { return time_; }

  /// The pictures, for an image to show; none before the first `Prepare`.
  const std::shared_ptr<Sprite>& Picture() const { return sprite_; }

 private:
  void OnFrame() override;
  void OnDisable() override { Stop(); }

  bool ShowNextFrame();

  std::optional<VideoDecoder> decoder_;
  kolvar::Picture pixels_;
  std::shared_ptr<Texture> texture_;
  std::shared_ptr<Sprite> sprite_;
  bool preparing_ = false;
  bool prepared_ = false;
  bool play_when_prepared_ = false;
  bool playing_ = false;
  double time_ = 0;
};

}  // namespace kolvar
