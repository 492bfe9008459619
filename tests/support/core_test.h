#pragma once

#include <vector>

#include "core/online/event_collector.h"
#include "support/world_test.h"

namespace kolvar {

/// A world in which the real services can be booted, with a scene that holds only a controller.
class CoreTest : public WorldTest {
 protected:
  CoreTest();

  /// Returns once the black page is gone. Set saved values first. A second call stands for a new
  /// launch on the same save.
  void Boot();

  /// Every analytics event so far.
  std::vector<AnalyticsEvent> analytics_;

 private:
  Object listener_;
};

}  // namespace kolvar
