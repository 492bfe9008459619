#pragma once

#include <string>

namespace kolvar {

/// A stretch of road along x, such as the space that a crossroad keeps free of buildings.
struct EnvironmentGap {
  float start = 0;
  float width = 0;

  float End() const { return start + width; }
  std::string ToString() const;

  /// Whether [start, end] and [gap_start, gap_start + gap_width] share a point; touching counts.
  static bool IsInGap(float start, float end, float gap_start, float gap_width) {
    return start <= gap_start + gap_width && end >= gap_start;
  }
  static bool IsInGap(float start, float end, const EnvironmentGap& gap) {
    return IsInGap(start, end, gap.start, gap.width);
  }
};

}  // namespace kolvar
