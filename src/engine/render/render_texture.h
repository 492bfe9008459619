#pragma once

#include "engine/render/texture.h"

namespace kolvar {

/// A texture that cameras and screen effects draw into.
class RenderTexture : public Texture {
 public:
  /// The float formats fall back to bytes on a device that cannot draw into them.
  enum class Format { Color, FloatColor, FloatRed };
  enum class Depth { None, Buffer };

  static std::shared_ptr<RenderTexture> Create(int width, int height, Depth depth = Depth::Buffer,
                                               Format format = Format::Color);

  Format format() const { return format_; }
  Depth depth() const { return depth_; }

  /// What has been drawn into it.
  Picture Read() const;

  Surface GetSurface(Device& device) const;
  uint32_t Upload(Device& device) const override;
  uint32_t depth_name() const { return depth_texture_.name(); }

 private:
  RenderTexture(glm::ivec2 size, Depth depth, Format format)
      : Texture(size, {}), depth_(depth), format_(format) {}

  Depth depth_;
  Format format_;
  mutable GlObject framebuffer_;
  mutable GlObject depth_texture_;
};

/// A target with four samples to a pixel, to be copied into a `RenderTexture` when drawn.
class MultisampleTarget {
 public:
  /// A surface of `size`; the storage only ever grows.
  Surface GetSurface(Device& device, glm::ivec2 size);

 private:
  glm::ivec2 size_{0};
  GlObject framebuffer_, color_, depth_;
};

}  // namespace kolvar
