#pragma once

#include "engine/base/color.h"

// The colours in which the run's gauges and bars show how full something is.
namespace kolvar {

inline constexpr Color kLevelRed{1, 0, 0, 1};
inline constexpr Color kLevelYellow{1, 235.f / 255, 4.f / 255, 1};
inline constexpr Color kLevelGreen{0, 1, 0, 1};

/// Red when empty, yellow at half and green when full.
Color ConditionColor(float level);

}  // namespace kolvar
