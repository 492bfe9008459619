/*
 * Bursts a stack of boxes when the taxi touches it, once for each placement.
 */
#include "run/objects/eo_boxes.h"

#include "car/drive/car_movement.h"
#include "engine/audio/sound_source.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "run/control/game_play.h"
#include "run/objects/distraction.h"

namespace kolvar {

KOLVAR_COMPONENT(Eo_Boxes, EoBase)

void Eo_Boxes::Spawn(const std::string& id, Vec3 pos, int line_index) {
  EoBase::Spawn(id, pos, line_index);
  // A reused stack may still be scattered, and it would not burst again without this.
  MyDistaction->Reset();
  isCrashed = false;
}

void Eo_Boxes::OnTriggerEnter(Collider& other) {
  if (isCrashed || other.GetNode()->Tag() != "Player") return;
  if (MySfx) MySfx->Play();
  isCrashed = true;
  const CarMovement* car = GamePlay::Instance ? GamePlay::Instance->MyCar.Get() : nullptr;
  const float speed = car ? car->CurrentSpeed() : 0;
  // A speed of 15 gives a force of 300; with no car the boxes only come loose.
  MyDistaction->Explode(other.GetNode()->Position(), speed * kForcePerSpeed);
}

}  // namespace kolvar
