/*
 * Keeps the playing time of a clip, its one-shots and fed samples on the frame clock, and opens
 * device voices only to make them heard. Starting anything calls Wake, which lists the source with
 * the mixer; the mixer then runs Update each frame until it returns false. Since time never comes
 * from the device, a voice can be dropped at any moment and opened again at the right place.
 */
#include "engine/audio/sound_source.h"

#include <algorithm>

#include "engine/audio/sound_device.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"

namespace kolvar {
namespace {

/// The device cannot stand still or play backwards.
constexpr float kLowestPitch = 0.01f;

}  // namespace

KOLVAR_COMPONENT(SoundSource)

SoundSource::SoundSource() = default;
SoundSource::~SoundSource() = default;

void SoundSource::OnEnable() {
  if (play_on_enable) Play();
}

void SoundSource::Play() {
  if (!IsLive()) return;
  // A paused clip that is still the chosen one keeps its time; otherwise a new playback begins at
  // 0 and the old voice is destroyed.
  if (!paused_ || main_.clip != clip.Shared()) main_ = {clip.Shared()};
  Resume();
}

void SoundSource::PlayClip(const Asset<SoundClip>& new_clip) {
  clip = new_clip;
  // Without this, Play would resume the same clip if it was paused.
  paused_ = false;
  Play();
}

void SoundSource::PlayOneShot(const Asset<SoundClip>& shot) {
  if (!IsLive() || !shot) return;
  one_shots_.push_back({shot.Shared()});
  Wake();
}

void SoundSource::Pause() {
  paused_ = true;
  main_.voice.reset();
}

void SoundSource::Resume() {
  paused_ = false;
  Wake();
}

void SoundSource::Stop() {
  main_ = {};
  one_shots_.clear();
  fed_.reset();
  paused_ = false;
}

void SoundSource::SetPlayTime(float seconds) {
  if (!main_.clip) return;
  main_.time = Clamp(seconds, 0, main_.clip->Length());
  // The next Advance opens a new voice at the new time.
  main_.voice.reset();
}

void SoundSource::Feed(std::span<const int16_t> samples, int channels, int rate) {
  SoundDevice* device = Mixer::Get().device_.get();
  if (!IsLive() || !device || samples.empty()) return;
  if (!fed_) fed_ = device->OpenStream();
  if (fed_) fed_->Feed(samples, {channels, rate});
  Wake();
}

void SoundSource::Wake() {
  // listed_ keeps a source from being added twice and so advanced twice a frame.
  if (!std::exchange(listed_, true)) Mixer::Get().sounding_.emplace_back(this);
}

float SoundSource::Loudness() const {
  if (mute) return 0;
  const Camera* listener = range > 0 ? Camera::Main() : nullptr;
  if (!listener) return Clamp01(volume);
  const float distance = glm::distance(GetNode()->Position(), listener->GetNode()->Position());
  // At half the range nearness is 0.5, which leaves a quarter of the volume.
  const float nearness = Clamp01(1 - distance / range);
  return Clamp01(volume) * nearness * nearness;
}

bool SoundSource::Update() {
  const float loudness = Loudness();
  if (IsPlaying()) Advance(main_, loop, loudness);
  for (Playback& shot : one_shots_) Advance(shot, false, loudness);
  std::erase_if(one_shots_, [](const Playback& shot) { return !shot.clip; });
  if (fed_) {
    const float gain = loudness * Mixer::Get().Gain(group);
    fed_->SetGain(gain);
    fed_->Update();
    Mixer::Get().Note({}, group, gain);
  }
  return IsPlaying() || !one_shots_.empty() || fed_;
}

void SoundSource::Advance(Playback& playback, bool looping, float loudness) {
  Mixer& mixer = Mixer::Get();
  const float speed = std::max(pitch, kLowestPitch);
  const float gain = mixer.device_ ? loudness * mixer.Gain(group) : 0;
  if (gain <= 0) {
    // Time still runs on below, so the clip comes back where it would have been.
    playback.voice.reset();
  } else if (!playback.voice) {
    playback.voice = mixer.device_->OpenClip(*playback.clip, static_cast<float>(playback.time));
  }
  if (DeviceVoice* voice = playback.voice.get()) {
    voice->SetGain(gain);
    voice->SetPitch(speed);
    voice->SetLooping(looping);
    voice->Update();
    mixer.Note(playback.clip->Name(), group, gain);
  }

  const double length = playback.clip->Length();
  playback.time += Time::kRealDelta * speed;
  if (playback.time < length) return;
  if (looping && length > 0) {
    // Keeps the overshoot: 2.3 seconds into a clip of 2 becomes 0.3.
    playback.time = std::fmod(playback.time, length);
  } else {
    // The device may lag behind the frame clock, so the mixer plays out the tail. It gets the
    // loudness without the group's gain, which it applies itself each frame.
    mixer.LetRingOut(std::move(playback.voice), *playback.clip, group, loudness, 0);
    playback = {};
  }
}

}  // namespace kolvar
