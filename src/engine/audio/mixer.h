#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/content/asset.h"

namespace kolvar {

class SoundDevice;
class SoundSource;
class DeviceVoice;

enum class SoundGroup { Music, Sfx, Dialogue };

/// The levels of the sound groups, and the way out to a device. Until a device is opened the game
/// is silent, decodes nothing and behaves the same.
class Mixer : public Object {
 public:
  enum class Output { Speakers, Loopback };

  /// Decibels at and below which a group is silent.
  static constexpr float kSilence = -80;

  static Mixer& Get();
  Mixer();
  ~Mixer() override;

  /// False, with a warning, when there is no such device. The first one opened stays.
  bool Open(Output output);
  /// What a loopback device plays in the next `seconds`, as interleaved stereo samples.
  std::vector<float> Listen(float seconds);

  float Level(SoundGroup group) const { return levels_[static_cast<size_t>(group)]; }
  void SetLevel(SoundGroup group, float decibels);

  /// Plays a clip to its end, whatever becomes of the caller or the scene. No clip, no sound.
  void Play(const Asset<SoundClip>& clip, float volume = 1, SoundGroup group = SoundGroup::Sfx);

 private:
  friend class SoundSource;

  /// A voice that belongs to no source.
  struct LooseVoice {
    std::unique_ptr<DeviceVoice> voice;
    SoundGroup group;
    float volume;
    float seconds_left;
  };

  float Gain(SoundGroup group) const;
  /// Takes over a voice that has `seconds` to go by the frame clock.
  void LetRingOut(std::unique_ptr<DeviceVoice> voice, SoundGroup group, float volume,
                  float seconds);
  void Update();

  std::array<float, 3> levels_{};
  std::unique_ptr<SoundDevice> device_;
  bool loopback_ = false;
  std::vector<LooseVoice> loose_voices_;
  std::vector<Ref<SoundSource>> sounding_;
};

}  // namespace kolvar
