/*
 * Feeds one sound source with clips and fades its volume. FollowRun turns run states into TurnOn,
 * Pause or TurnOff, which mainly set flags; OnFrame then moves the volume and, when an active,
 * unpaused radio falls silent, asks checkForNextContent for a programme or a track. Init fills the
 * playlist, and until it has entries _playMusic starts nothing.
 */
#include "run/hud/radio_player.h"

#include <cmath>

#include "core/tables/audio_db.h"
#include "engine/audio/sound_source.h"
#include "engine/base/random.h"
#include "engine/content/register.h"

namespace kolvar {

KOLVAR_COMPONENT(RadioPlayer)

void RadioPlayer::Init() {
  _musicPlaylist.clear();
  AudioDB& table = *AudioDB::Instance;
  const int chosen = AudioDB::CurrentSelectedMusic;
  if (AudioDB::IsShuffleMusics || chosen == -1) {
    _musicPlaylist = FreeMusics;
    for (const AudioDB::MusicItem& item : table.Musics) {
      if (item.Price == 0 || item.IsBuyyed()) _musicPlaylist.push_back(item.Clip);
    }
    const int count = static_cast<int>(_musicPlaylist.size());
    for (int i = 0; i < count; ++i)
      std::swap(_musicPlaylist[i], _musicPlaylist[Random::Range(i, count)]);
  } else if (chosen >= 0 && chosen < static_cast<int>(table.Musics.size())) {
    _musicPlaylist.push_back(table.Musics[chosen].Clip);
  }
  IsPause = false;
}

bool RadioPlayer::IsMute() const { return MyAudioSource->mute; }
void RadioPlayer::SetIsMute(bool mute) { MyAudioSource->mute = mute; }
bool RadioPlayer::IsPlaying() const { return MyAudioSource->IsPlaying(); }

// Stopping is enough: the next OnFrame finds silence and picks a clip, provided the radio is
// active and not paused.
void RadioPlayer::GoNextContent() { MyAudioSource->Stop(); }

void RadioPlayer::TurnOn() {
  riseUp = true;
  riseDown = false;
  IsActive = true;
  if (IsPause) {
    IsPause = false;
    MyAudioSource->Resume();
  } else if (!MyAudioSource->IsPlaying()) {
    checkForNextContent();
  }
}

// The clip plays on while it fades; OnFrame pauses the source once the volume is under kNear.
void RadioPlayer::Pause() {
  IsPause = true;
  riseUp = false;
  riseDown = true;
}

void RadioPlayer::FollowRun(GamePlay::GameState state) {
  using GameState = GamePlay::GameState;
  switch (state) {
    case GameState::GamePlay:
    case GameState::RefillFuel:
      TurnOn();
      break;
    case GameState::TryAgain:
    case GameState::TryAgainFuel:
      Pause();
      break;
    case GameState::GameOver:
      TurnOff();
      break;
    default:
      break;
  }
}

void RadioPlayer::TurnOff() {
  IsPause = false;
  riseUp = false;
  IsActive = false;
  riseDown = true;
}

void RadioPlayer::checkForNextContent() {
  // The counter restarts even when the draw fails: with a minimum of 2, a lost draw means two more
  // tracks before the next chance.
  if (musicPlayCounter >= MinCountMusicToPlayProgram) {
    musicPlayCounter = 0;
    if (Random::Value() < ChanceToPlayRadioProgram) return _playRadio();
  }
  _playMusic();
}

void RadioPlayer::_playRadio() {
  if (Programs.empty()) return _playMusic();
  int pick = Random::Index(Programs);
  // The cap ends the loop when there is a single programme, which then repeats.
  for (int redraw = 0; pick == lastRadioProgram && redraw < kMostProgramRedraws; ++redraw)
    pick = Random::Index(Programs);
  currentRadioProgram = lastRadioProgram = pick;
  IsProgram = true;
  MyAudioSource->Stop();
  MyAudioSource->PlayClip(Programs[pick]);
}

void RadioPlayer::_playMusic() {
  if (_musicPlaylist.empty()) return;
  currentMusicFromPlaylist =
      static_cast<int>((currentMusicFromPlaylist + 1) % std::ssize(_musicPlaylist));
  MyAudioSource->Stop();
  MyAudioSource->PlayClip(_musicPlaylist[currentMusicFromPlaylist]);
  ++musicPlayCounter;
}

void RadioPlayer::OnFrame() {
  if (IsActive && !IsPause && !MyAudioSource->IsPlaying()) {
    IsProgram = false;
    checkForNextContent();
  }
  // The step below divides by the scale to get real time, so at a scale of 0 the fade waits.
  if (Time::Scale() <= 0) return;
  // At normal speed a 0.02 s frame gives a step of 0.1, so a rise from 0 towards 0.3 first reaches
  // 0.03; the clamp keeps a long frame from overshooting.
  const float step = Clamp01(kFadeRate * Time::Delta() / Time::Scale());
  float& volume = MyAudioSource->volume;
  if (riseUp) {
    volume += (TargetValume - volume) * step;
    if (std::abs(volume - TargetValume) < kNear) riseUp = false;
  } else if (riseDown) {
    volume += (0 - volume) * step;
    if (volume < kNear) {
      riseDown = false;
      MyAudioSource->Pause();
    }
  }
}

}  // namespace kolvar
