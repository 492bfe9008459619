#pragma once

#include "engine/scene/component.h"

namespace kolvar {

/// The base of every arena mode's scene, which the arena's menu loads on top of itself.
class UM_PlayableScene : public Component {
 public:
  /// Tells the menu that the mode is up.
  virtual void OnLoadSuccessfull();
  /// Hands the match's end to the menu.
  virtual void EndMatch(bool exitGame, int rank);
  /// The leave button: the menu closes the mode.
  virtual void ExitGame() { EndMatch(true, -1); }
  /// Closes the mode's scene.
  virtual void Destroy();

  KOLVAR_OPERATIONS(ExitGame)
};

}  // namespace kolvar
