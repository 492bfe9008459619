/*
 * Fades the menu music in and out: `Play` and `Stop` only set a target, and `OnFrame` moves the
 * volume there.
 */
#include "core/boot/main_music.h"

#include "engine/audio/sound_source.h"
#include "engine/content/register.h"

namespace kolvar {

KOLVAR_COMPONENT(MainMusic)

void MainMusic::OnCreate() {
  Instance = this;
  MyAudioSource->volume = 0;
  MyAudioSource->Stop();
}

void MainMusic::Play() {
  if (!IsPlaying()) {
    UnMute();
    MyAudioSource->Play();
  }
  // A fade-out caught at 0.4 turns round from 0.4, with no jump in volume.
  fade_ = {.from = MyAudioSource->volume, .to = MaxVolume};
}

void MainMusic::Stop() {
  if (IsPlaying()) fade_ = {.from = MyAudioSource->volume, .to = 0};
}

void MainMusic::OnFrame() {
  if (!fade_) return;
  fade_->elapsed += Time::Delta();
  if (fade_->elapsed < FadeTime) {
    MyAudioSource->volume = Lerp(fade_->from, fade_->to, fade_->elapsed / FadeTime);
    return;
  }
  // Set exactly, since the last frame may overshoot `FadeTime`; the test for 0 below relies on it.
  MyAudioSource->volume = fade_->to;
  if (fade_->to == 0) MyAudioSource->Stop();
  fade_.reset();
}

void MainMusic::Mute() { MyAudioSource->mute = true; }

void MainMusic::UnMute() { MyAudioSource->mute = false; }

void MainMusic::Click() { ClickAudioSource->Play(); }

bool MainMusic::IsPlaying() const { return MyAudioSource->IsPlaying(); }

}  // namespace kolvar
