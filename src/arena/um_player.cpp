/*
 * Polls the arrow keys to steer a car, keeps a health bar over its car, and eases a camera after
 * its target. The bar and the camera work in the late frame, once ordinary frame updates have
 * moved things.
 */
#include "arena/um_player.h"

#include "arena/um_car_move.h"
#include "arena/um_core.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/scene/game_time.h"

namespace kolvar {

KOLVAR_COMPONENT(UM_Player)
KOLVAR_COMPONENT(UM_LifeBar)
KOLVAR_COMPONENT(UM_Cameras)

void UM_Player::OnPhysicsStep() {
  if (!Car) return;
  const Input& input = Input::Get();
  if (input.KeyHeld(Key::Right)) {
    Car->RotateRight();
  } else {
    Car->StopRotationRight();
  }
  if (input.KeyHeld(Key::Left)) {
    Car->RotateLeft();
  } else {
    Car->StopRotationLeft();
  }
}

void UM_LifeBar::Active(UM_CarMove& t) {
  Target = &t;
  BaseTransform->SetPosition(t.GetNode()->Position());
  BaseTransform->SetLocalScale(1);
}

void UM_LifeBar::OnLateFrame() {
  if (!Target || !Target->IsAlive()) {
    // A bar that was never given a target also ends here, so `Active` has to come before its first
    // late frame.
    GetNode()->Destroy();
    return;
  }
  BaseTransform->SetPosition(Target->GetNode()->Position());
  if (UM_Core::Instance && UM_Core::Instance->CamTransform) {
    const Vec3 camera = UM_Core::Instance->CamTransform->Position();
    // Faces the point opposite the camera: with the pivot at x 2 and the camera at x 5, it looks
    // toward x -1.
    PivotTransform->Face(PivotTransform->Position() + (PivotTransform->Position() - camera));
  }
  GreenTransform->SetLocalScale(Vec3(Target->Health / 100, 1, 1));
}

void UM_Cameras::OnLateFrame() {
  if (!TargetTransform) return;
  const float dt = Time::Delta();
  const Vec3 from = MyTransform->Position();
  MyTransform->SetPosition(from + (TargetTransform->Position() - from) * Clamp01(dt * MoveSpeed));
  MyTransform->SetRotation(
      Slerp(MyTransform->Rotation(), TargetTransform->Rotation(), Clamp01(dt * RotateSpeed)));
}

}  // namespace kolvar
