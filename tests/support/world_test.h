#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace kolvar {

/// An empty world on the real content, stepped by hand. A logged error fails the test, unless
/// the test takes it.
class WorldTest : public testing::Test {
 protected:
  WorldTest();
  ~WorldTest() override;

  /// JSON in which ' may stand for ".
  static Json ParseJson(std::string_view text);
  /// Builds an authored node, given as such JSON, and puts it in the world.
  static Node* Build(std::string_view node, Node* parent = nullptr);

  void Step(int frames = 1);
  void StepSeconds(float real_seconds);
  std::vector<std::string> TakeErrors() {
    const std::scoped_lock lock(heard_);
    return std::exchange(errors_, {});
  }
  std::vector<std::string> TakeWarnings() {
    const std::scoped_lock lock(heard_);
    return std::exchange(warnings_, {});
  }

 private:
  std::mutex heard_;  ///< The network's threads log too.
  std::vector<std::string> errors_;
  std::vector<std::string> warnings_;
  LogListener listener_;
  World world_;
};

}  // namespace kolvar
