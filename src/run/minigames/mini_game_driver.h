#pragma once

#include "engine/scene/node.h"

namespace kolvar {

/// The figure of the driver who is at the wheel, made under `parent` at its origin: the player's
/// own driver, or the story's driver of the day in a story run. None without a game around it.
Node* MakeDriverFigure(Node& parent);

}  // namespace kolvar
