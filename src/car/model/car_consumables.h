#pragma once

#include <string>

#include "core/storage/saved.h"
#include "core/tables/game_types.h"

namespace kolvar {

/// A view of one car's five wear levels, from 100 (new, full) down to 0. It keeps nothing but the
/// id, so any number of them agree.
class CarConsumables {
 public:
  static constexpr float kFull = 100;

  explicit CarConsumables(std::string id);

  const std::string ID;

  Saved<float> Pile{ID + "_C_Pile", kFull};  ///< The battery.
  Saved<float> Oil{ID + "_C_Oil", kFull};
  Saved<float> Tire{ID + "_C_Tire", kFull};
  Saved<float> BrakePad{ID + "_C_BrakePad", kFull};
  Saved<float> Gas{ID + "_C_Gas", kFull};

  // Who serviced each item last: a position in `NecessaryInfo::Repairmans`.
  Saved<int> Pile_RepairManIndex{ID + "_C_Pile_RepairManIndex"};
  Saved<int> Oil_RepairManIndex{ID + "_C_Oil_RepairManIndex"};
  Saved<int> Tire_RepairManIndex{ID + "_C_Tire_RepairManIndex"};
  Saved<int> BrakePad_RepairManIndex{ID + "_C_BrakePad_RepairManIndex"};

  Saved<float>& Level(ConsumablesType type);
  /// None for fuel.
  Saved<int>* RepairManIndex(ConsumablesType type);

  /// Wears by `value` times the ratio of the item's repairman, and never below 0.
  void Use(ConsumablesType type, float value);
  void UsePile(float value) { Use(ConsumablesType::Pile, value); }
  void UseOil(float value) { Use(ConsumablesType::Oil, value); }
  void UseTire(float value) { Use(ConsumablesType::Tire, value); }
  void UseBrakePad(float value) { Use(ConsumablesType::BrakePad, value); }
  void UseGas(float value) { Use(ConsumablesType::Gas, value); }

  /// Makes it new and tells the quests. Its repairman stays.
  void Reset(ConsumablesType type);
  void ResetPile() { Reset(ConsumablesType::Pile); }
  void ResetOil() { Reset(ConsumablesType::Oil); }
  void ResetTire() { Reset(ConsumablesType::Tire); }
  void ResetBrakePad() { Reset(ConsumablesType::BrakePad); }
  void ResetGas() { Reset(ConsumablesType::Gas); }
};

}  // namespace kolvar
