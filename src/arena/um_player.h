#pragma once

#include "engine/scene/component.h"

namespace kolvar {

class UM_CarMove;

/// Steers the player's fighter with the arrow keys.
class UM_Player : public Component {
 public:
  Ref<UM_CarMove> Car;

 private:
  void OnPhysicsStep() override;
};

/// A health bar that floats over a car and faces the camera.
class UM_LifeBar : public Component {
 public:
  Ref<Node> BaseTransform;
  Ref<Node> PivotTransform;  ///< Turned toward the camera.
  Ref<Node> GreenTransform;  ///< Its x scale is the share of health left.
  Ref<UM_CarMove> Target;

  void Active(UM_CarMove& t);

  KOLVAR_FIELDS(BaseTransform, PivotTransform, GreenTransform)

 private:
  void OnLateFrame() override;
};

/// Trails a target, easing toward its position and turn.
class UM_Cameras : public Component {
 public:
  Ref<Node> MyTransform;
  Ref<Node> TargetTransform;
  float MoveSpeed = 4;
  float RotateSpeed = 2;

  KOLVAR_FIELDS(MyTransform, MoveSpeed, RotateSpeed)

 private:
  void OnLateFrame() override;
};

}  // namespace kolvar
