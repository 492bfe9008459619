/*
 * Blends in two halves that meet at yellow: 0.25 lies midway between red and yellow.
 */
#include "run/hud/hud_colors.h"

#include "engine/base/math.h"

namespace kolvar {

Color ConditionColor(float level) {
  if (level < 0.5f) return Lerp(kLevelRed, kLevelYellow, 2 * level);
  return Lerp(kLevelYellow, kLevelGreen, 2 * (level - 0.5f));
}

}  // namespace kolvar
