#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "run/control/game_play.h"

namespace kolvar {

class SoundClip;
class SoundSource;

/// The car radio: the player's tracks in a shuffled list, now and then a programme between them,
/// with fades on real time. The run's state switches it on, pauses it and switches it off.
class RadioPlayer : public Component {
 public:
  static constexpr int kMostProgramRedraws = 21;

  bool IsActive = true;                      ///< On: when one thing ends the next begins.
  std::vector<Asset<SoundClip>> FreeMusics;  ///< Every player has these.
  std::vector<Asset<SoundClip>> Programs;
  int MinCountMusicToPlayProgram = 2;     ///< Tracks before a programme may come.
  float ChanceToPlayRadioProgram = 0.5f;  ///< That one comes when it may.
  Ref<SoundSource> MyAudioSource;
  float TargetValume = 0.3f;  ///< What a fade-in rises to.

  int musicPlayCounter = 0;
  int currentMusicFromPlaylist = 0;
  int currentRadioProgram = 0;
  int lastRadioProgram = -1;
  bool IsProgram = false;
  bool IsPause = false;

  void Init();
  void TurnOn();
  void TurnOff();
  void Pause();
  /// Plays while the car is driven or refuelled, pauses while an offer waits, and stops at the end.
  void FollowRun(GamePlay::GameState state);
  void GoNextContent();

  /// The pause page's switch.
  bool IsMute() const;
  void SetIsMute(bool mute);
  bool IsPlaying() const;
  const std::vector<Asset<SoundClip>>& Playlist() const { return _musicPlaylist; }

  KOLVAR_FIELDS(FreeMusics, Programs, MinCountMusicToPlayProgram, ChanceToPlayRadioProgram,
                MyAudioSource, TargetValume)
  KOLVAR_OPERATIONS(TurnOn, TurnOff, Pause, GoNextContent)

 private:
  static constexpr float kFadeRate = 5;  ///< Per second of real time.
  static constexpr float kNear = 0.01f;

  void OnFrame() override;
  void checkForNextContent();
  void _playRadio();
  void _playMusic();

  std::vector<Asset<SoundClip>> _musicPlaylist;
  bool riseUp = false;
  bool riseDown = false;
};

}  // namespace kolvar
