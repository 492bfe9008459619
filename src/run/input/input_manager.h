#pragma once

#include "engine/scene/component.h"
#include "run/input/swipe_direction.h"

namespace kolvar {

class TouchPad;

/// Passes the pad and the on-screen pedals to the player's car. The buttons' `down` and `up` are
/// bound to its operations.
class InputManager : public Component {
 public:
  using SwipeDirection = kolvar::SwipeDirection;

  Ref<TouchPad> MyTouchPad;

  Event<SwipeDirection> OnMouseSwipe;
  // Each is raised before the car hears of the pedal. The hand brake raises none.
  Event<> OnGasAccButtonDownEvent;
  Event<> OnGasAccButtonUpEvent;
  Event<> OnBrakeButtonDownEvent;
  Event<> OnBrakeButtonUpEvent;

  void OnClickDown_Acc();
  void OnClickUp_Acc();
  void OnClickDown_Brake();
  void OnClickUp_Brake();
  void OnClickDown_HandBrake();
  void OnClickUp_HandBrake();
  void OnClickDown_Horn();
  void OnClickUp_Horn();

  /// The point under the pointer, ten units ahead of the run's camera.
  Vec3 GetMouseInWorldPosition() const;

  KOLVAR_FIELDS(MyTouchPad)
  KOLVAR_OPERATIONS(OnClickDown_Acc, OnClickUp_Acc, OnClickDown_Brake, OnClickUp_Brake,
                    OnClickDown_HandBrake, OnClickUp_HandBrake, OnClickDown_Horn, OnClickUp_Horn)

 private:
  void OnStart() override;
  void Steer(bool is_start, float pixels_down);
};

}  // namespace kolvar
