#pragma once

#include "engine/base/math.h"

namespace kolvar {

/// The size of the window's picture in pixels. It is 1280x720 in a new world.
class Screen {
 public:
  static constexpr glm::ivec2 kDesignSize{1280, 720};

  static void SetSize(int width, int height);
  static int Width();
  static int Height();
  static Vec2 Size() { return {Width(), Height()}; }
  static float Aspect() { return Size().x / Size().y; }
};

}  // namespace kolvar
