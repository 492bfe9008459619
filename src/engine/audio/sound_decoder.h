#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace kolvar {

struct SampleFormat {
  int channels = 1;  ///< One or two, interleaved.
  int rate = 44100;  ///< Frames a second.
};

/// Reads a sound file piece by piece. Opening it decodes nothing.
class SoundDecoder {
 public:
  /// Throws `DataError` when the file is missing, damaged or has more than two channels.
  explicit SoundDecoder(const std::filesystem::path& file);
  ~SoundDecoder();

  SampleFormat Format() const;
  float Seconds() const;

  void Seek(float seconds);

  /// The next samples; fewer than asked for at the end of the file, and none after it.
  std::vector<int16_t> Read(float seconds);

 private:
  struct File;
  std::unique_ptr<File> file_;
};

}  // namespace kolvar
