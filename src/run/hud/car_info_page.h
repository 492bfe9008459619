#pragma once

#include <string>

#include "core/tables/game_types.h"
#include "engine/scene/component.h"

namespace kolvar {

class Button;
class Garage_UI_Info_Slider;
class Text;

/// The car's condition on the start page, with repairs on the spot at garage prices plus a
/// surcharge.
class GamePlay_UI_CarInfoPage : public Component {
 public:
  Ref<Garage_UI_Info_Slider> PileSlider, OilSlider, TireSlider, BrakePadSlider, BodySlider,
      GasSlider;
  Ref<Button> PileButton, OilButton, TireButton, BrakePadButton, BodyButton, GasButton, AllButton;
  // The prices on the buttons, with the surcharge.
  Ref<Text> PilePriceText, OilPriceText, TirePriceText, BrakePadPriceText, BodyPriceText,
      GasPriceText, AllPriceText;

  bool isNotFull = false;  ///< Something besides the fuel needs mending.

  static int GetNumberWithExtra(int price, float extra_ratio);
  /// With the surcharge.
  int PriceOf(ConsumablesType type) const;
  int BodyPrice() const;
  int AllPrice() const;

  void Refresh();
  void RepairPile() { Repair(ConsumablesType::Pile); }
  void RepairOil() { Repair(ConsumablesType::Oil); }
  void RepairTire() { Repair(ConsumablesType::Tire); }
  void RepairBrakePad() { Repair(ConsumablesType::BrakePad); }
  void RepairGas() { Repair(ConsumablesType::Gas); }
  void RepairBody();
  void RepairAll();

  KOLVAR_FIELDS(PileSlider, OilSlider, TireSlider, BrakePadSlider, BodySlider, GasSlider,
                PileButton, OilButton, TireButton, BrakePadButton, BodyButton, GasButton, AllButton,
                PilePriceText, OilPriceText, TirePriceText, BrakePadPriceText, BodyPriceText,
                GasPriceText, AllPriceText)
  KOLVAR_OPERATIONS(Refresh, RepairPile, RepairOil, RepairTire, RepairBrakePad, RepairGas,
                    RepairBody, RepairAll)

 private:
  void OnEnable() override { Refresh(); }
  void Repair(ConsumablesType type);
  /// Pays from the wallet, offering the shop when short, and reports the spending.
  bool Pay(int price, const std::string& item_id);
};

}  // namespace kolvar
