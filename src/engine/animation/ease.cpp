/*
 * Maps a share of time to a share of the way along fixed curves. `EaseNamed` turns content's names
 * into the enum, and `Eased` clamps the time before it picks a curve, so the helpers only see 0 to
 * 1. Every curve starts at 0 and ends at 1, whatever it does between.
 */
#include "engine/animation/ease.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/math.h"

namespace kolvar {
namespace {

/// Draws back by a tenth of the way before setting off.
float WindUp(float t) {
  constexpr float kTension = 1.7f;
  // Lowest near t = 0.42, at about -0.1.
  return t * t * ((kTension + 1) * t - kTension);
}

/// Arrives after a third of the time, then rebounds twice.
float Bounce(float t) {
  constexpr float kHalfTurns = 2.5f;
  // The cosine is 0 where t * sqrt(t) is 0.2, 0.6 and 1, so the curve touches 1 at t of about
  // 0.34, 0.71 and 1.
  return 1 - std::abs(std::cos(kHalfTurns * kPi * t * std::sqrt(t))) * (1 - t * std::sqrt(t)) *
                 (1 - t / 2);
}

float Elastic(float t) {
  constexpr float kSwings = 3;
  const float left = 1 - t;
  // Overshoots most at the first swing: t = 1/6 gives about 1.4.
  return 1 - std::cos(kSwings * 2 * kPi * t) * std::pow(left, 5.f);
}

}  // namespace

std::optional<Ease> EaseNamed(std::string_view name) {
  static constexpr std::pair<std::string_view, Ease> kNames[] = {
      {"linear", Ease::Linear}, {"smooth", Ease::Smooth},   {"in", Ease::In},
      {"out", Ease::Out},       {"in_back", Ease::InBack},  {"out_back", Ease::OutBack},
      {"bounce", Ease::Bounce}, {"elastic", Ease::Elastic}, {"step", Ease::Step}};
  for (const auto& [known, ease] : kNames) {
    if (known == name) return ease;
  }
  return std::nullopt;
}

float Eased(Ease ease, float t) {
  t = std::clamp(t, 0.f, 1.f);
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::Smooth:
      return t * t * (3 - 2 * t);
    case Ease::In:
      return t * t;
    case Ease::Out:
      return t * (2 - t);
    case Ease::InBack:
      return WindUp(t);
    case Ease::OutBack:
      return 1 - WindUp(1 - t);
    case Ease::Bounce:
      return Bounce(t);
    case Ease::Elastic:
      return Elastic(t);
    case Ease::Step:
      return t < 1 ? 0 : 1;
  }
  return t;
}

}  // namespace kolvar
