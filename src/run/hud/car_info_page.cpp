/*
 * Prices and carries out repairs of the car during a run. Refresh fills the bars, buttons and
 * prices from the car's consumables and body health; a repair checks that there is a car, takes
 * the payment, applies the change through HudRun and refreshes the page. The prices shown and
 * charged come from the same functions, so they agree as long as the car's state does not change
 * in between.
 */
#include "run/hud/car_info_page.h"

#include "car/model/car_consumables.h"
#include "core/boot/necessary_info.h"
#include "core/online/event_collector.h"
#include "core/storage/coin_system.h"
#include "core/text/math_helper.h"
#include "engine/content/register.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "run/hud/garage_ui_info_slider.h"
#include "run/hud/hud_run.h"

namespace kolvar {

KOLVAR_COMPONENT(GamePlay_UI_CarInfoPage)

namespace {

const NecessaryInfo& Tuning() { return *NecessaryInfo::Instance; }

/// The names under which analytics hear of each repair.
const char* ItemId(ConsumablesType type) {
  switch (type) {
    case ConsumablesType::Pile:
      return "Pile";
    case ConsumablesType::Oil:
      return "Oil";
    case ConsumablesType::Tire:
      return "Tire";
    case ConsumablesType::BrakePad:
      return "BrakePad";
    case ConsumablesType::Gas:
      return "Gas";
  }
  return "";
}

// Refresh walks this list in step with its bars, buttons and prices arrays, so all four need the
// same order. Gas is left out, as it is shown separately and does not count towards isNotFull.
constexpr ConsumablesType kWearItems[] = {ConsumablesType::Pile, ConsumablesType::Oil,
                                          ConsumablesType::Tire, ConsumablesType::BrakePad};

float LevelOf(const CarConsumables& car, ConsumablesType type) {
  switch (type) {
    case ConsumablesType::Pile:
      return car.Pile;
    case ConsumablesType::Oil:
      return car.Oil;
    case ConsumablesType::Tire:
      return car.Tire;
    case ConsumablesType::BrakePad:
      return car.BrakePad;
    case ConsumablesType::Gas:
      return car.Gas;
  }
  return 0;
}

/// Who serviced it last; fuel has nobody.
int RepairmanOf(const CarConsumables& car, ConsumablesType type) {
  switch (type) {
    case ConsumablesType::Pile:
      return car.Pile_RepairManIndex;
    case ConsumablesType::Oil:
      return car.Oil_RepairManIndex;
    case ConsumablesType::Tire:
      return car.Tire_RepairManIndex;
    case ConsumablesType::BrakePad:
      return car.BrakePad_RepairManIndex;
    case ConsumablesType::Gas:
      break;
  }
  return -1;
}

int RepairmanPrice(int index) {
  const auto& repairmen = Tuning().Repairmans;
  // An index outside the table, such as the -1 that RepairmanOf gives for fuel, has the price 0.
  if (index < 0 || index >= static_cast<int>(repairmen.size())) return 0;
  return repairmen[index].Price;
}

}  // namespace

int GamePlay_UI_CarInfoPage::GetNumberWithExtra(int price, float extra_ratio) {
  // Only the surcharge is rounded: 85 at a ratio of 0.25 adds 21.25, which becomes 21, and gives
  // 106.
  return price + RoundToInt(static_cast<float>(price) * extra_ratio);
}

int GamePlay_UI_CarInfoPage::PriceOf(ConsumablesType type) const {
  int price = Tuning().RefillGasPrice;
  if (type != ConsumablesType::Gas && HudRun::Attached) {
    // Built from the car's id, so the repairman is the one recorded for the car in this run. A
    // wear item costs what that repairman charges.
    CarConsumables car(HudRun::Attached->CarId());
    price = RepairmanPrice(RepairmanOf(car, type));
  }
  return GetNumberWithExtra(price, Tuning().InGameRepairPriceExtra);
}

int GamePlay_UI_CarInfoPage::BodyPrice() const {
  // With no run attached there are no parts to charge for. With 3 parts at 40 and a ratio of 0.25
  // the price is 120 + 30 = 150.
  const int parts = HudRun::Attached ? HudRun::Attached->DamagedPartCount() : 0;
  return GetNumberWithExtra(Tuning().RepairEachBodyPartPrice * parts,
                            Tuning().InGameRepairPriceExtra);
}

int GamePlay_UI_CarInfoPage::AllPrice() const {
  const int parts = HudRun::Attached ? HudRun::Attached->DamagedPartCount() : 0;
  // The consumables cost one flat sum however worn they are; only the body's share grows with the
  // number of damaged parts.
  return GetNumberWithExtra(
      Tuning().RepairAllConsumablesPrice + Tuning().RepairEachBodyPartPrice * parts,
      Tuning().InGameRepairPriceExtra);
}

void GamePlay_UI_CarInfoPage::Refresh() {
  HudRun* run = HudRun::Attached;
  if (!run || !run->HasCar() || !NecessaryInfo::Instance) return;
  run->RefreshTimeToStartingCar();
  isNotFull = false;

  CarConsumables car(run->CarId());
  const Ref<Garage_UI_Info_Slider> bars[] = {PileSlider, OilSlider, TireSlider, BrakePadSlider};
  const Ref<Button> buttons[] = {PileButton, OilButton, TireButton, BrakePadButton};
  const Ref<Text> prices[] = {PilePriceText, OilPriceText, TirePriceText, BrakePadPriceText};
  for (int i = 0; i < 4; ++i) {
    const float level = LevelOf(car, kWearItems[i]);
    bars[i]->SetValue(level / CarConsumables::kFull);
    // The comparison is exact, so a level just below kFull still enables the button.
    buttons[i]->interactable = level != CarConsumables::kFull;
    if (buttons[i]->interactable) isNotFull = true;
    prices[i]->text = MathHelper::GetStringWithComma(PriceOf(kWearItems[i]));
  }

  const float health = run->BodyHealth();
  BodySlider->SetValue(health);
  BodyButton->interactable = health < 1;
  if (BodyButton->interactable) isNotFull = true;
  BodyPriceText->text = MathHelper::GetStringWithComma(BodyPrice());

  // Fuel is looked at only after this, so an empty tank alone leaves the button off, although
  // RepairAll also fills the tank.
  AllButton->interactable = isNotFull;
  AllPriceText->text = MathHelper::GetStringWithComma(AllPrice());

  const float gas = car.Gas;
  GasSlider->SetValue(gas / CarConsumables::kFull);
  GasButton->interactable = gas != CarConsumables::kFull;
  GasPriceText->text = MathHelper::GetStringWithComma(PriceOf(ConsumablesType::Gas));
}

bool GamePlay_UI_CarInfoPage::Pay(int price, const std::string& item_id) {
  bool paid = false;
  // The answer goes into a local, so the callback has to run before UseCoin returns for the
  // payment to count. Without a CoinSystem nothing is paid and the repair does not go ahead.
  if (CoinSystem::Instance) CoinSystem::Instance->UseCoin(price, true, [&](bool ok) { paid = ok; });
  if (paid) {
    EventCollector::UseCurrency(CurrencyType::Coin, EventCollector::ResourceItem::Consumable, price,
                                item_id);
  }
  return paid;
}

void GamePlay_UI_CarInfoPage::Repair(ConsumablesType type) {
  HudRun* run = HudRun::Attached;
  // Pay stands last in the condition, so no coins are spent when there is no run or no car.
  if (!run || !run->HasCar() || !Pay(PriceOf(type), ItemId(type))) return;
  run->ResetConsumable(type);
  run->RefreshCarConsumables();
  Refresh();
}

void GamePlay_UI_CarInfoPage::RepairBody() {
  HudRun* run = HudRun::Attached;
  if (!run || !run->HasCar() || !Pay(BodyPrice(), "Body")) return;
  run->RepairDamagedParts();
  Refresh();
  run->RepairBody();
  run->RefreshCarConsumables();
}

void GamePlay_UI_CarInfoPage::RepairAll() {
  HudRun* run = HudRun::Attached;
  if (!run || !run->HasCar() || !Pay(AllPrice(), "All")) return;
  for (ConsumablesType type : kWearItems) run->ResetConsumable(type);
  run->ResetConsumable(ConsumablesType::Gas);
  if (run->BodyHealth() < 1) run->RepairBody();
  run->RepairDamagedParts();
  run->RefreshCarConsumables();
  Refresh();
}

}  // namespace kolvar
