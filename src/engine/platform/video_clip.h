#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/platform/temp_folder.h"
#include "engine/render/picture.h"

namespace kolvar {

class SoundClip;

/// An Ogg Theora film, video/NAME.ogv, with the Vorbis sound that is laid beside its pictures.
/// Loading reads the file once and keeps its compressed pictures; it decodes none of them.
class VideoClip {
 public:
  static bool Exists(const std::string& name);
  static std::shared_ptr<VideoClip> Load(const std::string& name);

  /// Throws `DataError` for a file that holds no Theora pictures.
  explicit VideoClip(const std::filesystem::path& file);
  ~VideoClip();
  VideoClip(const VideoClip&) = delete;
  VideoClip& operator=(const VideoClip&) = delete;

  glm::ivec2 Size() const { return size_; }
  float FramesPerSecond() const { return frames_per_second_; }
  int FrameCount() const { return static_cast<int>(frames_.size()); }
  /// Seconds.
  float Length() const { return FrameCount() / frames_per_second_; }
  /// None for a silent film.
  const std::shared_ptr<SoundClip>& Sound() const { return sound_; }

 private:
  friend class VideoDecoder;
  struct Headers;

  glm::ivec2 size_{0};
  float frames_per_second_ = 1;
  std::unique_ptr<Headers> headers_;
  std::vector<std::string> frames_;  ///< One compressed packet each; empty repeats the last.
  std::optional<TempFolder> sound_folder_;
  std::shared_ptr<SoundClip> sound_;
};

/// Turns a clip's pictures into pixels, one after another.
class VideoDecoder {
 public:
  explicit VideoDecoder(std::shared_ptr<const VideoClip> clip);
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  /// Decodes the next frame into `picture`, which takes the clip's size with row 0 at the bottom.
  /// False once the clip has ended.
  bool Next(Picture& picture);
  /// Of the frame that `Next` gave last, from 0; -1 before the first.
  int Frame() const { return next_ - 1; }

 private:
  std::shared_ptr<const VideoClip> clip_;
  void* decoder_ = nullptr;
  int next_ = 0;
};

}  // namespace kolvar
