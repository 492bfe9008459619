#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kolvar {

class CarMovement;

/// One car of the drag race: it rolls up to its start mark, then runs straight ahead at a speed
/// that eases toward the one the race gives it.
class DragRacing_Car : public Component {
 public:
  /// How far behind its mark a car starts its roll.
  static constexpr float kRollDistance = 5;

  bool IsPlayer = false;
  Ref<CarMovement> CM;
  Ref<Node> MyTransform;
  std::vector<Ref<Node>> DiffWheels;  ///< The driven wheels.
  float EachMeterTime = 0.5f;         ///< Seconds of the roll for each unit of x.
  float CurrentSpeed = 0;             ///< Units a second that it is heading for.
  float nextGearTime = 0;

  void Init(bool isPlayer, Node& spawnPoint);
  void MoveToStartPosition(Node& spawnPoint, float delay, Callback<> start);
  void move(Vec3 target);
  /// When a bot would change gear; nothing calls it yet.
  void DO_AI();
  void ExtraSpeed() {}

  float Speed() const { return speed_; }

 private:
  void OnFrame() override;

  Ref<Node> move_to_;
  Callback<> start_move_;
  bool is_move_lerp_ = false;
  Vec3 lerp_start_{0}, lerp_target_{0};
  float lerp_t_ = 0, lerp_d_ = 0;
  float speed_ = 0;
};

}  // namespace kolvar
