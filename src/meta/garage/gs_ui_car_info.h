#pragma once

#include "core/tables/game_types.h"
#include "engine/scene/component.h"

namespace kolvar {

class Button;
class CarConsumables;
class GarageScene;
class GS_UI_RepairmanPage;
class Garage_UI_Info_Slider;

/// The garage's condition panel: a bar for each wear item, the body and the tank, and a button
/// to service each one that is not new.
class GS_UI_CarInfo : public Component {
 public:
  enum class RT { Pile = 0, Oil = 1, Tire = 2, BrakePad = 3, Gas = 4 };

  Ref<GarageScene> MyGarage;
  Ref<GS_UI_RepairmanPage> RP_Page;
  Ref<Garage_UI_Info_Slider> PileSlider;
  Ref<Garage_UI_Info_Slider> TireSlider;
  Ref<Garage_UI_Info_Slider> OilSlider;
  Ref<Garage_UI_Info_Slider> BrakePadSlider;
  Ref<Garage_UI_Info_Slider> BodySlider;
  Ref<Garage_UI_Info_Slider> GasSlider;
  Ref<Button> PileButton;
  Ref<Button> TireButton;
  Ref<Button> OilButton;
  Ref<Button> BrakePadButton;
  Ref<Button> GasButton;

  RT CurrentCons = RT::Pile;  ///< The item whose repairman is being asked for.

  void Refresh();
  void RepairPile() { Ask(RT::Pile); }
  void RepairOil() { Ask(RT::Oil); }
  void RepairTire() { Ask(RT::Tire); }
  void RepairBrakePad() { Ask(RT::BrakePad); }
  void RepairGas();
  void AskRepairMan();
  /// Every wear item and the tank back to new; the repairmen stay.
  void RepairAll();
  /// Puts every dropped part back for nothing.
  void RepairBody();

  KOLVAR_FIELDS(MyGarage, RP_Page, PileSlider, TireSlider, OilSlider, BrakePadSlider, BodySlider,
                GasSlider, PileButton, TireButton, OilButton, BrakePadButton, GasButton)
  KOLVAR_OPERATIONS(Refresh, RepairPile, RepairOil, RepairTire, RepairBrakePad, RepairGas,
                    AskRepairMan, RepairAll, RepairBody)

 private:
  void OnEnable() override { Refresh(); }
  void Ask(RT item);
  void OnAnswer(int answer);
  CarConsumables* Wear() const;
};

}  // namespace kolvar
