#pragma once

#include <string>
#include <vector>

#include "engine/physics/contact.h"
#include "run/objects/eo_base.h"

namespace kolvar {

/// A gate across the road into a mini-game. The taxi that drives through it is asked to stop and
/// help; the gate is gone either way.
class EoMiniGame : public EoBase, public ContactListener {
 public:
  std::vector<std::string> MiniGamesName;  ///< Scene names; at least one.

  /// Seldom the same one twice in a row.
  int GetRandomMinigame();
  /// The index chosen last, for the whole run of the game; -1 before the first.
  static int LastMiniGame();

  KOLVAR_FIELDS(MiniGamesName)

 private:
  /// Draws again this many more times while the draw repeats the last one.
  static constexpr int kRedraws = 21;

  void CheckContent() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace kolvar
