/*
 * Runs the drivers tab, which pages through the drivers on offer and lets the player buy or choose
 * one. DCS is a filtered copy of the driver table, so its positions differ from those in the
 * table, and PlayerInfo's CurrentDriver is a position in the table. The code crosses between the
 * two by matching Name. ShowCurrent redraws the tab after a page, a purchase or a choice, and
 * hands a new figure to the avatar, which swaps it in partway through its animation.
 */
#include "meta/store/store_tab_drivers.h"

#include "core/online/event_collector.h"
#include "core/quests/quest_manager.h"
#include "core/storage/coin_system.h"
#include "core/storage/player_info.h"
#include "core/text/math_helper.h"
#include "core/text/persian_lang.h"
#include "engine/animation/animator.h"
#include "engine/base/enum_names.h"
#include "engine/base/lists.h"
#include "engine/content/register.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(StoreTab_Drivers_Avatar)
KOLVAR_COMPONENT(StoreTab_Drivers, StoreTabBase)

void StoreTab_Drivers_Avatar::Show(const Template<>& figure) {
  // Kept until OnChange makes the swap. A second Show before that replaces it, so the latest
  // figure wins.
  next_ = figure;
  MyAnimator->SetTrigger("Show");
}

void StoreTab_Drivers_Avatar::OnChange() {
  if (CurrentAvatarObj) CurrentAvatarObj->Destroy();
  CurrentAvatarObj = nullptr;
  // An empty template leaves the stand bare, as the old figure is already gone.
  if (!next_) return;
  Node* figure = next_.Instantiate(MyTransform.Get());
  figure->SetActive(true);
  figure->SetLocalScale(Vec3(1));
  figure->SetLocalPosition(Vec3(0));
  figure->SetLocalRotation(Quat(1, 0, 0, 0));
  CurrentAvatarObj = figure;
}

void StoreTab_Drivers::OnStart() {
  StoreTabBase::OnStart();
  DriversDB& table = *DriversDB::Instance;
  // Sorts the shared table itself, and must come before the copy below, since DCS takes its order
  // from it.
  table.SortDriversByPriority();
  DCS.clear();
  std::ranges::copy_if(table.Drivers, std::back_inserter(DCS),
                       [](const DriversDB::DriverClass& d) { return !d.NotAvailbleInStore; });
  currentIndex = 0;
  const int players = PlayerInfo::Instance->CurrentDriver;
  if (HasIndex(table.Drivers, players)) {
    const auto found =
        std::ranges::find(DCS, table.Drivers[players].Name, &DriversDB::DriverClass::Name);
    // With a table of A, B and C where B is not for sale, a CurrentDriver of 2 means C, which is
    // at 1 in DCS. A current driver that is not on offer leaves the tab on the first one.
    if (found != DCS.end()) currentIndex = static_cast<int>(found - DCS.begin());
  }
  ShowCurrent();
}

// Compares names, because an index into DCS and CurrentDriver count through different lists.
bool StoreTab_Drivers::IsPlayersDriver(const DriversDB::DriverClass& driver) const {
  const auto& drivers = DriversDB::Instance->Drivers;
  const int players = PlayerInfo::Instance->CurrentDriver;
  return HasIndex(drivers, players) && drivers[players].Name == driver.Name;
}

void StoreTab_Drivers::ShowCurrent(bool keep_figure) {
  if (!HasIndex(DCS, currentIndex)) return;
  const DriversDB::DriverClass& driver = DCS[currentIndex];
  NameText->text = driver.FarsiName;
  DescText->text = driver.Desc;
  // Skipped after a purchase or choice, where the driver is unchanged and the entrance animation
  // would replay for nothing.
  if (!keep_figure) MyAvatar->Show(driver.Prefab);
  if (driver.Price == 0 || driver.IsBuyed()) {
    const bool chosen = IsPlayersDriver(driver);
    BuySelectText->text = PersianLang::GetText(chosen ? "انتخاب شده" : "انتخاب");
    BuySelectButton->color = chosen ? SelectedColor : SelectColor;
  } else if (driver.BuyWithGem) {
    BuySelectText->text = FillIn(PersianLang::GetText("خرید با * الماس"), driver.Price);
    BuySelectButton->color = BuyWithGemColor;
  } else {
    BuySelectText->text = FillIn(PersianLang::GetText("خرید با * سکه"), driver.Price);
    BuySelectButton->color = BuyWithCoinColor;
  }
  LeftButton->interactable = currentIndex != 0;
  // Compared through currentIndex + 1, so the last driver switches the button off.
  RightButton->interactable = currentIndex + 1 != std::ssize(DCS);
}

void StoreTab_Drivers::GoRight() {
  if (currentIndex + 1 >= std::ssize(DCS)) return;
  ++currentIndex;
  ShowCurrent();
}

void StoreTab_Drivers::GoLeftt() {
  if (currentIndex <= 0) return;
  --currentIndex;
  ShowCurrent();
}

// Turns the position in DCS back into one in the table: in a table of A, B and C with B left out,
// 1 becomes 2. A name that is not found leaves the player's driver as it was.
void StoreTab_Drivers::SetCurrentDriver() {
  if (!HasIndex(DCS, currentIndex)) return;
  const auto& drivers = DriversDB::Instance->Drivers;
  const auto found =
      std::ranges::find(drivers, DCS[currentIndex].Name, &DriversDB::DriverClass::Name);
  if (found != drivers.end()) {
    PlayerInfo::Instance->CurrentDriver = static_cast<int>(found - drivers.begin());
  }
}

void StoreTab_Drivers::OnClickBuySelect() {
  if (!HasIndex(DCS, currentIndex)) return;
  const DriversDB::DriverClass& driver = DCS[currentIndex];
  if (driver.Price != 0 && !driver.IsBuyed()) {
    const bool gems = driver.BuyWithGem;
    const int price = driver.Price;
    // Captured with the price and currency, so the callback records the purchase against the
    // driver that was tapped.
    const int index = currentIndex;
    const auto bought = [this, gems, price, index](bool paid) {
      // A second tap lands here only after the first has paid and changed the button.
      if (!paid || !HasIndex(DCS, index)) return;
      const DriversDB::DriverClass& driver = DCS[index];
      EventCollector::UseCurrency(gems ? CurrencyType::Gem : CurrencyType::Coin,
                                  EventCollector::ResourceItem::Driver, price,
                                  EnumName(driver.Type));
      if (QuestManager* quests = QuestManager::Instance.Get()) quests->BoughtSomethingFromStore();
      // Marked before ShowCurrent, which reads IsBuyed to replace the price on the button.
      driver.SetIsBuyed(true);
      SetCurrentDriver();
      ShowCurrent(true);
    };
    if (gems) {
      CoinSystem::Instance->UseGem(price, true, bought);
    } else {
      CoinSystem::Instance->UseCoin(price, true, bought);
    }
    return;
  }
  if (IsPlayersDriver(driver)) return;
  SetCurrentDriver();
  ShowCurrent(true);
}

}  // namespace kolvar
