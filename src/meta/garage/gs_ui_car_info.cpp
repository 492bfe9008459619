/*
 * Shows the current car's condition on bars and services it. The four wear items go from Ask
 * through the repairman page to OnAnswer, gas is refilled at a fixed price without a question, and
 * body parts are mended free. Paid work sits in the callback given to UseCoin and runs only when
 * that reports success. Wear finds the car's consumables afresh for each request, and a null
 * result ends the request before any charge.
 */
#include "meta/garage/gs_ui_car_info.h"

#include "car/drive/car_movement.h"
#include "car/model/car_body.h"
#include "car/model/car_consumables.h"
#include "car/model/car_part.h"
#include "core/boot/necessary_info.h"
#include "core/online/event_collector.h"
#include "core/storage/coin_system.h"
#include "engine/base/lists.h"
#include "engine/content/register.h"
#include "engine/ui/button.h"
#include "meta/garage/garage_scene.h"
#include "meta/garage/gs_ui_repairman_page.h"
#include "run/hud/garage_ui_info_slider.h"
#include "run/hud/hud_run.h"

namespace kolvar {

KOLVAR_COMPONENT(GS_UI_CarInfo)

namespace {

const NecessaryInfo& Tuning() { return *NecessaryInfo::Instance; }

ConsumablesType TypeOf(GS_UI_CarInfo::RT item) {
  switch (item) {
    case GS_UI_CarInfo::RT::Pile:
      return ConsumablesType::Pile;
    case GS_UI_CarInfo::RT::Oil:
      return ConsumablesType::Oil;
    case GS_UI_CarInfo::RT::Tire:
      return ConsumablesType::Tire;
    case GS_UI_CarInfo::RT::BrakePad:
      return ConsumablesType::BrakePad;
    case GS_UI_CarInfo::RT::Gas:
      // Gas leaves the switch and shares the final return, which also covers a value outside the
      // enum.
      break;
  }
  return ConsumablesType::Gas;
}

using ResourceItem = EventCollector::ResourceItem;

}  // namespace

CarConsumables* GS_UI_CarInfo::Wear() const {
  if (!MyGarage || !MyGarage->CurrentCar || !MyGarage->CurrentCar->MyConsumables) return nullptr;
  return &*MyGarage->CurrentCar->MyConsumables;
}

void GS_UI_CarInfo::Refresh() {
  CarConsumables* wear = Wear();
  if (!wear) return;
  // The level becomes a share of kFull for the bar. The button goes dead only at exactly kFull;
  // any other level, however close, can still be serviced.
  const auto show = [](Garage_UI_Info_Slider& bar, Button* button, float level) {
    bar.SetValue(level / CarConsumables::kFull);
    if (button) button->interactable = level != CarConsumables::kFull;
  };
  // Buttons may be unset, as they are passed as pointers and tested, but every slider is
  // dereferenced and must be assigned.
  show(*PileSlider, PileButton.Get(), wear->Pile);
  show(*OilSlider, OilButton.Get(), wear->Oil);
  show(*TireSlider, TireButton.Get(), wear->Tire);
  show(*BrakePadSlider, BrakePadButton.Get(), wear->BrakePad);
  show(*GasSlider, GasButton.Get(), wear->Gas);
  BodySlider->SetValue(MyGarage->CurrentCar->BodyClass->GetBodyHealth());
}

void GS_UI_CarInfo::Ask(RT item) {
  // Stored before the page opens, because the answer carries only a repairman and OnAnswer takes
  // the item from here.
  CurrentCons = item;
  AskRepairMan();
}

void GS_UI_CarInfo::AskRepairMan() {
  RP_Page->Active([this](int answer) { OnAnswer(answer); });
}

void GS_UI_CarInfo::OnAnswer(int answer) {
  CarConsumables* wear = Wear();
  if (!wear) return;
  const auto& repairmen = Tuning().Repairmans;
  if (answer == GS_UI_RepairmanPage::kRepairAll) {
    const int price = Tuning().RepairAllConsumablesPrice;
    CoinSystem::Instance->UseCoin(price, true, [this, price](bool paid) {
      if (!paid) return;
      EventCollector::UseCurrency(CurrencyType::Coin, ResourceItem::Consumable, price, "All");
      // RepairAll takes no coins itself, so the payment has to be settled before this call.
      RepairAll();
    });
  } else if (HasIndex(repairmen, answer)) {
    // Copied into the callback, so a later change of CurrentCons cannot redirect this payment to
    // another item.
    const ConsumablesType type = TypeOf(CurrentCons);
    CoinSystem::Instance->UseCoin(repairmen[answer].Price, true, [wear, type, answer](bool paid) {
      if (!paid) return;
      if (Saved<int>* repairman = wear->RepairManIndex(type)) repairman->Set(answer);
      wear->Reset(type);
    });
  }
  Refresh();
}

void GS_UI_CarInfo::RepairAll() {
  CarConsumables* wear = Wear();
  if (!wear) return;
  wear->ResetPile();
  wear->ResetOil();
  wear->ResetTire();
  wear->ResetBrakePad();
  wear->ResetGas();
  Refresh();
}

void GS_UI_CarInfo::RepairGas() {
  CarConsumables* wear = Wear();
  if (!wear) return;
  // One copy serves both the charge and the recorded event, so the two amounts match.
  const int price = Tuning().RefillGasPrice;
  CoinSystem::Instance->UseCoin(price, true, [this, wear, price](bool paid) {
    if (!paid) return;
    EventCollector::UseCurrency(CurrencyType::Coin, ResourceItem::Consumable, price, "Gas");
    wear->ResetGas();
    Refresh();
  });
}

void GS_UI_CarInfo::RepairBody() {
  if (!MyGarage || !MyGarage->CurrentCar) return;
  for (CarPart* part : MyGarage->CurrentCar->BodyClass->AllDamagedParts()) part->Repair();
  Refresh();
  // A run in progress is told as well; with none attached, the garage repair stands alone.
  if (HudRun* run = HudRun::Attached.Get()) run->RepairBody();
}

}  // namespace kolvar
