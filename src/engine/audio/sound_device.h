#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/sound_decoder.h"

namespace kolvar {

class SoundClip;

/// One sound on its way to the device. It falls silent when destroyed, and must not outlive the
/// device that made it.
class DeviceVoice {
 public:
  ~DeviceVoice();

  void SetGain(float gain);
  void SetPitch(float pitch);
  void SetLooping(bool looping);

  /// Appends raw samples to a voice made by SoundDevice::OpenStream.
  void Feed(std::span<const int16_t> samples, SampleFormat format);

  /// Starts the voice and keeps it supplied. Call it every frame, after the setters.
  void Update();

  bool IsFinished() const;

 private:
  friend class SoundDevice;
  explicit DeviceVoice(unsigned source) : source_(source) {}

  int Query(int property) const;
  void DropPlayedBuffers();
  void DecodeAhead();

  unsigned source_;
  bool streamed_ = false;
  bool looping_ = false;
  std::unique_ptr<SoundDecoder> decoder_;  ///< Of a long file, until its end is reached.
};

/// The sound card, or a stand-in whose output can be read back. Only one may be open at a time.
class SoundDevice {
 public:
  static constexpr int kLoopbackRate = 44100;

  /// Both give none when the device cannot be opened.
  static std::unique_ptr<SoundDevice> OpenSpeakers();
  static std::unique_ptr<SoundDevice> OpenLoopback();
  ~SoundDevice();

  /// A voice for a clip from `offset` seconds on; none when all voices are taken.
  /// Short clips are decoded once and kept, long ones are streamed.
  std::unique_ptr<DeviceVoice> OpenClip(const SoundClip& clip, float offset);
  std::unique_ptr<DeviceVoice> OpenStream();

  /// Holds every voice where it is. Not for a loopback device, which only plays when asked.
  void SetSuspended(bool suspended);

  /// Mixes the next `seconds` of a loopback device into interleaved stereo samples.
  std::vector<float> Render(float seconds);

 private:
  struct Handles;
  explicit SoundDevice(std::unique_ptr<Handles> handles);

  static std::unique_ptr<SoundDevice> Open(bool loopback);
  static std::unique_ptr<DeviceVoice> NewVoice();

  std::unique_ptr<Handles> handles_;
};

}  // namespace kolvar
