/*
 * Makes the OpenGL storage behind drawing targets when it is first needed, and reads what was
 * drawn. Asking for a surface is what brings the texture and framebuffer into being, so the
 * objects themselves can be created without a device. The set-up puts back the framebuffer bound
 * before it, which lets it happen in the middle of other drawing. The multisampled target works
 * the same way, but replaces its storage when a larger size is asked for.
 */
#include "engine/render/render_texture.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/device.h"
#include "engine/render/renderer.h"

namespace kolvar {
namespace {

// OpenGL ES 3 promises at least this many samples for the two formats used below.
constexpr int kSamples = 4;

/// Binds a new framebuffer, and the one that was bound before when it goes: a target may first be
/// needed in the middle of drawing into another.
class FramebufferSetUp {
 public:
  FramebufferSetUp(Device& device, GlObject& framebuffer) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Create(device, GlObject::Kind::Framebuffer));
  }
  ~FramebufferSetUp() { glBindFramebuffer(GL_FRAMEBUFFER, previous_); }

 private:
  GLint previous_ = 0;
};

}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, Depth depth,
                                                     Format format) {
  return std::shared_ptr<RenderTexture>(new RenderTexture({width, height}, depth, format));
}

uint32_t RenderTexture::Upload(Device& device) const {
  // The storage is made once; later calls just give the name.
  if (texture_) return texture_.name();
  const FramebufferSetUp set_up(device, framebuffer_);
  const bool bytes = format_ == Format::Color || !device.has_float_targets();
  Allocate(device, bytes ? GL_RGBA8 : format_ == Format::FloatRed ? GL_R16F : GL_RGBA16F);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.name(), 0);
  if (depth_ == Depth::Buffer) {
    glBindTexture(GL_TEXTURE_2D, depth_texture_.Create(device, GlObject::Kind::Texture));
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size_.x, size_.y);
    // OpenGL ES 3 treats a depth texture read without comparison as incomplete under linear
    // filtering, so it must be nearest.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D,
                           depth_texture_.name(), 0);
  }
  const GLfloat clear[4] = {};
  // New storage has undefined contents, and a clear is cut to the scissor rectangle, which may
  // belong to another target. The test is left on whatever it was before, so callers must expect
  // that.
  glDisable(GL_SCISSOR_TEST);
  glClearBufferfv(GL_COLOR, 0, clear);
  glEnable(GL_SCISSOR_TEST);
  return texture_.name();
}

Surface RenderTexture::GetSurface(Device& device) const {
  // Called for its effect: it fills in `framebuffer_`, whose name is used next.
  Upload(device);
  return {framebuffer_.name(), {0, 0, size_.x, size_.y}};
}

Picture RenderTexture::Read() const {
  Device& device = Renderer::Get().device();
  // Float formats are first copied into a byte target. That one has the default `Format::Color`,
  // so the call goes only one level deep.
  if (format_ != Format::Color) {
    const auto bytes = Create(size_.x, size_.y, Depth::None);
    device.Copy(GetSurface(device), bytes->GetSurface(device));
    return bytes->Read();
  }
  Picture picture(size_);
  device.Read(GetSurface(device), picture.pixels);
  DivideByAlpha(picture.pixels);
  return picture;
}

Surface MultisampleTarget::GetSurface(Device& device, glm::ivec2 size) {
  if (!framebuffer_ || size.x > size_.x || size.y > size_.y) {
    // Each side grows by itself: 800 by 600 followed by 600 by 800 gives 800 by 800, after which
    // both fit without new storage.
    size_ = glm::max(size_, size);
    const FramebufferSetUp set_up(device, framebuffer_);
    const auto attach = [&](GlObject& buffer, GLenum format, GLenum attachment) {
      glBindRenderbuffer(GL_RENDERBUFFER, buffer.Create(device, GlObject::Kind::Renderbuffer));
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size_.x, size_.y);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.name());
    };
    attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  }
  // The area is the size asked for, which may be just a corner of the storage.
  return {framebuffer_.name(), {0, 0, size.x, size.y}};
}

}  // namespace kolvar
