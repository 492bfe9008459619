/*
 * Pulls one game frame of sound at a time out of the mixer's loopback device, appends it to a
 * 16-bit WAV file and adds it to running sums of energy, peak and clipping. The same pass collects
 * the mixer's tally and counts frames for each clip name. TakeFrame is to run once per game frame,
 * since it renders a fixed kRealDelta of sound and heard time is counted in frames.
 */
#include "engine/audio/mix_recorder.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_device.h"
#include "engine/base/json.h"
#include "engine/scene/game_time.h"

namespace kolvar {
namespace {

constexpr int kChannels = 2;
/// The largest sample a 16-bit file holds.
constexpr float kFullScale = 32767.f / 32768.f;

// An amplitude of 1 gives 0 and 0.1 gives -20. The floor of -120 is what 1e-6 would give, and
// keeps silence from becoming minus infinity.
float Decibels(double amplitude) {
  return amplitude > 1e-6 ? static_cast<float>(20 * std::log10(amplitude)) : -120.f;
}

double Rounded(double value) { return std::round(value * 100) / 100; }

}  // namespace

struct MixRecorder::File {
  SNDFILE* handle = nullptr;
  // Closing completes the WAV header, so the file is whole only once the recorder is gone.
  ~File() {
    if (handle) sf_close(handle);
  }
};

MixRecorder::MixRecorder(const std::filesystem::path& file) : file_(std::make_unique<File>()) {
  // Samples are written as rendered, without resampling, so the two rates have to agree.
  static_assert(kRate == SoundDevice::kLoopbackRate);
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = kChannels;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  file_->handle = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!file_->handle) throw std::runtime_error("cannot write " + file.string());
  // Whatever goes past full scale is cut off, as a player's speakers would, never wrapped round.
  sf_command(file_->handle, SFC_SET_CLIPPING, nullptr, SF_TRUE);
}

MixRecorder::~MixRecorder() = default;

void MixRecorder::TakeFrame() {
  Mixer& mixer = Mixer::Get();
  // This succeeds with the speakers open too, since the first device stays; Listen then throws,
  // which is caught below.
  if (!mixer.Open(Mixer::Output::Loopback)) return;
  std::vector<float> samples;
  try {
    samples = mixer.Listen(Time::kRealDelta);
  } catch (const std::logic_error&) {
    return;  // The speakers are open: this is not a recording run.
  }

  sf_writef_float(file_->handle, samples.data(),
                  static_cast<sf_count_t>(samples.size() / kChannels));
  for (size_t i = 0; i < samples.size(); i += kChannels) {
    double energy = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
      const float sample = std::abs(samples[i + channel]);
      peak_ = std::max(peak_, sample);
      if (sample >= kFullScale) ++clipped_;
      energy += static_cast<double>(sample) * sample;
    }
    // The mean square over both channels: 0.5 on the left and silence on the right give 0.125, a
    // level of about -9 dB.
    second_energy_ += energy / kChannels;
    total_energy_ += energy / kChannels;
    ++frames_;
    // Only full seconds are listed; what is left at the end counts in the total alone.
    if (++second_frames_ == kRate) {
      second_levels_.push_back(Decibels(std::sqrt(second_energy_ / kRate)));
      second_energy_ = 0;
      second_frames_ = 0;
    }
  }

  // A set, so three sources sounding one clip in the same frame count as one frame.
  std::set<std::string> heard;
  for (const Mixer::Heard& sound : mixer.TakeHeard()) {
    if (sound.gain >= kAudible) heard.insert(sound.clip);
  }
  for (const std::string& clip : heard) ++heard_frames_[clip];
  // A restart brings a new mixer, which must be told again.
  mixer.KeepTally(true);
}

double MixRecorder::HeardSeconds(const std::string& prefix) const {
  long frames = 0;
  for (const auto& [clip, count] : heard_frames_) {
    if (clip.starts_with(prefix)) frames += count;
  }
  return frames * static_cast<double>(Time::kRealDelta);
}

std::string MixRecorder::Report() const {
  const double level = frames_ > 0 ? std::sqrt(total_energy_ / frames_) : 0;
  Json::Map heard;
  for (const auto& [clip, count] : heard_frames_) {
    heard.emplace_back(clip.empty() ? "fed" : clip, Rounded(count * Time::kRealDelta));
  }
  return Json(Json::Map{
                  {"seconds", Rounded(Seconds())},
                  {"peak_dbfs", Rounded(Decibels(peak_))},
                  {"level_dbfs", Rounded(Decibels(level))},
                  {"loudest_second_dbfs",
                   Rounded(second_levels_.empty()
                               ? -120.f
                               : *std::max_element(second_levels_.begin(), second_levels_.end()))},
                  {"clipped", static_cast<int64_t>(clipped_)},
                  {"heard_seconds", Json(std::move(heard))},
              })
      .Dump();
}

}  // namespace kolvar
