/*
 * Drives the advert offer as a three-state machine, beside three one-time coin gifts. Refresh
 * chooses the state from the time of the last paid advert and from whether a new one is ready;
 * OnFrame runs the timer of that state and calls Refresh when it ends, and an advert's answer
 * comes back to Refresh as well. A visit to a social page has no answer of its own, so it is
 * judged by focus: checkFocus arms the check before the address opens, OnFocus times the return
 * and focusIsCorrect pays.
 */
#include "meta/rewards/free_coin_tab.h"

#include "core/boot/main_manager.h"
#include "core/boot/necessary_info.h"
#include "core/device/mobile_share.h"
#include "core/online/interestial_ad_manager.h"
#include "core/storage/coin_system.h"
#include "core/text/math_helper.h"
#include "core/text/persian_lang.h"
#include "core/ui/message_box.h"
#include "engine/base/math.h"
#include "engine/content/register.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_time.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(CurrencyShop_FreeTab)

namespace {

constexpr float kRecheckSeconds = 10;
// The two values that checkFocus stores in currentType. Neither is 0, the value before the first
// click.
constexpr int kTelegram = 2;
constexpr int kInstagram = 1;

// Number and word are joined first, so that PersianLang handles them as one text.
std::string CoinsText(int amount) {
  return PersianLang::GetText(MathHelper::GetStringWithComma(amount) + " سکه");
}

}  // namespace

void CurrencyShop_FreeTab::OnStart() {
  const NecessaryInfo& tuning = *NecessaryInfo::Instance;
  TelegramCoinTex->text = CoinsText(tuning.FreeCoin_Telegram);
  InstagramCoinText->text = CoinsText(tuning.FreeCoin_Instagram);
  ShareCoinText->text = CoinsText(tuning.FreeCoin_Share);
  if (TelegramButton) TelegramButton->SetActive(!TelegramURL.empty());
  if (InstagramButton) InstagramButton->SetActive(!InstagramURL.empty());
  // Guards against a second listener if OnStart runs again; two would handle each focus change
  // twice.
  if (!listening_) {
    listening_ = true;
    Application::OnFocus.Add(this, [this](bool focused) { OnFocus(focused); });
  }
}

void CurrencyShop_FreeTab::OnEnable() {
  // Refresh uses MainManager without a check, so it waits until there is one.
  if (MainManager::Instance) Refresh();
}

void CurrencyShop_FreeTab::Refresh() {
  const MainManager& manager = *MainManager::Instance;
  Ad_RewardCoinText->text = CoinsText(manager.AdReward_Reward);
  const float now = static_cast<float>(Time::Now());
  // With a last time of 100 and a delay of 60, ready_at is 160: at 130 the page counts down from
  // 30, and from 160 on it looks for an advert.
  const float ready_at = manager.AdReward_LastTime + manager.AdReward_Delay;
  if (now >= ready_at) {
    if (InterestialAdManager::Instance && InterestialAdManager::Instance->IsAdAvailable()) {
      CurrentState = AdState::Availble;
    } else {
      CurrentState = AdState::NotAvailble;
      // In this state the timer counts up from zero toward kRecheckSeconds.
      currentTimer = 0;
    }
    AdAvailble->SetActive(CurrentState == AdState::Availble);
    Ad_NotAvailble->SetActive(CurrentState == AdState::NotAvailble);
    Ad_Timer->SetActive(false);
  } else {
    CurrentState = AdState::Timer;
    Ad_Timer->SetActive(true);
    AdAvailble->SetActive(false);
    Ad_NotAvailble->SetActive(false);
    currentTimer = ready_at - now;
  }
  InstagramTick->SetActive(InstagramEarned);
  TelegramTick->SetActive(TelegramEarned);
  ShareTick->SetActive(ShareEarned);
}

void CurrencyShop_FreeTab::OnFrame() {
  switch (CurrentState) {
    case AdState::Timer:
      currentTimer -= Time::Delta();
      Ad_TimerText->text = MathHelper::GetTimeString(RoundToInt(currentTimer));
      // Refresh reads the clock again, so if ready_at has not quite come the countdown goes on
      // with the true remainder.
      if (currentTimer <= 0) Refresh();
      break;
    case AdState::NotAvailble:
      currentTimer += Time::Delta();
      // Asks again after ten seconds and not on every frame, so an advert that becomes ready
      // meanwhile appears without a click.
      if (currentTimer > kRecheckSeconds) {
        currentTimer = 0;
        Refresh();
      }
      break;
    case AdState::Availble:
      break;
  }
}

