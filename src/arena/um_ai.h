#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace kolvar {

class UM_CarMove;

/// Drives an opponent: it hunts a random other car, keeps off the walls with three short rays,
/// circles a target that it has caught up with, and picks another after each collision.
class UM_AI : public Component {
 public:
  enum class State { FindTarget, GoToTarget };

  /// Units that the wall rays reach.
  static constexpr float kRayReach = 2;
  static constexpr float kRayHeight = 0.5f;
  /// Nearer than this it circles its target.
  static constexpr float kCircleDistance = 4;
  /// Degrees off the target within which it goes straight.
  static constexpr float kStraightAngle = 5;
  /// Cars tried before it gives up looking.
  static constexpr int kTargetDraws = 21;

  Ref<UM_CarMove> Car;
  Ref<UM_CarMove> TargetCar;
  LayerMask EnvLayer;
  State CurrentState = State::FindTarget;
  bool shotTarget = false;  ///< It has just rammed its target.

  void Init(UM_CarMove& c);
  void Car_OnInit();
  void Car_OnAccident(UM_CarMove* c);
  void FindNewTarget();

  /// Signed degrees from the direction to the target to the car's forward direction, seen from
  /// above; positive when the target lies to the left.
  static float SignedAngle(Vec3 forward, Vec3 to_target);

  KOLVAR_OPERATIONS(FindNewTarget)

 private:
  void OnFrame() override;
  void TurnLeft();
  void TurnRight();
  void GoStraight();
};

}  // namespace kolvar
