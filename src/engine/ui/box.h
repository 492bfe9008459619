#pragma once

#include "engine/base/math.h"

namespace kolvar {

/// An upright box by its corners, y up.
struct Box {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  /// The point at these shares of the width and height.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  Vec2 Centre() const { return At({0.5f, 0.5f}); }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  Box Within(const Box& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
};

}  // namespace kolvar
