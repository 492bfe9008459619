/*
 * Runs the daily prize wheel: asks the server clock whether a new day has begun, then sells or
 * gives away spins. Opening the page settles the day and the attempt count before the button
 * unlocks, and a click leads through the gem payment, if there is one, to the spin. The draw
 * happens when the wheel starts and the prize is credited at once, so the turning is only
 * animation, and its end merely shows the gain. The saved attempt count ties it together: zero
 * means a free spin, and higher values set the price.
 */
#include "meta/rewards/daily_wheel.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/device/mobile_notification_local.h"
#include "core/online/server_system.h"
#include "core/online/server_time.h"
#include "core/storage/coin_system.h"
#include "core/text/math_helper.h"
#include "core/text/persian_lang.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/clock.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(SpinWheel_Item)
KOLVAR_COMPONENT(SpinWheel_Tick)
KOLVAR_COMPONENT(SpinWheel)
KOLVAR_COMPONENT(MenuDailyReward)

namespace {

// 1400 minutes are 23 hours and 20 minutes, so the reminder comes a little under a full day after
// the free spin.
constexpr int kReminderMinutes = 1400;

}  // namespace

// An empty sprite leaves the picture the label already has, so a slot without one still gets its
// text.
void SpinWheel_Item::Set(const std::string& text, const Asset<Sprite>& sprite) {
  MyText->text = text;
  if (sprite) MyImage->sprite = sprite;
}

void SpinWheel_Item::Dance() {
  if (MyAnimator) MyAnimator->SetTrigger("Dance");
}

// Reacts only to colliders tagged "Finish", and only from the idle state: pegs that pass during a
// flick cause neither a second flick nor a sound.
void SpinWheel_Tick::OnTriggerEnter(Collider& other) {
  if (other.GetNode()->Tag() != "Finish") return;
  if (MyAnimator->CurrentState(0) != "Idle") return;
  MyAnimator->SetTrigger("Move");
  if (TickSfx) TickSfx->Play();
}

void SpinWheel::OnStart() {
  for (const Slot& slot : Slots) {
    slot.Item->Set(MathHelper::GetStringWithComma(slot.Value), slot.MySprite);
  }
}

// Puts each allowed index into the pool as many times as its Chance and picks one entry evenly.
// Chances of 1 and 3 give {0, 1, 1, 1}, so the second slot wins three times in four; a Chance of 0
// or less keeps a slot out. An empty pool answers 0, which Spin can use as an index because it
// refuses an empty Slots first.
int SpinWheel::GetRandomSlot(bool pay_mode) const {
  std::vector<int> pool;
  for (int i = 0; i < std::ssize(Slots); ++i) {
    if (Slots[i].JustPayMode && !pay_mode) continue;
    for (int n = 0; n < Slots[i].Chance; ++n) pool.push_back(i);
  }
  return pool.empty() ? 0 : Random::Pick(pool);
}

void SpinWheel::SetTickSpeed(float flow) {
  MyTick->MyAnimator->SetFloat("Speed", (1 - flow) * TickMaxSpeed + 1);
}

void SpinWheel::SetAngle(float degrees) {
  angle_ = degrees;
  WheelRect->SetLocalEuler(Vec3(0, 0, degrees));
}

// A refused call drops its callback without running it. An accepted one has set TargetSlotIndex by
// the time it returns, which StartSpin relies on to credit the prize.
void SpinWheel::Spin(bool is_pay_mode, Callback<const Slot&> reward) {
  if (IsSpining || Slots.empty()) return;
  reward_ = std::move(reward);
  if (SpinSfx) SpinSfx->Play();
  IsSpining = true;

  TargetSlotIndex = GetRandomSlot(is_pay_mode);
  elapsed_ = 0;
  duration_ = SpinDuration;
  // The wheel's angle reads as a turn of 0 to 360 degrees, so every spin goes round afresh.
  start_angle_ = std::fmod(angle_, 360.f);
  // fmod keeps the sign of its input, so -30 stays -30 and is lifted to 330 here.
  if (start_angle_ < 0) start_angle_ += 360;
  // The end is an absolute angle, not a distance. With ExtraDegree 1440 and a slot at 90 the wheel
  // stops at 1530; from a start of 350 it travels 1180 degrees. ExtraDegree has to be a multiple
  // of 360, or the wheel rests off the drawn slot.
  end_angle_ = ExtraDegree + static_cast<float>(Slots[TargetSlotIndex].Degree);
}

