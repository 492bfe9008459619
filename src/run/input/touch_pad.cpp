/*
 * Follows one finger's vertical drag, reporting each step as steering and a long enough stretch as
 * a swipe.
 */
#include "run/input/touch_pad.h"

#include <cmath>

#include "engine/content/register.h"

namespace kolvar {

KOLVAR_COMPONENT(TouchPad)

void TouchPad::OnBeginDrag(const Pointer& pointer) {
  // A newer drag takes over here, and the old finger's later events are ignored.
  finger_ = pointer.id;
  swipe_from_y_ = pointer.position.y;
  last_y_ = pointer.position.y;
  OnMouseHold.Raise(true, 0);
  may_swipe_ = true;
}

void TouchPad::OnDrag(const Pointer& pointer) {
  if (pointer.id != finger_) return;
  const float y = pointer.position.y;
  // Screen y points up, so a finger moving down the screen gives a positive amount.
  OnMouseHold.Raise(false, last_y_ - y);
  last_y_ = y;

  if (!may_swipe_ || std::abs(y - swipe_from_y_) <= MinDistanceForSwipe) return;
  if (OnMouseSwipe.ListenerCount() > 0) {
    OnMouseSwipe.Raise(y > swipe_from_y_ ? SwipeDirection::Left : SwipeDirection::Right);
    // Measuring restarts here: with IsOnceDrag off and a distance of 50, a swipe from 100 to 151
    // needs a y above 201 or below 101 for the next.
    swipe_from_y_ = y;
  }
  if (IsOnceDrag) may_swipe_ = false;
}

void TouchPad::OnEndDrag(const Pointer& pointer) {
  if (pointer.id != finger_) return;
  OnMouseHold.Raise(false, 0);
  may_swipe_ = false;
}

}  // namespace kolvar
