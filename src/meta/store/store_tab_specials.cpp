/*
 * Drives a store page that shows one entry of the specials table at a time and sells it for gems.
 * The start, both arrows and a completed purchase end in ShowCurrent, which redraws the page from
 * the table entry at currentIndex. Ownership is asked of the entry on each redraw, so the page
 * holds no copy that could go stale.
 */
#include "meta/store/store_tab_specials.h"

#include "core/online/event_collector.h"
#include "core/storage/coin_system.h"
#include "core/tables/specials_db.h"
#include "core/text/math_helper.h"
#include "core/text/persian_lang.h"
#include "core/ui/message_box.h"
#include "engine/animation/animator.h"
#include "engine/base/lists.h"
#include "engine/content/register.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(StoreTab_Specials, StoreTabBase)

namespace {

std::vector<SpecialsDB::Special>& Specials() { return SpecialsDB::Instance->Specials; }

}  // namespace

void StoreTab_Specials::OnStart() {
  StoreTabBase::OnStart();
  currentIndex = 0;
  ShowCurrent();
}

void StoreTab_Specials::ShowCurrent() {
  if (!HasIndex(Specials(), currentIndex)) return;
  const SpecialsDB::Special& item = Specials()[currentIndex];
  TitleText->text = item.FarsiName;
  AvatarImg->sprite = item.Sprite;
  const bool owned = item.IsBought();
  BuyLayout->SetActive(!owned);
  BuyyedLayout->SetActive(owned);
  if (!owned) PriceText->text = MathHelper::GetStringWithComma(item.Price);
  // The signed size keeps the subtraction from wrapping. With three entries, Next works at index 0
  // and 1 and is greyed out at 2.
  NextButton->interactable = currentIndex < std::ssize(Specials()) - 1;
  BackButton->interactable = currentIndex > 0;
}

void StoreTab_Specials::OnNextClick() {
  if (currentIndex >= std::ssize(Specials()) - 1) return;
  BaseAnimator->SetTrigger("Buzz");
  ++currentIndex;
  ShowCurrent();
}

void StoreTab_Specials::OnBackClick() {
  if (currentIndex <= 0) return;
  BaseAnimator->SetTrigger("Buzz");
  --currentIndex;
  ShowCurrent();
}

void StoreTab_Specials::OnClickBuy() {
  if (!HasIndex(Specials(), currentIndex)) return;
  const SpecialsDB::Special& item = Specials()[currentIndex];
  if (item.IsBought()) return;
  // Copied so that the callback settles the entry that was clicked, even if currentIndex has moved
  // by the time it runs. The redraw at its end still uses currentIndex, the entry then in view.
  const int index = currentIndex;
  CoinSystem::Instance->UseGem(item.Price, true, [this, index](bool paid) {
    if (!paid) {
      if (MessageBox* box = MessageBox::Instance.Get()) {
        box->ShowMessage(PersianLang::GetText("در هنگام خرید شما مشکلی پیش آمد."),
                         PersianLang::GetText("لطفا دوباره تلاش کنید."));
      }
      return;
    }
    const SpecialsDB::Special& bought = Specials()[index];
    EventCollector::UseCurrency(CurrencyType::Gem, EventCollector::ResourceItem::SpecialItem,
                                bought.Price, bought.Name);
    BaseAnimator->SetTrigger("Buzz");
    bought.SetIsBought(true);
    // The entry of type All is a bundle: paying for it marks the whole table as bought, itself
    // included.
    if (bought.MyType == SpecialsDB::Type::All) {
      for (const SpecialsDB::Special& each : Specials()) each.SetIsBought(true);
    }
    ShowCurrent();
  });
}

}  // namespace kolvar
