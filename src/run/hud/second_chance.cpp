/*
 * Runs the offers that let a stopped run go on, and the white screen that covers the reset. Each
 * offer page hands its outcome to HudRun::Attached, if there is one, and the run decides what
 * follows. The coin, advert and gem offers set answered_ once settled, so later taps are ignored
 * until the next offer. The refill page relies on a named delay instead, and the white screen
 * reports back through callbacks fired by animation events.
 */
#include "run/hud/second_chance.h"

#include "core/boot/necessary_info.h"
#include "core/online/event_collector.h"
#include "core/online/interestial_ad_manager.h"
#include "core/storage/coin_system.h"
#include "core/text/math_helper.h"
#include "core/ui/message_box.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/content/register.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "run/hud/hud_run.h"

namespace kolvar {

KOLVAR_COMPONENT(GamePlay_UI_TryAgain)
KOLVAR_COMPONENT(GamePlay_UI_TryAgainFuel)
KOLVAR_COMPONENT(GamePlay_UI_RefillFuelPage)
KOLVAR_COMPONENT(GamePlay_UI_RefreshWhiteScreen)

namespace {

const NecessaryInfo& Tuning() { return *NecessaryInfo::Instance; }

bool AdvertAvailable() {
  return InterestialAdManager::Instance && InterestialAdManager::Instance->IsAdAvailable();
}

}  // namespace

// The price grows with each offer: a base of 100 coins costs 100 on the first, 200 on the second
// and 300 on the third.
int GamePlay_UI_TryAgain::Price() const { return Tuning().TryAgainFirstTimeCoin * Count; }

void GamePlay_UI_TryAgain::OnEnable() {
  // Must come before Price() and the advert test below, which both read the new count.
  ++Count;
  answered_ = false;
  CancelButtonObj->SetActive(false);
  currentTime = 0;
  // Decided once per offer: an advert that becomes available while the page is open does not
  // enable the button.
  VideoButton->interactable =
      AdvertAvailable() && Count == 1 && AdTiming::Instance && AdTiming::Instance->CanPlay();
  CoinButtonText->text = Tuning().PersianCoinName + " " + MathHelper::GetStringWithComma(Price());
  ShowTimer();
}

void GamePlay_UI_TryAgain::OnFrame() {
  currentTime += Time::Delta();
  // Held at TimerTime so the text rests at 0.0 and the bar at full. Two seconds into a five-second
  // wait they show 3.0 and 0.4.
  if (currentTime >= TimerTime) {
    currentTime = static_cast<float>(TimerTime);
    CancelButtonObj->SetActive(true);
  }
  ShowTimer();
}

void GamePlay_UI_TryAgain::ShowTimer() {
  TimerText->text = Format("{:.1f}", TimerTime - currentTime);
  TimerFiLLImage->fill = TimerTime > 0 ? currentTime / TimerTime : 1;
}

void GamePlay_UI_TryAgain::OnCoinClick() {
  if (answered_ || !CoinSystem::Instance) return;
  const int price = Price();
  CoinSystem::Instance->UseCoin(price, true, [this, price](bool paid) {
    // A refused payment leaves answered_ false, so the player can still pick another way.
    if (!paid) return;
    answered_ = true;
    EventCollector::UseCurrency(CurrencyType::Coin, EventCollector::ResourceItem::TryAgain, price,
                                std::to_string(Count));
    EventCollector::TryAgain("Coin");
    if (HudRun::Attached) HudRun::Attached->AcceptSecondChance();
  });
}

void GamePlay_UI_TryAgain::OnClickVideo() {
  // Checked again because the advert may have gone since the page was enabled.
  if (answered_ || !AdvertAvailable()) return;
  InterestialAdManager::Instance->ShowAd(Guard(this,
                                               [this](AdShowResult result, const std::string&) {
                                                 switch (result) {
                                                   case AdShowResult::Failed:
                                                   case AdShowResult::CancelledByUser:
                                                     if (MessageBox::Instance) {
                                                       MessageBox::Instance->ShowMessage(
                                                           AdProblemText, WatchToEndText);
                                                     }
                                                     break;
                                                   case AdShowResult::Showed:
                                                   case AdShowResult::Installed:
                                                     // The offer may have been settled by another button
                                                     // before this result arrives; the run must not be
                                                     // told to go on twice.
                                                     if (answered_) break;
                                                     answered_ = true;
                                                     EventCollector::TryAgain("VideoAd");
                                                     if (HudRun::Attached)
                                                       HudRun::Attached->AcceptSecondChance();
                                                     break;
                                                   case AdShowResult::ReachLimit:
                                                     break;
                                                 }
                                               }),
                                         "TryAgain", false);
}

void GamePlay_UI_TryAgain::OnCancelClick() {
  if (answered_) return;
  answered_ = true;
  if (HudRun::Attached) HudRun::Attached->RejectSecondChance();
}

void GamePlay_UI_TryAgainFuel::Active() {
  // Reset only when the page was closed: a repeated call on an open page refreshes the price
  // without reopening an offer already answered.
  if (!Page->IsActive()) answered_ = false;
  Page->SetActive(true);
  PriceText->text = MathHelper::GetStringWithComma(Tuning().TryAgainFuelGem);
}

void GamePlay_UI_TryAgainFuel::OnBuyClick() {
  if (answered_ || !CoinSystem::Instance) return;
  CoinSystem::Instance->UseGem(Tuning().TryAgainFuelGem, true, [this](bool paid) {
    if (!paid) return;
    answered_ = true;
    if (HudRun::Attached) HudRun::Attached->TryAgainFuel_Result(true);
  });
}

void GamePlay_UI_TryAgainFuel::OnCloseClick() {
  if (answered_) return;
  answered_ = true;
  Deactive();
  if (HudRun::Attached) HudRun::Attached->TryAgainFuel_Result(false);
}

void GamePlay_UI_RefillFuelPage::Active() {
  Page->SetActive(true);
  FirstPageObj->SetActive(true);
  FillPageObj->SetActive(false);
}

void GamePlay_UI_RefillFuelPage::OnClickStart() {
  // A pending delay of this name means the tank is already filling; a second tap must not send the
  // driver out again.
  if (IsDelayed("EndFilling")) return;
  FirstPageObj->SetActive(false);
  FillPageObj->SetActive(true);
  if (HudRun::Attached) HudRun::Attached->GoRefillDriver();
  Delay("EndFilling", TimeToFill, [this] { EndFilling(); });
}

void GamePlay_UI_RefillFuelPage::EndFilling() {
  if (HudRun::Attached) HudRun::Attached->ExitRefillDriverMode();
  Deactive();
  if (HudRun::Attached) HudRun::Attached->OnRefillFuel();
}

void GamePlay_UI_RefreshWhiteScreen::Active(Callback<> end) {
  shown_ = std::move(end);
  // Off then on makes a screen that is already showing start its animation afresh. The callback is
  // stored first so that the animation event finds it.
  Screen->SetActive(false);
  Screen->SetActive(true);
}

// This just starts the fade; EndHiding, called by the animation, runs the callback and then
// switches the screen off.
void GamePlay_UI_RefreshWhiteScreen::Deactive(Callback<> end) {
  hidden_ = std::move(end);
  MyAnimator->SetTrigger("Hide");
}

void GamePlay_UI_RefreshWhiteScreen::EndHiding() {
  CallOnce(hidden_);
  Screen->SetActive(false);
}

}  // namespace kolvar
