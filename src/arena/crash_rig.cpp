#include "arena/crash_rig.h"

#include "car/model/car_body.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace kolvar {

KOLVAR_COMPONENT(TeasetTestScript)

void TeasetTestScript::OnStart() {
  // A rig's car is set up under an id of its own, every part in place, then dressed for the road.
  Body->InitForMiniGame(GetNode()->Path());
  Body->SetMaterial(false);
}

void TeasetTestScript::OnFrame() {
  CameraTransform->Face(CarTransform->Position());
  // A developer's key, which acts in every build: the rig stands only in the developers' scene.
  if (Input::Get().KeyPressed(Key::Space)) MyRigid->kinematic = false;
}

void TeasetTestScript::OnCollision(const Collision& collision) {
  if (collision.other.GetNode()->Tag() == "Finish") {
    if (!isCarash) {
      isCarash = true;
      for (CarPart* part : Body->AllDroppableParts()) part->Drop(Vec3(0), kDropForce);
    }
    MyAnimator->SetTrigger("Shake");
  }
  if (P && Particle) Particle->SetActive(true);
}

}  // namespace kolvar
