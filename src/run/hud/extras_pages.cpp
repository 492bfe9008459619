/*
 * Runs the run's two shops and the locks that lead to one of them. The extras are paid for in
 * coins and their bought flags live in the attached HudRun, so ticks are drawn from the run and
 * not from page state. Specials are paid for in gems and their bought flag lives in SpecialsDB. A
 * tap on a lock goes to the run, and closing the specials page asks the run to refresh its locks,
 * which hides the overlay of a special just bought.
 */
#include "run/hud/extras_pages.h"

#include "core/boot/necessary_info.h"
#include "core/online/event_collector.h"
#include "core/storage/coin_system.h"
#include "core/text/math_helper.h"
#include "engine/content/register.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "run/hud/hud_run.h"

namespace kolvar {

KOLVAR_COMPONENT(GamePlay_UI_ExtrasPage)
KOLVAR_COMPONENT(GamePlay_SpecialLock)
KOLVAR_COMPONENT(GamePlay_UI_SpecialsBuyPage)

namespace {

const NecessaryInfo& Tuning() { return *NecessaryInfo::Instance; }

}  // namespace

// Counts showings and hides the page once the limit is reached: with a limit of 2, calls one and
// two show it and call three hides it. Refresh does not count, so prices and ticks can be redrawn
// freely.
void GamePlay_UI_ExtrasPage::Active() {
  if (activeCount >= kShowingsPerRun) {
    GetNode()->SetActive(false);
    return;
  }
  ++activeCount;
  GetNode()->SetActive(true);
  Refresh();
}

bool GamePlay_UI_ExtrasPage::IsBought(Extra extra) const {
  HudRun* run = HudRun::Attached;
  // With no run attached nothing counts as bought, so the ticks stay hidden.
  if (!run) return false;
  switch (extra) {
    case Extra::Fuel:
      return run->Extras_ExtraFuel_IsBuyeed();
    case Extra::Money:
      return run->Extras_10Percent_IsBuyeed();
    case Extra::Speed:
      return run->Extras_ExtraSpeed_IsBuyeed();
  }
  return false;
}

void GamePlay_UI_ExtrasPage::Refresh() {
  FuelTickObj->SetActive(IsBought(Extra::Fuel));
  ExtraMoneyTickObj->SetActive(IsBought(Extra::Money));
  ExtraSpeedTickObj->SetActive(IsBought(Extra::Speed));
  FuelPriceText->text = FillIn(PriceFormat, Tuning().BackUpGasPrice);
  ExtraMoneyPriceText->text = FillIn(PriceFormat, Tuning().Extras_10PercentMoney_Price);
  ExtraSpeedPriceText->text = FillIn(PriceFormat, Tuning().Extras_ExtraSpeed_Price);
}

void GamePlay_UI_ExtrasPage::OnClicKBuyFuel() { Buy(Extra::Fuel); }
void GamePlay_UI_ExtrasPage::OnClicKBuy10Percent() { Buy(Extra::Money); }
void GamePlay_UI_ExtrasPage::OnClicKBuyExtraSpeed() { Buy(Extra::Speed); }

void GamePlay_UI_ExtrasPage::Buy(Extra extra) {
  HudRun* run = HudRun::Attached;
  // An extra already bought stops here, so a second tap cannot charge for it again.
  if (!run || IsBought(extra) || !CoinSystem::Instance) return;
  // Both arrays are indexed by the enum's value, Fuel 0, Money 1 and Speed 2, so their order must
  // follow Extra.
  const int prices[] = {Tuning().BackUpGasPrice, Tuning().Extras_10PercentMoney_Price,
                        Tuning().Extras_ExtraSpeed_Price};
  const char* item_ids[] = {"BackUpGas", "ExtraEarnMoney", "ExtraMoney"};
  const int price = prices[static_cast<int>(extra)];
  CoinSystem::Instance->UseCoin(price, true, [&](bool paid) {
    // A refused payment leaves the flags and ticks as they were.
    if (!paid) return;
    EventCollector::UseCurrency(CurrencyType::Coin, EventCollector::ResourceItem::StartGamePowerUp,
                                price, item_ids[static_cast<int>(extra)]);
    switch (extra) {
      case Extra::Fuel:
        run->SetExtras_ExtraFuel_IsBuyeed(true);
        break;
      case Extra::Money:
        run->SetExtras_10Percent_IsBuyeed(true);
        break;
      case Extra::Speed:
        run->SetExtras_ExtraSpeed_IsBuyeed(true);
        break;
    }
    // The flag is set first, since Refresh reads it back from the run to show the tick.
    Refresh();
  });
}

void GamePlay_SpecialLock::Refresh() {
  const SpecialsDB::Special* special = SpecialsDB::Instance->GetByType(MyType);
  // A type missing from the table leaves the overlay as it stands.
  if (special) Overlay().SetActive(!special->IsBought());
}

void GamePlay_SpecialLock::OnClick() {
  if (HudRun::Attached) HudRun::Attached->OnLockSpecialClick(MyType);
}

void GamePlay_UI_SpecialsBuyPage::OnStart() {
  // Starting may come after Active has already opened the page; without the flag the page would
  // then close itself at once.
  if (!shown_once_) GetNode()->SetActive(false);
}

void GamePlay_UI_SpecialsBuyPage::Active(SpecialsDB::Type type) {
  const SpecialsDB::Special* special = SpecialsDB::Instance->GetByType(type);
  // Leaves before time is stopped, so an unknown type cannot freeze the run with no page to close.
  if (!special) return;
  shown_once_ = true;
  Time::SetScale(0);
  GetNode()->SetActive(true);
  // Kept for OnBuyClick, which looks the special up again by this type.
  type_ = type;
  TitleText->text = special->FarsiName;
  AvatarImg->sprite = special->Sprite;
  BuyButtonText->text = FillIn(BuyFormat, special->Price);
}

void GamePlay_UI_SpecialsBuyPage::OnBuyClick() {
  const SpecialsDB::Special* special = SpecialsDB::Instance->GetByType(type_);
  if (!special || !CoinSystem::Instance) return;
  CoinSystem::Instance->UseGem(special->Price, true, [&](bool paid) {
    if (!paid) return;
    EventCollector::UseCurrency(CurrencyType::Gem, EventCollector::ResourceItem::SpecialItem,
                                special->Price, special->Name);
    // Must come before Deactive, whose lock refresh reads the bought flag.
    special->SetIsBought(true);
    Deactive();
  });
}

// Both buying and closing leave through here, so time runs again either way.
void GamePlay_UI_SpecialsBuyPage::Deactive() {
  GetNode()->SetActive(false);
  Time::SetScale(1);
  if (HudRun::Attached) HudRun::Attached->RefreshSpecialLocks();
}

}  // namespace kolvar
