/*
 * Keeps a smoke emitter at the player car's back wheel and runs it while the car brakes under
 * power. The car is looked up afresh each frame, and without one the smoke stops.
 */
#include "car/effects/wheel_smoke.h"

#include "car/drive/car_movement.h"
#include "car/model/car_body.h"
#include "engine/content/register.h"
#include "engine/render/particle_emitter.h"

namespace kolvar {

KOLVAR_COMPONENT(WheelSmoke)

void WheelSmoke::OnLateFrame() {
  if (!Parent || !MyParticleSystem) return;
  RunPort* run = RunPort::Attached.Get();
  CarMovement* car = run ? run->PlayerCar() : nullptr;
  // A burnout: braking with the accelerator held as well.
  const bool burning = car && car->CurrentState() == CarState::Braking && car->IsAccelerating;
  // Acts on changes only, so running smoke isn't started again each frame.
  if (burning && !MyParticleSystem->IsPlaying()) MyParticleSystem->Play();
  if (!burning && MyParticleSystem->IsPlaying()) MyParticleSystem->Stop();
  if (car && car->BodyClass) {
    if (Node* wheel = car->BodyClass->GetBackWheel()) Parent->SetPosition(wheel->Position());
  }
}

}  // namespace kolvar