void SpinWheel::OnFrame() {
  if (KOLVAR_DEBUG_KEYS && Input::Get().KeyPressed(Key::Space)) Spin(false, nullptr);
  if (!IsSpining) return;

  elapsed_ += Time::Delta();
  // A duration of zero or less counts as finished, which avoids the division and ends the spin on
  // its first frame.
  const float t = duration_ > 0 ? elapsed_ / duration_ : 1;
  flow_ = MathHelper::GetEaseFlow(t, VeskEaseMode::CubicOut);
  if (flow_ < 1) {
    SetAngle(start_angle_ + std::clamp(flow_, 0.f, 1.f) * (end_angle_ - start_angle_));
  } else {
    // Sets the exact final angle, so a long last frame can't leave the wheel short of its slot or
    // past it.
    SetAngle(end_angle_);
    if (SpinSfx) SpinSfx->Stop();
    const Slot& slot = Slots[TargetSlotIndex];
    slot.Item->Dance();
    if (GetItemSfx) GetItemSfx->Play();
    IsSpining = false;
    // The flag is cleared and the callback moved out before it runs, so the callback may start
    // another spin without its new reward being wiped afterwards.
    if (auto reward = std::exchange(reward_, nullptr)) reward(slot);
  }
  SetTickSpeed(std::min(flow_, 1.f));
}

void MenuDailyReward::IsShowWheelPageOnStartup(Callback<bool> result) {
  if (ServerSystem::Instance->CurrentState != ServerSystem::State::Online) return result(false);
  CompareLastDayWithToday(std::move(result));
}

// Days are compared for equality only, so the step from day 365 to day 1 also counts as new. A
// todayNumber of -1 stands both for a day already used and for a failed request; Keep then takes
// the day from the device.
void MenuDailyReward::CompareLastDayWithToday(Callback<bool> result) {
  ServerSystem::Instance->MyServerTime->GetTime(Guard(this,
                                                      [this, result](DateTime time) {
                                                        Log::Info("GetTime");
                                                        if (time.DayOfYear() == LastDayGetWheel) {
                                                          todayNumber = -1;
                                                          result(false);
                                                        } else {
                                                          todayNumber = time.DayOfYear();
                                                          result(true);
                                                        }
                                                      }),
                                                Guard(this, [this, result](const std::string&) {
                                                  todayNumber = -1;
                                                  result(false);
                                                }));
}

void MenuDailyReward::Active(Type type) {
  using State = ServerSystem::State;
  const State state = ServerSystem::Instance->CurrentState;
  ErrorConnection->SetActive(state == State::Offline);
  ConnectingPage->SetActive(state == State::Connecting);
  Page->SetActive(true);
  if (type != Type::SpinWheel) return;

  isSpining = false;
  SpinWheelPage->SetActive(true);
  LoadingPage->SetActive(true);
  // The button stays locked until the day check answers, since the attempt count, and with it the
  // price, may still change. Refresh unlocks it.
  SpinButton->interactable = false;
  CompareLastDayWithToday([this](bool new_day) {
    ConnectingPage->SetActive(false);
    ErrorConnection->SetActive(false);
    LoadingPage->SetActive(false);
    // Only a confirmed new day clears the count. A failed request also arrives as false and leaves
    // the saved count as it was.
    if (new_day) TodayAttemptsCount = 0;
    Refresh();
  });
}

