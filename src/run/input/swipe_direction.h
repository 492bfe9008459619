#pragma once

namespace kolvar {

/// As the driver sees it: a swipe up the screen is `Left`, towards lane 0.
enum class SwipeDirection { Right, Left };

}  // namespace kolvar
