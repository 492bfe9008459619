#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace kolvar {

/// A sound file, sounds/NAME.ogg. Loading it reads no more than its length.
class SoundClip {
 public:
  static bool Exists(const std::string& name);
  static std::shared_ptr<SoundClip> Load(const std::string& name);

  /// Throws `DataError` for a file that is not a mono or stereo sound.
  explicit SoundClip(std::filesystem::path file);

  /// Seconds.
  float Length() const { return length_; }
  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
  float length_;
};

}  // namespace kolvar
