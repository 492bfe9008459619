#pragma once

#include "core/boot/scenes.h"
#include "engine/scene/component.h"

namespace kolvar {

/// The base of every main scene's controller. Put it first in the scene's file: when the game is
/// started in that scene, it switches the whole scene off before anything else in it is created,
/// boots, and comes back. So everything in the scene can count on the core services.
class SceneController : public Component {
 public:
  SceneEnum MyScene = SceneEnum::Core;
  bool ManualBlackPageHiding = false;  ///< The scene calls `HideBlackPage` itself, once set up.

  virtual void HideBlackPage() { Scenes::HideBlackPage(); }

  KOLVAR_FIELDS(MyScene, ManualBlackPageHiding)
  KOLVAR_OPERATIONS(HideBlackPage)

 protected:
  /// Takes the place of `OnCreate`, and runs only when the game has booted.
  virtual void OnSceneCreate() {}
  /// An override calls this first.
  void OnStart() override;

 private:
  void OnCreate() final;
};

}  // namespace kolvar
