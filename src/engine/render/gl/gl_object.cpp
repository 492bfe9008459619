/*
 * Creates and deletes names in the graphics driver, and keeps the device's set of living objects
 * in step. An object is either empty, with no device and name 0, or registered with the device
 * that it must be released through.
 */
#include "engine/render/gl/gl_object.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/device.h"

namespace kolvar {

uint32_t GlObject::Create(Device& device, Kind kind) {
  // Frees an earlier name first, so that creating again does not leak it.
  Release();
  switch (kind) {
    case Kind::Texture:
      glGenTextures(1, &name_);
      break;
    case Kind::Buffer:
      glGenBuffers(1, &name_);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &name_);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &name_);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &name_);
      break;
    case Kind::Program:
      name_ = glCreateProgram();
      break;
  }
  kind_ = kind;
  device_ = &device;
  device.objects_.insert(this);
  return name_;
}

void GlObject::Release() {
  // Makes a second release harmless, as when the destructor runs after the device has already
  // emptied this object.
  if (!device_) return;
  switch (kind_) {
    case Kind::Texture:
      glDeleteTextures(1, &name_);
      break;
    case Kind::Buffer:
      glDeleteBuffers(1, &name_);
      break;
    case Kind::VertexArray:
      glDeleteVertexArrays(1, &name_);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &name_);
      break;
    case Kind::Renderbuffer:
      glDeleteRenderbuffers(1, &name_);
      break;
    case Kind::Program:
      glDeleteProgram(name_);
      break;
  }
  device_->objects_.erase(this);
  device_ = nullptr;
  name_ = 0;
}

}  // namespace kolvar
