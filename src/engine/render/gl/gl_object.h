#pragma once

#include <cstdint>

namespace kolvar {

class Device;

/// Owns one name in the graphics driver. It empties when its device goes, so an asset may outlive
/// the device and upload itself again to the next.
class GlObject {
 public:
  enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

  GlObject() = default;
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject() { Release(); }

  uint32_t Create(Device& device, Kind kind);
  void Release();

  uint32_t name() const { return name_; }
  explicit operator bool() const { return name_ != 0; }

 private:
  Device* device_ = nullptr;
  Kind kind_ = Kind::Texture;
  uint32_t name_ = 0;
};

}  // namespace kolvar
