#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/animation/property.h"

namespace kolvar {

/// The course of one property through one clip.
struct AnimationTrack {
  enum class Blend { Replace, Add, Multiply };

  struct Key {
    float time = 0;
    Vec4 value{0};
    Ease ease = Ease::Smooth;  ///< Of the way here from the key before.
  };

  /// Holds the first value before the first key, and the last after the last.
  Vec4 Sample(float time) const;
  /// Changes the axes of `value` that this track drives.
  void Apply(float time, Vec4& value) const;

  size_t property = 0;
  Axes axes = 0;
  Blend blend = Blend::Replace;
  std::vector<Key> keys;  ///< By rising time; never empty.
};

}  // namespace kolvar
