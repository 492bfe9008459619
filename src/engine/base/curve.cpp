/*
 * Evaluates a keyed curve. Inputs outside the keys are answered first, so with keys in rising
 * order the search below finds a key on both sides, and the segment between them is drawn straight
 * or as a cubic.
 */
#include "engine/base/curve.h"

#include <algorithm>

namespace kolvar {
namespace {

float Slope(Vec2 from, Vec2 to) { return (to.y - from.y) / (to.x - from.x); }

/// The harmonic mean of the slopes on both sides keeps the curve monotonic between keys.
float Tangent(const std::vector<Vec2>& keys, size_t i) {
  if (i == 0) return Slope(keys[0], keys[1]);
  const float before = Slope(keys[i - 1], keys[i]);
  if (i + 1 == keys.size()) return before;
  const float after = Slope(keys[i], keys[i + 1]);
  // Slopes 1 and 3 give 1.5. Opposite signs mark a peak or dip, where 0 makes the key its highest
  // or lowest point.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Curve::Evaluate(float input) const {
  if (keys.empty()) return 0;
  // Negated so that not-a-number also ends here.
  if (!(input > keys.front().x)) return keys.front().y;
  if (input >= keys.back().x) return keys.back().y;

  const size_t next = std::ranges::upper_bound(keys, input, {}, &Vec2::x) - keys.begin();
  // The first key beyond the input: from.x <= input < to.x, so `span` is above zero even where
  // keys share an x.
  const Vec2 from = keys[next - 1];
  const Vec2 to = keys[next];
  const float span = to.x - from.x;
  const float t = (input - from.x) / span;
  if (!smooth) return Lerp(from.y, to.y, t);
  const float bend = (1 - t) * Tangent(keys, next - 1) - t * Tangent(keys, next);
  return Lerp(from.y, to.y, t * t * (3 - 2 * t)) + span * t * (1 - t) * bend;
}

}  // namespace kolvar
