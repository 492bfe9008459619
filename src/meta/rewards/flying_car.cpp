/*
 * Shows progress towards a car that is earned by daily playing time or bought outright with gems,
 * and runs the league button's countdown. The car page draws its whole state from one timed goal,
 * and both ways to the car mark that goal's reward as taken, so they exclude each other. The
 * league button asks the server for the time once, then counts on by itself, second by second,
 * from frame time.
 */
#include "meta/rewards/flying_car.h"

#include "core/online/analytics_client.h"
#include "core/online/event_collector.h"
#include "core/online/server_system.h"
#include "core/online/server_time.h"
#include "core/quests/timing_items.h"
#include "core/storage/coin_system.h"
#include "core/storage/player_info.h"
#include "core/tables/cars_db.h"
#include "core/text/math_helper.h"
#include "core/text/persian_lang.h"
#include "engine/base/math.h"
#include "engine/base/text.h"
#include "engine/content/register.h"
#include "engine/scene/game_time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(Menu_FlayingPeykan)
KOLVAR_COMPONENT(Menu_LeagueButton)

namespace {

constexpr float kDoneFont = 20;
constexpr float kTimeFont = 35;

// Both the label and the charge take the price from here, so they agree. A car absent from the
// table gives 0.
int GemPrice() {
  const auto* car = CarsDB::Instance->GetCar(CarType::FlyingPeykan);
  return car ? car->GemPrice : 0;
}

}  // namespace

void Menu_FlayingPeykan::Active() {
  Page->SetActive(true);
  Refresh();
}

// Without the goal the page keeps whatever it showed before. A completed goal hides the progress
// and the purchase, and offers the claim button only until the reward is taken.
void Menu_FlayingPeykan::Refresh() {
  const TimingItems::Item* goal = TimingItems::Instance->GetItem(kGoal);
  if (!goal) return;
  if (goal->IsComplited()) {
    DayShowerObj->SetActive(false);
    BuyButtonObj->SetActive(false);
    DoneTextObj->SetActive(true);
    ClaimButtonObj->SetActive(!goal->IsRewardTaken());
    return;
  }
  DoneTextObj->SetActive(false);
  ClaimButtonObj->SetActive(false);
  DayShowerObj->SetActive(true);
  BuyButtonObj->SetActive(true);
  const int filled = goal->FilledDays();
  // A day count outside the list of names gives an empty label instead of a read past its end.
  DayText->text = filled >= 0 && filled < std::ssize(DayNames) ? DayNames[filled] : "";
  const float needed = static_cast<float>(goal->EachDayHourInSeconds);
  // With 3600 seconds needed and 900 played the bar is a quarter full and the text below counts
  // 2700 seconds left. A need of zero or less shows a full bar and avoids the division.
  DayTimeSlider->fill = needed > 0 ? std::clamp(goal->TodayTime() / needed, 0.f, 1.f) : 1;
  if (goal->TodayDone) {
    DayTimeText->size = kDoneFont;
    DayTimeText->text = PersianLang::GetText("تایم بازی امروز را تکمیل کردید. فردا برگردید!");
  } else {
    DayTimeText->size = kTimeFont;
    DayTimeText->text = MathHelper::GetTimeString(RoundToInt(needed - goal->TodayTime()));
  }
  GemPriceText->text = MathHelper::GetStringWithComma(GemPrice());
}

void Menu_FlayingPeykan::Buy() {
  const int price = GemPrice();
  // The price is captured, so the event reports the sum that was asked for. Everything else waits
  // for the payment: a refusal changes nothing and leaves the page open.
  CoinSystem::Instance->UseGem(price, true, Guard(this, [this, price](bool paid) {
                                 if (!paid) return;
                                 EventCollector::UseCurrency(CurrencyType::Gem,
                                                             EventCollector::ResourceItem::Car,
                                                             price, kGoal);
                                 PlayerInfo::Instance->BuyCar(CarType::FlyingPeykan, "");
                                 if (auto* goal = TimingItems::Instance->GetItem(kGoal)) {
                                   // Closes the timed goal as well, otherwise ClaimCar could hand
                                   // out the same car again once the days were filled.
                                   goal->SetIsRewardTaken(true);
                                   goal->SetIsComplited(true);
                                 }
                                 Refresh();
                                 Deactive();
                               }));
}

void Menu_FlayingPeykan::ClaimCar() {
  auto* goal = TimingItems::Instance->GetItem(kGoal);
  // The taken flag, set right after the car is given, makes a second click end here.
  if (!goal || !goal->IsComplited() || goal->IsRewardTaken()) return;
  PlayerInfo::Instance->BuyCar(CarType::FlyingPeykan, "");
  goal->SetIsRewardTaken(true);
  Refresh();
  Deactive();
}

// "Coming soon" is the resting state, and every early return leaves it standing: not online, no
// readable start day, or a day of zero or less. The connection is looked at only here, so going
// online later starts no countdown.
void Menu_LeagueButton::OnStart() {
  TimerObj->SetActive(false);
  ComingSoonObj->SetActive(true);
  isConting = false;
  if (ServerSystem::Instance->CurrentState != ServerSystem::State::Online) return;
  const std::string text =
      KOLVAR_DEBUG_KEYS
          ? "350"
          : (AnalyticsClient::Instance ? AnalyticsClient::Instance->GetRemoteConfig("LSD") : "");
  const std::optional<int> start_day = ParseInt(text);
  if (!start_day || *start_day <= 0) return;
  // No failure handler is needed, as the button already shows its resting state.
  ServerSystem::Instance->MyServerTime->GetTime(
      Guard(this, [this, day = *start_day](DateTime time) { CountFrom(time, day); }), nullptr);
}

// Both days are days of the year. On day 340 with a start on day 350 the target lies ten days
// ahead at the same time of day, not at midnight. Once the start day is reached nothing is
// counted.
void Menu_LeagueButton::CountFrom(DateTime server_time, int start_day) {
  minTimeSpan = TimeSpan::FromDays(1);
  isConting = false;
  if (server_time.DayOfYear() >= start_day) return;
  now = server_time;
  target = server_time.AddDays(start_day - server_time.DayOfYear());
  timerTemp = 0;
  isConting = true;
}

void Menu_LeagueButton::OnFrame() {
  if (!isConting) return;
  timerTemp += Time::Delta();
  if (timerTemp < 1) return;
  timerTemp = 0;
  // The clock moves on from the server's answer without asking again, so changing the device's
  // time does not shift the countdown.
  now = now.AddSeconds(1);
  remainingTime = target - now;
  // The timer shows only while more than a day is left. A start one day ahead has 23:59:59 left at
  // the first tick, so "coming soon" stays.
  const bool counting = remainingTime > minTimeSpan;
  TimerObj->SetActive(counting);
  ComingSoonObj->SetActive(!counting);
  if (counting) {
    TimerText->text = MathHelper::GetLongTimeString(static_cast<int>(remainingTime.TotalSeconds()));
  }
}

}  // namespace kolvar
