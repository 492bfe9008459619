/*
 * Advances a 64-bit state by a fixed step and scrambles it for each draw. Every other function
 * derives its result from Next, so changing how many draws one makes, or their order, shifts all
 * later results of that stream.
 */
#include "engine/base/random.h"

namespace kolvar {

uint64_t RandomStream::Next() {
  uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
  return mixed ^ (mixed >> 31);
}

int RandomStream::Range(int low, int high) {
  if (high <= low) return low;
  // Widened first, since the distance between two ints can exceed an int.
  const auto span = static_cast<uint64_t>(int64_t{high} - low);
  return static_cast<int>(low + static_cast<int64_t>(Next() % span));
}

float RandomStream::Range(float low, float high) { return low + (high - low) * Value(); }

float RandomStream::Value() {
  constexpr int kBits = 24;  // As many as a float holds exactly.
  return static_cast<float>(Next() >> (64 - kBits)) / ((1 << kBits) - 1);
}

Vec3 RandomStream::Direction() {
  // Uniform height, not uniform latitude, spreads directions evenly over the sphere.
  const float y = Range(-1.f, 1.f);
  const float angle = Range(0.f, 2 * kPi);
  const float radius = std::sqrt(1 - y * y);
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

Vec3 RandomStream::InsideSphere() {
  // Drawn in its own statement because the operands of a product have no fixed order of
  // evaluation.
  const Vec3 direction = Direction();
  // Volume grows with the cube of the radius: 0.125 gives radius 0.5.
  return direction * std::cbrt(Value());
}

void Random::Seed(uint64_t seed) {
  rules_ = RandomStream(seed);
  effects_ = RandomStream(~seed);
}

}  // namespace kolvar
