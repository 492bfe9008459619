/*
 * Keeps a texture in step with game time by decoding as many frames as the clock calls for.
 * `Prepare` sets up the decoder and shows frame 0, the next `OnFrame` announces it, and once
 * playing, each `OnFrame` catches up with the time passed.
 */
#include "engine/platform/video_player.h"

#include <cmath>

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/content/register.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace kolvar {

KOLVAR_COMPONENT(VideoPlayer)

void VideoPlayer::Prepare() {
  Stop();
  prepared_ = false;
  if (!clip) return;
  decoder_.emplace(clip.Shared());
  // A texture of the right size is reused, so images already showing the sprite stay valid;
  // another size makes a new sprite.
  if (!texture_ || texture_->size() != Vec2(clip->Size())) {
    texture_ = Texture::Create(clip->Size().x, clip->Size().y);
    sprite_ = Sprite::Create(Asset<Texture>(texture_));
  }
  ShowNextFrame();
  preparing_ = true;
}

void VideoPlayer::Play() {
  if (!prepared_) {
    play_when_prepared_ = true;
    if (!preparing_) Prepare();
    return;
  }
  playing_ = true;
  time_ = 0;
  if (audio_output && clip->Sound()) audio_output->PlayClip(Asset<SoundClip>(clip->Sound()));
}

void VideoPlayer::Stop() {
  if (playing_ && audio_output) audio_output->Stop();
  playing_ = false;
  play_when_prepared_ = false;
  preparing_ = false;
}

void VideoPlayer::OnFrame() {
  if (preparing_) {
    // Both flags change before the event, so a listener that calls `Play` starts at once.
    preparing_ = false;
    prepared_ = true;
    prepare_completed.Raise();
    if (std::exchange(play_when_prepared_, false)) Play();
    return;
  }
  if (!playing_) return;
  time_ += Time::Delta();
  const int due = static_cast<int>(std::floor(time_ * clip->FramesPerSecond()));
  bool changed = false;
  // Late frames are decoded but not shown: at 25 frames a second and 0.1 s, `due` is 2, so frames
  // 1 and 2 are decoded and only 2 is uploaded.
  while (decoder_->Frame() < due) {
    if (!decoder_->Next(pixels_)) {
      playing_ = false;
      break;
    }
    changed = true;
  }
  if (changed) {
    const auto pixels = texture_->EditPixels();
    std::copy(pixels_.pixels.begin(), pixels_.pixels.end(), pixels.begin());
    texture_->Apply();
    frame_ready.Raise(decoder_->Frame());
  }
}

bool VideoPlayer::ShowNextFrame() {
  if (!decoder_->Next(pixels_)) return false;
  const auto pixels = texture_->EditPixels();
  std::copy(pixels_.pixels.begin(), pixels_.pixels.end(), pixels.begin());
  texture_->Apply();
  return true;
}

}  // namespace kolvar
