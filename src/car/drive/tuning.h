#pragma once

#include "core/boot/necessary_info.h"

namespace kolvar {

/// The game's tuning values, or their defaults where the boot scene is not loaded, as on a
/// workbench scene that shows a car alone.
const NecessaryInfo& Tuning();

}  // namespace kolvar
