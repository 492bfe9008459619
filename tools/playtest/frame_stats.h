#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace kolvar::playtest {

/// Measures how long frames take.
class FrameStats : public Object {
 public:
  /// Call once in each new world.
  void WatchWorld();
  void BeginFrame();
  void EndFrame();

  /// One JSON line for the frames since the last report.
  std::string TakeReport();

 private:
  double MillisecondsIntoFrame() const;

  std::chrono::steady_clock::time_point frame_start_;
  std::vector<double> logic_ms_;
  std::vector<double> frame_ms_;
  double processor_ms_ = 0;  ///< Used by the process when the last report was taken.
};

}  // namespace kolvar::playtest
