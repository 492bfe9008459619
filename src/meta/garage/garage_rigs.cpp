/*
 * Hands the room to the garage and turns the two camera pivots each frame, one at a steady speed
 * and the other easing toward a direction that SetPosition gives to FakeTransform.
 */
#include "meta/garage/garage_rigs.h"

#include "engine/content/register.h"
#include "engine/scene/world.h"
#include "meta/garage/garage_scene.h"

namespace kolvar {

KOLVAR_COMPONENT(Garage_Env)
KOLVAR_COMPONENT(Garage_MainCamera)
KOLVAR_COMPONENT(Garage_Camera)

void Garage_Env::OnStart() {
  for (GarageScene* garage : World::FindAll<GarageScene>()) {
    // Only the first live garage gets the room.
    if (garage->IsLive()) return garage->LoadedGarage(*this);
  }
}

void Garage_MainCamera::OnFrame() {
  // Multiplied on the right, the step turns the pivot about its own up axis.
  MyTransform->SetLocalRotation(MyTransform->LocalRotation() *
                                AroundAxis(kUp, Speed * Time::Delta()));
}

void Garage_Camera::SetPosition(Vec3 pos, Vec3 center) {
  target_ = pos;
  center_ = center;
  FakeTransform->SetRotation(FacingAlong(Normalized(pos - FakeTransform->Position())));
  RefreshDistance();
}

// Distance is read only here, so call this after changing it.
void Garage_Camera::RefreshDistance() {
  Vec3 anchor = CameraTransform->LocalPosition();
  anchor.z = Distance;
  CameraTransform->SetLocalPosition(anchor);
}

void Garage_Camera::OnFrame() {
  // A frame of 0.02 seconds covers a tenth of the turn that is left. From 0.2 seconds on the share
  // stays at 1, so a long frame cannot overshoot.
  const float share = std::clamp(Time::Delta() * kTurnRate, 0.0f, 1.0f);
  BaseTramsform->SetRotation(Slerp(BaseTramsform->Rotation(), FakeTransform->Rotation(), share));
}

}  // namespace kolvar
