#pragma once

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace kolvar {

class Image;
class SoundSource;
class VideoClip;
class VideoPlayer;

/// Plays one film over the whole game and calls back when it ends. The end is timed by the film's
/// length from the request, on game time.
class VideoPlayerSystem : public Component {
 public:
  static inline Ref<VideoPlayerSystem> Instance;

  Ref<VideoPlayer> MyPlayer;
  Ref<Node> MyCameraObj;  ///< What shows the film; hidden while none plays.
  Ref<SoundSource> MyAudioSource;
  Ref<Image> RenderRawImage;  ///< Shown once the first picture is ready.
  Ref<Node> SkipObject;       ///< The skip button.

  bool IsActive = false;

  /// `end` runs once when the film ends. A new film replaces the one playing, and that one's
  /// caller is not called.
  void PlayVideo(const Asset<VideoClip>& clip, bool skipable, Callback<> end);
  /// Ends the film at once.
  void End();
  /// A tap on the film: offers the skip button when it may be skipped.
  void OnClickSkipScreen();
  void OnClickSkipButton() { End(); }

  KOLVAR_FIELDS(MyPlayer, MyCameraObj, MyAudioSource, RenderRawImage, SkipObject)
  KOLVAR_OPERATIONS(OnClickSkipScreen, OnClickSkipButton)

 private:
  void OnCreate() override;

  bool _skipable = false;
  Callback<> onEnd;
};

/// For developers: V plays the test film, which may be skipped.
class VideoTest : public Component {
 public:
  Asset<VideoClip> Clip;

  KOLVAR_FIELDS(Clip)

 private:
  void OnFrame() override;
};

}  // namespace kolvar
