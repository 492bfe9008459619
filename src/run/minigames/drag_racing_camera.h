#pragma once

#include "engine/scene/component.h"

namespace kolvar {

class Camera;

/// The drag race's camera: it zooms and glides between set poses, then rides with the player's
/// car, turning after it a little late.
class DragRacing_Camera : public Component {
 public:
  Ref<Node> MyTransform;
  Ref<Camera> MyCamera;
  Ref<Node> Target;             ///< What it rides with, once set.
  float FollowTargetSpeed = 4;  ///< Share of the turn toward the target's that it makes a second.

  /// Eases the field of view to `fieldOfView` over `t` seconds; a new zoom replaces one under way.
  void Zoom(float fieldOfView, float t, Callback<> end);
  /// Eases position and turn to those of `pos` over `t` seconds.
  void Move(Node& pos, float t, Callback<> end);
  void CarUpdate();

  KOLVAR_FIELDS(MyTransform, MyCamera, FollowTargetSpeed)

 private:
  void OnFrame() override;

  bool is_move_lerp_ = false;
  float lerp_start_ = 0, lerp_target_ = 0, lerp_t_ = 0, lerp_d_ = 0;
  Callback<> zoom_end_;

  bool is_move_lerp2_ = false;
  Vec3 lerp_start2_{0}, lerp_target2_{0};
  Quat lerp_start2r_{1, 0, 0, 0}, lerp_target2r_{1, 0, 0, 0};
  float lerp_t2_ = 0, lerp_d2_ = 0;
  Callback<> zoom_end2_;
};

}  // namespace kolvar
