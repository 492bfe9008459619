#pragma once

namespace kolvar {

/// An OpenGL ES 3 context that needs no display, current for as long as it lives.
class OffscreenContext {
 public:
  /// Throws, saying what to install, when there is no driver.
  OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;
  ~OffscreenContext();

 private:
  void* display_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace kolvar
