/*
 * Scalar, vector and rotation helpers that give a defined result for degenerate input. The angle
 * functions build on Wrap, and the rotation builders rely on Normalized giving an exact zero for a
 * vector too short to have a direction.
 */
#include "engine/base/math.h"

#include <limits>

namespace kolvar {
namespace {

constexpr float kTiny = 1e-6f;

int Saturate(double whole) {
  using Limits = std::numeric_limits<int>;
  // Converting a double beyond int's range is undefined, so it is clamped first: 3e9 gives
  // 2147483647. Clamp lets not-a-number through, hence the separate test.
  return std::isnan(whole) ? 0 : static_cast<int>(Clamp(whole, Limits::min(), Limits::max()));
}

/// Rounding noise just below zero must read as 0, not as 359.9999.
float ReadableAngle(float radians) {
  const float degrees = glm::degrees(radians);
  return std::abs(degrees) < 1e-4f ? 0 : Wrap(degrees, 360);
}

}  // namespace

float InverseLerp(float from, float to, float value) {
  // The ends may be in falling order: from 10 to 0, the value 7.5 gives 0.25.
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

int RoundToInt(float value) { return Saturate(std::nearbyint(value)); }
int FloorToInt(float value) { return Saturate(std::floor(value)); }
int CeilToInt(float value) { return Saturate(std::ceil(value)); }

float Wrap(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // Wrap(-30, 360) gives 330. A tiny negative value can round up to `length` itself, and a zero
  // length gives not-a-number; both become 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float AngleBetween(float from, float to) {
  const float turn = Wrap(to - from, 360);
  // From 350 to 10 the turn is 20, and back it is 340 - 360 = -20. Half a turn is always +180.
  return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float max_step) {
  return std::abs(to - from) <= max_step ? to : from + std::copysign(1.f, to - from) * max_step;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float max_step) {
  return glm::distance(from, to) <= max_step ? to : from + Normalized(to - from) * max_step;
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > kTiny ? vector / length : Vec3(0);
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // The columns of `m` are the turned axes, so m[2] is the new forward and `level` its horizontal
  // length. Positive pitch looks down; 30 degrees up reads as 330.
  const float level = std::hypot(m[2].x, m[2].z);
  const float pitch = ReadableAngle(std::atan2(-m[2].y, level));
  // Facing straight up or down, yaw and roll are the same turn: call it all yaw.
  if (level < 1e-4f) return {pitch, ReadableAngle(std::atan2(-m[0].z, m[0].x)), 0};
  return {pitch, ReadableAngle(std::atan2(m[2].x, m[2].z)),
          ReadableAngle(std::atan2(m[0].y, m[1].y))};
}

Quat AroundAxis(Vec3 axis, float degrees) {
  const Vec3 unit = Normalized(axis);
  return unit == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat FacingAlong(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // Reached when `up` is zero or parallel to `forward`. The substitute axis is chosen by z.y so
  // that it cannot be parallel to z as well.
  if (x == Vec3(0)) x = Normalized(glm::cross(z, std::abs(z.y) > 0.5f ? kForward : kUp));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

}  // namespace kolvar
