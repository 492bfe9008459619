#pragma once

#include <vector>

#include "engine/base/math.h"

namespace kolvar {

/// A function drawn through keys. It holds its first and last values outside them.
struct Curve {
  std::vector<Vec2> keys;  ///< (input, value), by rising input.
  bool smooth = false;     ///< Rounds the corners, without overshooting a key.

  /// 0 when there are no keys.
  float Evaluate(float input) const;
};

}  // namespace kolvar
