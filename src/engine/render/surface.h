#pragma once

#include <cstdint>
#include <glm/glm.hpp>

namespace kolvar {

/// Whole pixels, counted from the lower left corner.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;

  /// Rounds edges rather than sizes, so rectangles that touch leave no gap.
  static PixelRect Nearest(const glm::vec2& low, const glm::vec2& high) {
    const glm::ivec2 from(glm::round(low)), to(glm::round(high));
    return {from.x, from.y, to.x - from.x, to.y - from.y};
  }

  glm::ivec2 size() const { return {width, height}; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelRect&) const = default;
};

/// Where drawing goes: a rectangle of the screen or of a render texture.
struct Surface {
  uint32_t framebuffer = 0;
  PixelRect area;
};

}  // namespace kolvar
