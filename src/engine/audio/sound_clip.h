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
  explicit SoundClip(std::filesystem::path file, std::string name = {});

  /// As the content names it, `car/idle`; empty for a file loaded by path.
  const std::string& Name() const { return name_; }

  /// Seconds.
  float Length() const { return length_; }
  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
  std::string name_;
  float length_;
};

}  // namespace kolvar
