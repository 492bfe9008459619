#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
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

  /// A clip that went to the device in the last frame, at the gain it was given.
  struct Heard {
    std::string clip;  ///< Its name; empty for fed samples.
    SoundGroup group;
    float gain;
  };
  /// While on, each frame notes what it sent to the device, until `TakeHeard` collects it.
  /// Turning it off forgets what was not collected.
  void KeepTally(bool on);
  std::vector<Heard> TakeHeard() { return std::exchange(heard_, {}); }

 private:
  friend class SoundSource;

  /// A voice that belongs to no source.
  struct LooseVoice {
    std::unique_ptr<DeviceVoice> voice;
    std::string clip;  ///< The clip's name, for the tally.
    SoundGroup group;
    float volume;
    float seconds_left;
  };

  float Gain(SoundGroup group) const;
  /// Takes over a voice that has `seconds` to go by the frame clock.
  void LetRingOut(std::unique_ptr<DeviceVoice> voice, const SoundClip& clip, SoundGroup group,
                  float volume, float seconds);
  void Update();
  void Note(const std::string& clip, SoundGroup group, float gain);

  std::array<float, 3> levels_{};
  std::unique_ptr<SoundDevice> device_;
  bool loopback_ = false;
  std::vector<LooseVoice> loose_voices_;
  std::vector<Ref<SoundSource>> sounding_;
  bool keeping_tally_ = false;
  std::vector<Heard> heard_;
};

}  // namespace kolvar
