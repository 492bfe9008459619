#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/date_time.h"
#include "engine/scene/world.h"

namespace kolvar {

struct GameOptions {
  std::filesystem::path data_folder;
  std::optional<uint64_t> seed;   ///< None for a different game each time.
  std::optional<DateTime> clock;  ///< None for the system's.
  /// Runs once the new world stands, before any scene is looked for.
  std::function<void()> on_launch;
};

/// One launch of the whole game, with or without a window: the one place that puts the layers
/// together.
class Game {
 public:
  /// Throws `SaveError`.
  explicit Game(const GameOptions& options);

  /// Has the next frame load that scene, or with no name the `first_scene` of engine.yaml.
  /// Throws `DataError` when there is no such scene.
  void Start(std::string scene);
  void Step(bool draw);

 private:
  World world_;
};

}  // namespace kolvar
