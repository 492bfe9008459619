#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace kolvar {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Unlike std::clamp, defined when the bounds cross: `low` wins.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t) {
  static_assert(!std::is_integral_v<T>, "write the first argument as a float");
  return from + (to - from) * t;
}

/// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, clamped to 0..1.
float InverseLerp(float from, float to, float value);

/// Halves go to the even neighbour. Values beyond an int saturate, and not-a-number gives 0.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// `value` brought into [0, length).
float Wrap(float value, float length);

/// The shortest signed turn from one angle to the other.
float AngleBetween(float from, float to);

float MoveTowards(float from, float to, float max_step);
Vec3 MoveTowards(Vec3 from, Vec3 to, float max_step);

/// The zero vector stays zero.
Vec3 Normalized(Vec3 vector);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AroundAxis(Vec3 axis, float degrees);
Quat FacingAlong(Vec3 forward, Vec3 up = kUp);
/// The short way round; `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);

}  // namespace kolvar
