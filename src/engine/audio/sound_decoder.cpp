/*
 * Wraps libsndfile to hand out a sound as interleaved 16-bit pieces, each Read going on where the
 * last Read or Seek left off.
 */
#include "engine/audio/sound_decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/json.h"

namespace kolvar {

struct SoundDecoder::File {
  SF_INFO info{};
  std::unique_ptr<SNDFILE, decltype(&sf_close)> handle{nullptr, sf_close};
};

SoundDecoder::SoundDecoder(const std::filesystem::path& file) : file_(std::make_unique<File>()) {
  // The info must be zeroed before a file is opened for reading, which its initializer sees to.
  file_->handle.reset(sf_open(file.c_str(), SFM_READ, &file_->info));
  // With no handle to ask, a null one gives the error of the last failed open.
  if (!file_->handle) throw DataError(file.string() + ": " + sf_strerror(nullptr));
  if (file_->info.channels > 2) {
    throw DataError(file.string() + ": a sound must be mono or stereo");
  }
}

SoundDecoder::~SoundDecoder() = default;

SampleFormat SoundDecoder::Format() const { return {file_->info.channels, file_->info.samplerate}; }

float SoundDecoder::Seconds() const {
  return static_cast<float>(file_->info.frames) / file_->info.samplerate;
}

void SoundDecoder::Seek(float seconds) {
  const auto frame = static_cast<sf_count_t>(seconds * file_->info.samplerate);
  // A time past the end lands on the end, where the next Read gives nothing.
  sf_seek(file_->handle.get(), std::clamp<sf_count_t>(frame, 0, file_->info.frames), SEEK_SET);
}

std::vector<int16_t> SoundDecoder::Read(float seconds) {
  // Rounded up, so 100.2 frames ask for 101 and the last one is not lost.
  const auto wanted = static_cast<sf_count_t>(std::ceil(seconds * file_->info.samplerate));
  std::vector<float> decoded(wanted * file_->info.channels);
  decoded.resize(sf_readf_float(file_->handle.get(), decoded.data(), wanted) *
                 file_->info.channels);

  // Vorbis overshoots full scale, which libsndfile's own 16-bit reader would wrap into a click.
  std::vector<int16_t> samples(decoded.size());
  // After the clamp 1.3 becomes 32767 and -1.3 becomes -32767.
  std::ranges::transform(decoded, samples.begin(), [](float sample) {
    return static_cast<int16_t>(std::clamp(sample, -1.f, 1.f) *
                                std::numeric_limits<int16_t>::max());
  });
  return samples;
}

}  // namespace kolvar
