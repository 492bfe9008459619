#pragma once

#include <cmath>
#include <cstdint>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace kolvar {

/// A colour in four bytes, not multiplied by its alpha.
struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static Rgba8 From(const Color& color) {
    const auto byte = [](float channel) {
      return static_cast<uint8_t>(
          std::lround((channel > 0 ? (channel < 1 ? channel : 1) : 0) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
  }
  Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  bool operator==(const Rgba8&) const = default;
};

/// The one vertex layout. A triangle's front is the side from which it runs clockwise, which is
/// where cross(b - a, c - a) points.
struct Vertex {
  Vec3 position{0};
  Vec2 uv{0};  ///< (0, 0) is a picture's lower left corner.
  Rgba8 color{255, 255, 255, 255};
  Vec3 normal{0, 0, -1};
  Vec2 uv2{0};  ///< For stickers.
};

}  // namespace kolvar
