#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "playtest/driver.h"

namespace kolvar {

/// The whole game on a fresh save, played by script lines, with C++ free to look in between.
class GameTest : public testing::Test {
 protected:
  ~GameTest() override;

  /// Launches the game; the scene loads in the first frame, so saved values can be set before.
  void Launch(std::string scene = {});
  /// Launches it on a scene made up for the test: JSON in which ' may stand for ".
  void LaunchOn(std::string_view nodes);

  /// A failed step ends the test. `include` counts from tests/journeys.
  void Play(std::string_view script);
  /// Why the script fails; empty when it does not.
  std::string FailureOf(std::string_view script);
  /// What `tree`, `print` and `stats` have written since the last call.
  std::string TakeOutput();

  /// Change these before launching.
  playtest::DriverOptions options_;

 private:
  std::ostringstream output_;
  std::optional<playtest::Driver> driver_;
};

/// Has each world that is launched with `options` know a scene of that name, written as above.
void ProvideScene(GameOptions& options, const std::string& name, std::string_view nodes);

}  // namespace kolvar
