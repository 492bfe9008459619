/*
 * Wears down and renews a car's consumables, whose levels are saved values chosen by type. Use
 * takes the level from Level and the last repairman from RepairManIndex, and scales the wear by
 * that repairman's ratio. Reset fills the level and then informs the quests, if their manager
 * exists.
 */
#include "car/model/car_consumables.h"

#include <algorithm>

#include "core/boot/necessary_info.h"
#include "core/quests/quest_manager.h"

namespace kolvar {
namespace {

/// What a repairman's work makes of the item's wear. A position that the table no longer has
/// (it was shortened after the save was made) wears as the first repairman would, at 1.
float RatioOf(int repairman) {
  if (!NecessaryInfo::Instance) return 1;
  const auto& repairmans = NecessaryInfo::Instance->Repairmans;
  if (repairman < 0 || repairman >= static_cast<int>(repairmans.size())) return 1;
  return repairmans[repairman].Ratio;
}

}  // namespace

CarConsumables::CarConsumables(std::string id) : ID(std::move(id)) {
  for (Saved<float>* level : {&Pile, &Oil, &Tire, &BrakePad, &Gas}) level->KeepWithin(0, kFull);
}

Saved<float>& CarConsumables::Level(ConsumablesType type) {
  switch (type) {
    case ConsumablesType::Pile:
      return Pile;
    case ConsumablesType::Oil:
      return Oil;
    case ConsumablesType::BrakePad:
      return BrakePad;
    case ConsumablesType::Tire:
      return Tire;
    case ConsumablesType::Gas:
      // Leaves the switch for the return below, where a value outside the enum would end up too.
      break;
  }
  return Gas;
}

Saved<int>* CarConsumables::RepairManIndex(ConsumablesType type) {
  switch (type) {
    case ConsumablesType::Pile:
      return &Pile_RepairManIndex;
    case ConsumablesType::Oil:
      return &Oil_RepairManIndex;
    case ConsumablesType::BrakePad:
      return &BrakePad_RepairManIndex;
    case ConsumablesType::Tire:
      return &Tire_RepairManIndex;
    case ConsumablesType::Gas:
      break;
  }
  // Null makes Use wear fuel at a ratio of 1.
  return nullptr;
}

void CarConsumables::Use(ConsumablesType type, float value) {
  Saved<float>& level = Level(type);
  const Saved<int>* repairman = RepairManIndex(type);
  const float ratio = repairman ? RatioOf(*repairman) : 1;
  // With a ratio of 0.5, using 10 takes a level of 50 to 45; a level of 3 would come to -2 and is
  // raised to 0 below.
  level = level.Get() - ratio * value;
  if (level.Get() < 0) level = 0.0f;
}

void CarConsumables::Reset(ConsumablesType type) {
  Level(type) = kFull;
  if (QuestManager::Instance) QuestManager::Instance->Fixed(type);
}

}  // namespace kolvar