void CurrencyShop_FreeTab::OnClickShowAd() {
  InterestialAdManager* adverts = InterestialAdManager::Instance.Get();
  // The advert may have gone since the last Refresh, so it is asked for again; on a miss the page
  // is brought up to date instead.
  if (CurrentState != AdState::Availble || !adverts || !adverts->IsAdAvailable()) {
    Refresh();
    return;
  }
  adverts->ShowAd(
      Guard(this,
            [this](AdShowResult result, const std::string&) {
              MessageBox& box = *MessageBox::Instance;
              const int reward = MainManager::Instance->AdReward_Reward;
              switch (result) {
                case AdShowResult::Showed:
                case AdShowResult::Installed:
                  // The delay starts when the answer arrives, while the coins are added by the
                  // callback given to the message box. That callback holds its own copy of reward,
                  // so the sum added is the sum the message named.
                  MainManager::Instance->AdReward_LastTime = static_cast<float>(Time::Now());
                  box.ShowMessage(PersianLang::GetText(std::to_string(reward) +
                                                       " سکه جایزه ویدیوی تبلیغاتی به شما"),
                                  "", [reward] { CoinSystem::Instance->AddCoin(reward, false); });
                  break;
                case AdShowResult::ReachLimit:
                  box.ShowMessage(PersianLang::GetText("شما ۱۰ تبلیغ روزانه خود را مشاهده کردید"),
                                  PersianLang::GetText("لطفا فردا دوباره تلاش کنید."));
                  break;
                case AdShowResult::CancelledByUser:
                  box.ShowMessage(PersianLang::GetText("برای دریافت جایزه باید ویدیوی تبلیغاتی"),
                                  PersianLang::GetText("را تا انتها مشاهده کنید."));
                  break;
                case AdShowResult::Failed:
                  break;
              }
              // Runs after every result. After a paid view it finds the new last time and starts
              // the countdown.
              Refresh();
            }),
      "free_coin", false);
}

void CurrencyShop_FreeTab::checkFocus(int type) {
  currentType = type;
  startTime = Clock::Now();
  checkingFocus = true;
  // Cleared so that only a loss of focus after this click counts.
  isOut = false;
}

void CurrencyShop_FreeTab::OnTelegramClick() {
  if (TelegramURL.empty()) return;
  // Armed before the address opens, since the loss of focus that follows is recorded only while
  // checkingFocus is set.
  checkFocus(kTelegram);
  Application::OpenUrl(TelegramURL);
}

void CurrencyShop_FreeTab::OnInstagramClick() {
  if (InstagramURL.empty()) return;
  checkFocus(kInstagram);
  Application::OpenUrl(InstagramURL);
}

void CurrencyShop_FreeTab::OnFocus(bool focused) {
  if (!focused) {
    if (checkingFocus) isOut = true;
    return;
  }
  if (!isOut || !checkingFocus) return;
  checkingFocus = false;
  // With SecondToConfirm at 3, a return after 4 seconds pays and one after 2 does not. The check
  // is already disarmed in both cases, so another try needs a new click.
  if ((Clock::Now() - startTime).TotalSeconds() > SecondToConfirm) focusIsCorrect();
}

void CurrencyShop_FreeTab::focusIsCorrect() {
  const NecessaryInfo& tuning = *NecessaryInfo::Instance;
  // The saved flag is tested and set before the coins are added, so later visits pay nothing.
  if (currentType == kTelegram && !TelegramEarned) {
    TelegramEarned = true;
    CoinSystem::Instance->AddCoin(tuning.FreeCoin_Telegram, false);
  } else if (currentType == kInstagram && !InstagramEarned) {
    InstagramEarned = true;
    CoinSystem::Instance->AddCoin(tuning.FreeCoin_Instagram, false);
  }
  Refresh();
}

void CurrencyShop_FreeTab::OnShareClick() {
  const bool myket = MainManager::Instance->Store == TargetStore::Myket;
  const Asset<Sprite>& picture = myket ? ImageForShareMyket : ImageForShare;
  const std::string& text = myket ? ShareDescMyket : ShareDesc;
  if (!MobileShare::Instance) return;
  MobileShare::Instance->Share(picture, ShareSubject, text, Guard(this, [this](bool shared) {
                                 // Sharing stays possible after the gift, but only the first share
                                 // reported as done pays.
                                 if (!shared || ShareEarned) return;
                                 ShareEarned = true;
                                 CoinSystem::Instance->AddCoin(
                                     NecessaryInfo::Instance->FreeCoin_Share, false);
                                 Refresh();
                               }));
}

}  // namespace kolvar
