#pragma once

#include "engine/ui/control.h"
#include "run/input/swipe_direction.h"

namespace kolvar {

/// Turns the vertical part of one finger's drag into swipes and steering. It sits beside a
/// `PointerArea`, and follows the newest finger.
class TouchPad : public Component, public PointerListener {
 public:
  bool IsOnceDrag = true;          ///< At most one swipe for each drag.
  float MinDistanceForSwipe = 50;  ///< Pixels; a swipe is longer than this.

  Event<SwipeDirection> OnMouseSwipe;
  /// Whether the drag has just begun, and the pixels moved down the screen since the last time.
  Event<bool, float> OnMouseHold;

  void OnBeginDrag(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnEndDrag(const Pointer& pointer) override;

  KOLVAR_FIELDS(IsOnceDrag, MinDistanceForSwipe)

 private:
  int finger_ = 0;
  bool may_swipe_ = false;
  float swipe_from_y_ = 0;
  float last_y_ = 0;
};

}  // namespace kolvar
