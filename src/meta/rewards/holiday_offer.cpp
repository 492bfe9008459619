#include "meta/rewards/holiday_offer.h"

#include "core/storage/coin_system.h"
#include "engine/content/register.h"
#include "engine/ui/button.h"

namespace kolvar {

KOLVAR_COMPONENT(EidyOfferPage)

void EidyOfferPage::Refresh() {
  FreeCoinObj->SetActive(FreeCoinUsed);
  FreeCoinButton->interactable = !FreeCoinUsed;
}

void EidyOfferPage::Active() {
  Refresh();
  Page->SetActive(true);
}

void EidyOfferPage::OnFreeCoinClick() {
  if (!FreeCoinUsed) {
    FreeCoinUsed = true;  // Before the coins, so that a second press finds it taken.
    CoinSystem::Instance->AddCoin(FreeCoinValue, false);
  }
  FreeCoinObj->SetActive(true);
  Refresh();
}

}  // namespace kolvar