void MenuDailyReward::Refresh() {
  const int attempts = TodayAttemptsCount;
  if (attempts != 0) {
    PriceText->text = PersianLang::GetText(
        "قیمت " + MathHelper::GetStringWithComma(SpinPrice(attempts)) + " الماس");
    DontHaveAnyFreeObj->SetActive(true);
    if (PriceGemObj) PriceGemObj->SetActive(true);
  } else {
    PriceText->text = PersianLang::GetText("چرخش رایگان!");
    DontHaveAnyFreeObj->SetActive(false);
    if (PriceGemObj) PriceGemObj->SetActive(false);
  }
  SpinButton->interactable = true;
}

void MenuDailyReward::OnCloseClick() {
  if (isSpining || MyWheel->IsSpining) return;
  Page->SetActive(false);
}

// The attempt count is read once, so the price asked and the mode of the spin that follows payment
// belong to the same attempt.
void MenuDailyReward::OnClickSpin() {
  // A wheel that is already turning takes no second spin, nor anyone's gems.
  if (isSpining || MyWheel->IsSpining) return;
  const int attempts = TodayAttemptsCount;
  if (attempts != 0) {
    CoinSystem::Instance->UseGem(SpinPrice(attempts), true,
                                 Guard(this, [this, attempts](bool paid) {
                                   if (paid) StartSpin(attempts);
                                 }));
    return;
  }
  StartSpin(0);
  if (auto* reminders = MobileNotificationLocal::Instance.Get()) {
    // The earlier reminder with this id is cancelled before the next is set. Paid spins return
    // above and leave the reminder's time alone.
    reminders->CancelNotification(MobileNotificationLocal::kWheelId);
    reminders->SendNotification(MobileNotificationLocal::kWheelId, NotificationTitle,
                                NotificationDesc, kReminderMinutes);
  }
}

void MenuDailyReward::StartSpin(int attempts) {
  isSpining = true;
  SpinButton->interactable = false;
  MyWheel->Spin(attempts != 0, Guard(this, [this](const SpinWheel::Slot& slot) { Reveal(slot); }));
  // Must follow Spin, which draws TargetSlotIndex; read earlier, it would still name the previous
  // spin's slot.
  Keep(MyWheel->Slots.at(MyWheel->TargetSlotIndex), attempts);
}

// Credits the prize without showing it and holds what ShowGain will need in prize_. Every type
// other than Gem is paid in coins. Only a free spin records the day; paid ones just raise the
// count, and with it the next price.
void MenuDailyReward::Keep(const SpinWheel::Slot& slot, int attempts) {
  const CurrencyType currency =
      slot.MyType == SpinWheel::ItemType::Gem ? CurrencyType::Gem : CurrencyType::Coin;
  prize_ = {currency, CoinSystem::Instance->AddUnseen(currency, slot.Value)};
  if (attempts == 0) {
    // Without an answer from the clock the device's day stands, so the free spin is still spent.
    LastDayGetWheel = todayNumber >= 0 ? todayNumber : Clock::Now().DayOfYear();
  }
  TodayAttemptsCount += 1;
}

// Takes the gain from prize_, not from the slot, because Keep has already credited it. The count
// has risen by now too, so Refresh shows the price of the next spin.
void MenuDailyReward::Reveal(const SpinWheel::Slot&) {
  if (prize_) CoinSystem::Instance->ShowGain(prize_->first, prize_->second);
  prize_.reset();
  isSpining = false;
  Refresh();
}

// The product is made in 64 bits before clamping: a price of 5 and 500,000,000 attempts make
// 2,500,000,000, which becomes INT_MAX instead of overflowing, and a negative count costs 0.
int MenuDailyReward::SpinPrice(int attempts) const {
  return static_cast<int>(std::clamp<int64_t>(int64_t{EachAttemptPrice} * attempts, 0, INT_MAX));
}

}  // namespace kolvar
