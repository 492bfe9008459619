/*
 * After the common obstacle spawn, draws whether a bus stands at the stop, then sets node,
 * collider and crash flag alike, because a pooled stop still holds its last draw.
 */
#include "run/objects/eo_bus.h"

#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "run/objects/distraction.h"

namespace kolvar {

KOLVAR_COMPONENT(EoBus, EoObstacle, EoBase)

void EoBus::Spawn(const std::string& id, Vec3 pos, int line_index) {
  EoObstacle::Spawn(id, pos, line_index);
  const bool has_bus = Random::Value() < kBusChance;
  BusObject->SetActive(has_bus);
  if (MyCollider) MyCollider->SetEnabled(has_bus);
  // An empty stop cannot be crashed into.
  isCrashed = !has_bus;
}

}  // namespace kolvar
