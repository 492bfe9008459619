#pragma once

#include <string>

#include "app/game.h"

namespace kolvar {

/// Plays in real time until the window is closed or the game quits.
/// Throws what `Window` and `Game` throw when they cannot start.
void PlayInWindow(const GameOptions& options, const std::string& scene, bool fullscreen);

}  // namespace kolvar
