#pragma once

#include "engine/scene/component.h"

namespace kolvar {

class Animator;
class CarMovement;
class ClippingPlane;

/// The garage's car change: a blade sweeps across the turntable, cutting the old car away behind
/// it and leaving the new one.
class Garage_ClampBlade : public Component {
 public:
  static constexpr float kRedressDelay = 0.2f;

  Ref<ClippingPlane> CurrentPlane;  ///< Hides the new car where the blade has not been yet.
  Ref<ClippingPlane> PreviusPlane;  ///< Hides the old car where the blade has been.
  Ref<Animator> MyAnimator;         ///< Trigger "Move"; calls `RefreshNew` and `OnAnimationEnd`.

  Ref<CarMovement> CurrentCar;
  Ref<CarMovement> PreviusCar;
  bool IsChanging = false;

  /// Ignored while a change is under way.
  void Change(CarMovement& car);
  void SetAgain();
  void RefreshNew();
  void OnAnimationEnd() { IsChanging = false; }

  KOLVAR_FIELDS(CurrentPlane, PreviusPlane, MyAnimator)
  KOLVAR_OPERATIONS(RefreshNew, OnAnimationEnd)

 private:
  void OnCreate() override;
  static void Dress(CarMovement* car, ClippingPlane& plane);
};

}  // namespace kolvar
