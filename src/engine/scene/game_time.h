#pragma once

#include <cstdint>

namespace kolvar {

/// The frame clock. Game time follows the time scale; real time counts frames and never stands.
class Time {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr float kRealDelta = 1.f / kFramesPerSecond;
  static constexpr float kPhysicsStep = 0.02f;  ///< Seconds of game time.

  /// Game seconds of this frame. 0 while the game is paused: guard every division by it.
  static float Delta() { return state_.delta; }
  static double Now() { return state_.now; }
  static double RealNow() { return static_cast<double>(state_.frame) / kFramesPerSecond; }
  static int64_t Frame() { return state_.frame; }

  static float Scale() { return state_.scale; }
  /// `Delta` follows from the next frame on, or from this one when input sets the scale.
  static void SetScale(float scale) { state_.scale = scale > 0 ? scale : 0; }

  /// How far game time is between the last physics step and the next, from 0 to 1.
  static float PhysicsFraction() { return static_cast<float>(state_.physics_debt / kPhysicsStep); }

 private:
  friend class World;

  struct State {
    int64_t frame = 0;
    double now = 0;
    double physics_debt = 0;
    float scale = 1;
    float delta = kRealDelta;
  };
  static State state_;
};

inline Time::State Time::state_;

}  // namespace kolvar
