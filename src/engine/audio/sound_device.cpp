/*
 * Plays sounds through OpenAL, on the sound card or on a loopback device that renders only when
 * asked. A short clip is one buffer, kept by the device and shared by its voices; a long clip or
 * fed samples go through a queue of buffers that the voice itself owns. Opening a voice starts
 * nothing: its Update fills the queue, then starts the source, and has to be called again each
 * frame to keep a stream going.
 */
#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <map>

#include "engine/audio/sound_clip.h"

namespace kolvar {
namespace {

/// Longer files are streamed, so that neither memory nor one frame pays for a whole tune.
constexpr float kLongestKeptSeconds = 2.5f;
constexpr float kChunkSeconds = 0.2f;
/// Two seconds in hand carry the music across the loading of a scene.
constexpr int kChunksAhead = 10;
constexpr int kLoopbackChannels = 2;

// OpenAL copies the samples, so the caller may let go of them at once. The buffer is the caller's
// to delete.
ALuint NewBuffer(std::span<const int16_t> samples, SampleFormat format) {
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size_bytes()), format.rate);
  return buffer;
}

}  // namespace

// Stopping a playing source marks its queued buffers as played, so they can be taken off and
// deleted. A short clip's buffer belongs to the device and stays.
DeviceVoice::~DeviceVoice() {
  alSourceStop(source_);
  if (streamed_) DropPlayedBuffers();
  alDeleteSources(1, &source_);
}

void DeviceVoice::SetGain(float gain) { alSourcef(source_, AL_GAIN, gain); }

void DeviceVoice::SetPitch(float pitch) { alSourcef(source_, AL_PITCH, pitch); }

void DeviceVoice::SetLooping(bool looping) {
  looping_ = looping;
  // AL_LOOPING would repeat just the chunks in the queue, so a streamed voice loops in DecodeAhead
  // by seeking back.
  if (!streamed_) alSourcei(source_, AL_LOOPING, looping);
}

void DeviceVoice::Feed(std::span<const int16_t> samples, SampleFormat format) {
  // A source that ran dry counts whatever is queued on it as played, until it is rewound.
  if (Query(AL_SOURCE_STATE) == AL_STOPPED) {
    DropPlayedBuffers();
    alSourceRewind(source_);
  }
  const ALuint buffer = NewBuffer(samples, format);
  alSourceQueueBuffers(source_, 1, &buffer);
}

void DeviceVoice::Update() {
  if (streamed_) {
    DropPlayedBuffers();
    DecodeAhead();
  }
  // Only a source that has never run or was rewound is started, so a short clip that has stopped
  // is not begun again. The queue check holds back a stream with nothing to play yet.
  const bool waiting = Query(AL_SOURCE_STATE) == AL_INITIAL;
  if (waiting && Query(AL_BUFFERS_QUEUED) > 0) alSourcePlay(source_);
}

// While a decoder is left, a source that ran dry is only waiting for data.
bool DeviceVoice::IsFinished() const { return !decoder_ && Query(AL_SOURCE_STATE) != AL_PLAYING; }

int DeviceVoice::Query(int property) const {
  ALint value = 0;
  alGetSourcei(source_, property, &value);
  return value;
}

void DeviceVoice::DropPlayedBuffers() {
  for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = 0;
    // A buffer cannot be deleted while it is still queued.
    alSourceUnqueueBuffers(source_, 1, &buffer);
    alDeleteBuffers(1, &buffer);
  }
}

// One chunk a frame fills the queue twelve times faster than it drains.
void DeviceVoice::DecodeAhead() {
  if (!decoder_ || Query(AL_BUFFERS_QUEUED) >= kChunksAhead) return;
  std::vector<int16_t> samples = decoder_->Read(kChunkSeconds);
  // An empty read means the end. A loop goes back and reads on in the same call, so the queue gets
  // its chunk this frame too; if that is also empty, the decoder is dropped.
  if (samples.empty() && looping_) {
    decoder_->Seek(0);
    samples = decoder_->Read(kChunkSeconds);
  }
  if (samples.empty()) {
    decoder_.reset();
  } else {
    Feed(samples, decoder_->Format());
  }
}

struct SoundDevice::Handles {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::map<std::filesystem::path, ALuint> kept_files;

  // Buffers go while their context is current, the context is released before it is destroyed, and
  // the device closes last. The checks let Open give up halfway.
  ~Handles() {
    for (const auto& [file, buffer] : kept_files) alDeleteBuffers(1, &buffer);
    if (context) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }
};

SoundDevice::SoundDevice(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

SoundDevice::~SoundDevice() = default;

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers() { return Open(false); }

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback() { return Open(true); }

std::unique_ptr<SoundDevice> SoundDevice::Open(bool loopback) {
  auto handles = std::make_unique<Handles>();
  handles->device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  if (!handles->device) return nullptr;

  std::vector<ALCint> attributes = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
  if (loopback) {
    // A loopback context must be told its format, and Render counts on interleaved float stereo.
    attributes.insert(attributes.end(),
                      {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                       ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate});
  }
  // OpenAL reads the list up to a zero.
  attributes.push_back(0);
  handles->context = alcCreateContext(handles->device, attributes.data());
  if (!handles->context || !alcMakeContextCurrent(handles->context)) return nullptr;
  return std::unique_ptr<SoundDevice>(new SoundDevice(std::move(handles)));
}

void SoundDevice::SetSuspended(bool suspended) {
  if (suspended) {
    alcDevicePauseSOFT(handles_->device);
  } else {
    alcDeviceResumeSOFT(handles_->device);
  }
}

std::unique_ptr<DeviceVoice> SoundDevice::NewVoice() {
  ALuint source = 0;
  alGenSources(1, &source);
  if (source == 0) return nullptr;
  alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  return std::unique_ptr<DeviceVoice>(new DeviceVoice(source));
}

std::unique_ptr<DeviceVoice> SoundDevice::OpenClip(const SoundClip& clip, float offset) {
  std::unique_ptr<DeviceVoice> voice = NewVoice();
  if (!voice) return nullptr;
  if (clip.Length() > kLongestKeptSeconds) {
    voice->streamed_ = true;
    voice->decoder_ = std::make_unique<SoundDecoder>(clip.File());
    if (offset > 0) voice->decoder_->Seek(offset);
    return voice;
  }
  // A new entry starts as 0, which marks a file not decoded yet. If the decoder throws, it stays 0
  // and the next call tries again.
  ALuint& buffer = handles_->kept_files[clip.File()];
  if (buffer == 0) {
    SoundDecoder decoder(clip.File());
    buffer = NewBuffer(decoder.Read(clip.Length()), decoder.Format());
  }
  alSourcei(voice->source_, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(voice->source_, AL_SEC_OFFSET, offset);
  return voice;
}

std::unique_ptr<DeviceVoice> SoundDevice::OpenStream() {
  std::unique_ptr<DeviceVoice> voice = NewVoice();
  if (voice) voice->streamed_ = true;
  return voice;
}

std::vector<float> SoundDevice::Render(float seconds) {
  // Half a second is 22050 frames, so 44100 samples. A fraction of a frame is dropped.
  const auto frames = static_cast<ALCsizei>(seconds * kLoopbackRate);
  std::vector<float> samples(static_cast<size_t>(frames) * kLoopbackChannels);
  alcRenderSamplesSOFT(handles_->device, samples.data(), frames);
  return samples;
}

}  // namespace kolvar
