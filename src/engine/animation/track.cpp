/*
 * Samples a track's keys at a time and blends the result into a pose value.
 */
#include "engine/animation/track.h"

#include <algorithm>

namespace kolvar {

Vec4 AnimationTrack::Sample(float time) const {
  // Finds the first key strictly later than `time`, so the division below is never by 0, even with
  // two keys at one time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  const float share = Eased(next->ease, (time - last.time) / (next->time - last.time));
  return LerpUnclamped(last.value, next->value, share);
}

void AnimationTrack::Apply(float time, Vec4& value) const {
  Vec4 result = Sample(time);
  if (blend == Blend::Add) result += value;
  if (blend == Blend::Multiply) result *= value;
  for (int axis = 0; axis < 4; ++axis) {
    if (axes >> axis & 1) value[axis] = result[axis];
  }
}

}  // namespace kolvar
