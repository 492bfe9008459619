#pragma once

#include <string>

#include "engine/scene/event.h"

namespace kolvar {

/// The main scenes. Each member's name is its scene's.
enum class SceneEnum {
  Core,
  Menu,
  GamePlay,
  Garage,
  MainStore,
  ConnectionServer,
  UndergroundMenu,
  Story_GamePlay,
};

/// Switches the main scene behind the black page.
class Scenes {
 public:
  /// Raised when the black page has finished hiding.
  static inline Event<SceneEnum> OnLoadSceneEvent;

  /// Covers the screen and then loads. Before the game has booted it loads at once.
  static void Load(SceneEnum scene, bool with_black_page = true);

  // These three load on top of the current scene, with no black page.
  static void LoadAdditive(std::string name);
  static void LoadMap(std::string name) { LoadAdditive(std::move(name)); }
  static void LoadLevel(std::string name) { LoadAdditive(std::move(name)); }
  // The game numbers neither rooms nor levels, so these two load nothing.
  static void LoadRoom(int /*index*/) {}
  static void LoadLevel(int /*index*/) {}

  /// The scene whose controller started last, and the one before it.
  static SceneEnum CurrentScene();
  static SceneEnum LastScene();
  /// Empty for a value that is not a member.
  static std::string GetSceneName(SceneEnum scene);

  /// The scene to open after booting: the menu, unless the game was started in another.
  static SceneEnum CatchSceneEnum();
  static const std::string& CatchScene();
  static void SetCatchScene(SceneEnum scene) { SetCatchScene(scene, GetSceneName(scene)); }
  /// For a side scene that counts as `scene` but has a name of its own.
  static void SetCatchScene(SceneEnum scene, std::string name);
  static void LoadStartScene();

  // For scene controllers.
  static void SceneLoaded(SceneEnum scene);
  static void HideBlackPage();
};

}  // namespace kolvar
