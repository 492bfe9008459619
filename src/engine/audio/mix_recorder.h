#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kolvar {

/// Listens to everything the game plays, through the loopback device, one frame at a time: writes
/// it to a WAV file, measures its levels and counts what each clip sounded for. So a script can
/// check the mix without anyone listening.
class MixRecorder {
 public:
  /// Throws `std::runtime_error` when the file cannot be written.
  explicit MixRecorder(const std::filesystem::path& file);
  ~MixRecorder();

  /// Takes the frame just played. Opens the loopback device first if none is open, as after a
  /// restart; if the speakers are open instead, there is nothing to hear.
  void TakeFrame();

  double Seconds() const { return static_cast<double>(frames_) / kRate; }
  /// The largest sample, where 1 is full scale.
  float Peak() const { return peak_; }
  /// Samples at or past full scale, which a 16-bit file would clip.
  long Clipped() const { return clipped_; }
  /// The level of each whole second, in decibels of full scale.
  const std::vector<float>& SecondLevels() const { return second_levels_; }
  /// Seconds in which a clip whose name starts with `prefix` went to the device at a gain that can
  /// be heard; samples fed from code are named "".
  double HeardSeconds(const std::string& prefix) const;
  /// One JSON line: seconds, peak and level in dBFS, clipped samples, and seconds heard of each
  /// clip.
  std::string Report() const;

  /// About -40 dB, below which a sound in a full mix is not heard.
  static constexpr float kAudible = 0.01f;

 private:
  static constexpr int kRate = 44100;

  struct File;
  std::unique_ptr<File> file_;
  long frames_ = 0;
  float peak_ = 0;
  long clipped_ = 0;
  double total_energy_ = 0;
  double second_energy_ = 0;
  long second_frames_ = 0;
  std::vector<float> second_levels_;
  /// Game frames in which each clip was heard, by its name.
  std::map<std::string, long> heard_frames_;
};

}  // namespace kolvar
