/*
 * Sets up the services that a launch needs, picks the scene to begin with and steps the world. The
 * constructor must come first, since it opens the saved values and seeds the random numbers; Start
 * then asks for a scene, and Step runs the frames that load and play it.
 */
#include "app/game.h"

#include <random>

#include "core/text/display_text.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/scene/scene_loader.h"

namespace kolvar {

Game::Game(const GameOptions& options) {
  // First, so that the saved values outlast every service that may write to them as it ends.
  Application::OpenDataFolder(options.data_folder);
  // A given seed counts even when it is 0, for the test is whether there is one, not its value.
  Random::Seed(options.seed ? *options.seed : std::random_device()());
  if (options.clock) Clock::Set(*options.clock);
  Content::SetTextShaper(&ToDisplayText);
  if (options.on_launch) options.on_launch();
}

void Game::Start(std::string scene) {
  // Checked before the read below, which needs this same entry to find `first_scene`.
  if (!Content::Has("engine")) {
    throw DataError(Format("There is no baked content in {}: build the game with ./play.",
                           Content::Root().string()));
  }
  if (scene.empty()) scene = Content::Read("engine")["first_scene"].AsString();
  if (!SceneLoader::Exists(scene)) {
    throw DataError(Format("There is no scene \"{}\". The scenes are: {}", scene,
                           Join(SceneLoader::AllNames(), ", ")));
  }
  SceneLoader::Load(std::move(scene));
}

void Game::Step(bool draw) {
  world_.Step(draw);
  Application::SetFocused(Input::Get().HasFocus());
}

}  // namespace kolvar
