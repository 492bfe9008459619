/*
 * Drives the listed sources and the voices without a source once a frame, at the Settle stage, and
 * holds the one device they play through. Sources put themselves on the list and leave it when
 * their own update has no more to do. Loose voices stay until they finish or their time by the
 * frame clock is up. While the tally is on, gains above zero are noted for a listener to collect.
 */
#include "engine/audio/mixer.h"

#include <cmath>

#include "engine/audio/sound_device.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "engine/scene/world.h"

namespace kolvar {
namespace {

/// How far the device may lag behind the frame clock before a sound's tail is cut.
constexpr float kLatencyAllowance = 0.5f;

}  // namespace

Mixer& Mixer::Get() { return Service<Mixer>(); }

Mixer::Mixer() {
  World::On(Stage::Settle).Add(this, &Mixer::Update);
  // The speakers would run ahead of a frame clock that stands.
  Application::OnPause.Add(this, [this](bool paused) {
    if (device_ && !loopback_) device_->SetSuspended(paused);
  });
}

// device_ is declared before loose_voices_, so the voices are destroyed first, as they must not
// outlive it.
Mixer::~Mixer() = default;

bool Mixer::Open(Output output) {
  if (device_) return true;
  loopback_ = output == Output::Loopback;
  device_ = loopback_ ? SoundDevice::OpenLoopback() : SoundDevice::OpenSpeakers();
  if (!device_) Log::Warning("No sound device could be opened; the game will be silent.");
  return device_ != nullptr;
}

std::vector<float> Mixer::Listen(float seconds) {
  if (!device_ || !loopback_) throw std::logic_error("only a loopback device can be listened to");
  return device_->Render(seconds);
}

void Mixer::SetLevel(SoundGroup group, float decibels) {
  levels_[static_cast<size_t>(group)] = decibels;
}

float Mixer::Gain(SoundGroup group) const {
  // -20 dB gives 0.1, and 0 dB, the starting level, gives 1.
  return Level(group) > kSilence ? std::pow(10.f, Level(group) / 20) : 0;
}

void Mixer::Play(const Asset<SoundClip>& clip, float volume, SoundGroup group) {
  if (clip && device_)
    LetRingOut(device_->OpenClip(*clip, 0), *clip, group, volume, clip->Length());
}

void Mixer::KeepTally(bool on) {
  keeping_tally_ = on;
  if (!on) heard_.clear();
}

void Mixer::Note(const std::string& clip, SoundGroup group, float gain) {
  if (keeping_tally_ && gain > 0) heard_.push_back({clip, group, gain});
}

void Mixer::LetRingOut(std::unique_ptr<DeviceVoice> voice, const SoundClip& clip, SoundGroup group,
                       float volume, float seconds) {
  if (!voice) return;
  voice->SetLooping(false);
  loose_voices_.push_back(
      {std::move(voice), clip.Name(), group, volume, seconds + kLatencyAllowance});
}

void Mixer::Update() {
  std::erase_if(sounding_, [](SoundSource* source) {
    if (!source) return true;
    // Cleared first, so that only an update that returns true keeps the source listed.
    source->listed_ = false;
    RunProtected(*source, [source] { source->listed_ = source->Update(); });
    return !source->listed_;
  });
  // Runs after the sources, so a voice handed over by a clip that ended in this frame is supplied
  // without a gap.
  for (LooseVoice& loose : loose_voices_) {
    const float gain = loose.volume * Gain(loose.group);
    loose.voice->SetGain(gain);
    loose.voice->Update();
    // Asked after the voice's Update, because a voice not yet started counts as finished.
    if (!loose.voice->IsFinished()) Note(loose.clip, loose.group, gain);
    loose.seconds_left -= Time::kRealDelta;
  }
  std::erase_if(loose_voices_, [](const LooseVoice& loose) {
    return loose.seconds_left <= 0 || loose.voice->IsFinished();
  });
}

}  // namespace kolvar
