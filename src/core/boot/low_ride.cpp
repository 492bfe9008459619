/*
 * Pushes a body with an explosion force when Space is pressed. Both MyRigidBody and Pos must be
 * set.
 */
#include "core/boot/low_ride.h"

#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"

namespace kolvar {

KOLVAR_COMPONENT(LowRide)

namespace {

constexpr float kBlastRadius = 10;

}  // namespace

void LowRide::OnFrame() {
  if (Input::Get().KeyPressed(Key::Space)) {
    MyRigidBody->AddExplosionForce(Force, Pos->Position(), kBlastRadius);
  }
}

}  // namespace kolvar
