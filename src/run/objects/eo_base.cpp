/*
 * Puts a road object in place and takes it away again, keeping its stretch in the road registry
 * meanwhile.
 */
#include "run/objects/eo_base.h"

#include "engine/content/register.h"
#include "run/objects/eo_manager.h"
#include "run/world/x_buffer.h"

namespace kolvar {

KOLVAR_COMPONENT(EoBase)

void EoBase::Spawn(const std::string& id, Vec3 pos, int line_index) {
  TimeSpawn = static_cast<float>(Time::Now());
  ID = id;
  CurrentLine = line_index;
  GetNode()->SetPosition(pos);
  GetNode()->SetActive(true);
  // A world position, so it is read after the node has been placed.
  const float end = EndX();
  if (xBuffer::Instance) xBuffer::Instance->AddArea(AreaName(), pos.x, end, ClearSideWalk);
  if (ClearSideWalk && EoManager::Instance) EoManager::Instance->ClearSideWalk(pos.x, end);
}

void EoBase::Deactive() {
  // The name is built from ID, which must not change between Spawn and here.
  if (xBuffer::Instance) xBuffer::Instance->RemoveArea(AreaName());
  GetNode()->SetActive(false);
  if (EoManager::Instance) EoManager::Instance->DeactiveThisItem(this);
}

}  // namespace kolvar
