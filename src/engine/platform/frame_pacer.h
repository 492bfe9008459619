#pragma once

#include <chrono>

namespace kolvar {

/// Turns real time into a number of fixed frames.
class FramePacer {
 public:
  using Duration = std::chrono::nanoseconds;

  static constexpr Duration kFrame = Duration(std::chrono::seconds(1)) / 60;
  /// Beyond this many frames behind, the game slows down instead of never drawing again.
  static constexpr int kMaxCatchUp = 5;

  /// How many frames to run now that `elapsed` more has passed.
  int Advance(Duration elapsed);

  Duration UntilNextFrame() const { return kFrame - owed_; }

 private:
  Duration owed_{0};  ///< Real time not yet played; negative when a frame ran a little early.
};

}  // namespace kolvar
