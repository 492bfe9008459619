#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/gl/gl_object.h"
#include "engine/render/picture.h"
#include "engine/render/surface.h"

namespace kolvar {

class Json;

struct TextureSettings {
  bool repeat = false;   ///< Otherwise the edges stretch.
  bool mipmaps = false;  ///< For pictures that are drawn much smaller than they are.
};

/// A picture that can be drawn. A file is decoded only when its pixels are wanted, and nothing
/// reaches the graphics device before something draws.
class Texture {
 public:
  /// `art/NAME.png`.
  static bool Exists(const std::string& name);
  static std::shared_ptr<Texture> Load(const std::string& name);
  /// What `art/NAME.sprite.json` says about the picture; null when there is no such file.
  static const Json& Notes(const std::string& name);
  /// Clear to begin with.
  static std::shared_ptr<Texture> Create(int width, int height, TextureSettings settings = {});
  static std::shared_ptr<Texture> Create(Picture picture, TextureSettings settings = {});

  /// Decodes the files of `textures` side by side and uploads them.
  static void UploadAll(Device& device, std::span<const std::shared_ptr<Texture>> textures);

  virtual ~Texture() = default;

  int width() const { return size_.x; }
  int height() const { return size_.y; }
  Vec2 size() const { return size_; }

  const Picture& picture() const;
  /// The pixels to write to, row 0 at the bottom. Changes show after `Apply`.
  std::span<Rgba8> EditPixels();
  void Apply() { Apply({0, 0, size_.x, size_.y}); }
  void Apply(const PixelRect& changed);

  /// Brings the device's copy up to date and returns the driver's name for it.
  virtual uint32_t Upload(Device& device) const;
  /// Known once uploaded.
  bool opaque() const { return opaque_; }
  uint32_t serial() const { return serial_; }

 protected:
  /// The texture unit for uploads, which may happen while a draw call is being set up.
  static constexpr int kScratchUnit = 15;

  Texture(glm::ivec2 size, TextureSettings settings);

  /// Makes and binds the device's copy, with no pixels yet.
  void Allocate(Device& device, uint32_t format) const;

  glm::ivec2 size_;
  mutable GlObject texture_;

 private:
  Picture Decode() const;
  void Send(Device& device, Picture rows, int first_row) const;

  TextureSettings settings_;
  uint32_t serial_;
  std::filesystem::path file_;                 ///< Empty for a texture made at run time.
  mutable Picture picture_;                    ///< Empty while `file_` has the pixels.
  mutable int stale_from_ = 0, stale_to_ = 0;  ///< The rows that the device has not seen.
  mutable bool opaque_ = false;
};

}  // namespace kolvar
