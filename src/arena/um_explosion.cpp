/*
 * Destroys its own node once `Seconds` have passed since the component's start.
 */
#include "arena/um_explosion.h"

#include "engine/content/register.h"

namespace kolvar {

KOLVAR_COMPONENT(UM_Explosion)

void UM_Explosion::OnStart() {
  Delay("Clear", Seconds, [this] { GetNode()->Destroy(); });
}

}  // namespace kolvar
