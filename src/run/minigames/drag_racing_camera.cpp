/*
 * Eases the camera's field of view and its pose, each on its own timer and with its own end
 * callback, so both can run together. CarUpdate, called from outside, follows the target only when
 * neither is running. A move copies the wanted pose when it starts, so the path stays the same if
 * that node moves later.
 */
#include "run/minigames/drag_racing_camera.h"

#include "core/text/math_helper.h"
#include "engine/base/math.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"

namespace kolvar {

KOLVAR_COMPONENT(DragRacing_Camera)

namespace {

float Eased(float t, float d) {
  // Half a second into 2 gives 0.25 before easing. A duration of zero counts as finished, so the
  // next frame lands on the target and ends.
  return d > 0 ? MathHelper::GetEaseFlow(Clamp01(t / d), VeskEaseMode::CubicInOut) : 1;
}

}  // namespace

void DragRacing_Camera::Zoom(float fieldOfView, float t, Callback<> end) {
  lerp_start_ = MyCamera->field_of_view;
  lerp_target_ = fieldOfView;
  lerp_t_ = 0;
  lerp_d_ = t;
  zoom_end_ = std::move(end);
  is_move_lerp_ = true;
}

void DragRacing_Camera::Move(Node& pos, float t, Callback<> end) {
  lerp_start2_ = MyTransform->Position();
  lerp_target2_ = pos.Position();
  lerp_start2r_ = MyTransform->Rotation();
  lerp_target2r_ = pos.Rotation();
  lerp_t2_ = 0;
  lerp_d2_ = t;
  zoom_end2_ = std::move(end);
  is_move_lerp2_ = true;
}

void DragRacing_Camera::OnFrame() {
  const float dt = Time::Delta();
  if (is_move_lerp_) {
    lerp_t_ += dt;
    const float f = Eased(lerp_t_, lerp_d_);
    MyCamera->field_of_view = lerp_start_ + (lerp_target_ - lerp_start_) * f;
    if (f >= 1) {
      // Cleared before the callback, which may start another zoom; clearing it afterwards would
      // stop that one.
      is_move_lerp_ = false;
      CallOnce(zoom_end_);
    }
  }
  if (is_move_lerp2_) {
    lerp_t2_ += dt;
    const float f = Eased(lerp_t2_, lerp_d2_);
    MyTransform->SetPosition(lerp_start2_ + (lerp_target2_ - lerp_start2_) * f);
    MyTransform->SetRotation(Slerp(lerp_start2r_, lerp_target2r_, f));
    if (f >= 1) {
      is_move_lerp2_ = false;
      CallOnce(zoom_end2_);
    }
  }
}

void DragRacing_Camera::CarUpdate() {
  if (is_move_lerp_ || is_move_lerp2_ || !Target) return;
  // Position is taken whole but the turn lags: at speed 4 and 0.02 s, 0.08 of the remaining turn
  // is made.
  MyTransform->SetPosition(Target->Position());
  MyTransform->SetRotation(Slerp(MyTransform->Rotation(), Target->Rotation(),
                                 Clamp01(FollowTargetSpeed * Time::Delta())));
}

}  // namespace kolvar
