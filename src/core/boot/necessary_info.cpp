/*
 * Answers the two lookups that need more than a plain field: the parcel chance, which depends on
 * the kind of run, and a car part's display name.
 */
#include "core/boot/necessary_info.h"

#include "core/boot/main_manager.h"
#include "engine/base/lists.h"
#include "engine/content/register.h"
#include "engine/render/sprite.h"

namespace kolvar {

KOLVAR_COMPONENT(NecessaryInfo)
KOLVAR_COMPONENT(CrashLab)

float NecessaryInfo::ShipmentChance() const {
  return MainManager::Instance && MainManager::Instance->IsRamdanGame ? 0 : ShipmentChangeNormal;
}

std::string NecessaryInfo::GetCarPartName(CarPartType type) const {
  const CarPartNameClass* entry = FindBy(CarPartNames, &CarPartNameClass::Type, type);
  return entry ? entry->FarsiName : "";
}

}  // namespace kolvar
