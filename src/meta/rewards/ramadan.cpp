/*
 * Runs a chain of event days whose progress lives in UserData, and fills the pages that show it.
 * Check turns the saved state into CurrentActiveDay and the two end flags, which PlayToday,
 * AddPassenger and the menu page then rely on. AddPassenger counts towards the active day and
 * marks it done at its target. GetReward pays for a done day, moves the saved index on and calls
 * Check again, so the next day is reached by claiming the one before.
 */
#include "meta/rewards/ramadan.h"

#include "core/boot/main_manager.h"
#include "core/boot/necessary_info.h"
#include "core/boot/scenes.h"
#include "core/storage/coin_system.h"
#include "core/storage/user_data.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/platform/clock.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(RamadanMenu)
KOLVAR_COMPONENT(RamadanSystem)

namespace {

constexpr int kRewardPerIndex = 290;
constexpr int kRewardPerPassenger = 700;

}  // namespace

// --- The days ----------------------------------------------------------------------------------

int RamadanSystem::Day::PassengerDoneCount() const {
  // The day's name is part of the key, so names must be unique and stay the same: two days of one
  // name would share progress, and a renamed day would start from zero.
  return UserData::GetInt(Name + "RamdanPassengerDoneCount");
}
void RamadanSystem::Day::SetPassengerDoneCount(int count) const {
  UserData::SetInt(Name + "RamdanPassengerDoneCount", count);
}
bool RamadanSystem::Day::IsDone() const { return UserData::GetBool(Name + "RamdanIsDone"); }
void RamadanSystem::Day::SetIsDone(bool done) const {
  UserData::SetBool(Name + "RamdanIsDone", done);
}
int RamadanSystem::Day::DoneDay() const { return UserData::GetInt(Name + "RamdanDoneDay"); }
void RamadanSystem::Day::SetDoneDay(int day) const {
  UserData::SetInt(Name + "RamdanDoneDay", day);
}
bool RamadanSystem::Day::IsRewarded() const { return UserData::GetBool(Name + "RamdanIsRewarded"); }
void RamadanSystem::Day::SetIsRewarded(bool rewarded) const {
  UserData::SetBool(Name + "RamdanIsRewarded", rewarded);
}

// --- The event -----------------------------------------------------------------------------------

void RamadanSystem::OnCreate() {
  Instance = this;
  SeasonPort::Attached = this;
}

int RamadanSystem::CurrentIndex() const { return UserData::GetInt("RamadanCurrentIndex"); }
void RamadanSystem::SetCurrentIndex(int index) const {
  UserData::SetInt("RamadanCurrentIndex", index);
}
int RamadanSystem::LastDayDone() const { return UserData::GetInt("RamadanLastDayDone"); }
void RamadanSystem::SetLastDayDone(int day) const { UserData::SetInt("RamadanLastDayDone", day); }

int RamadanSystem::GetToday() const { return Clock::Now().DayOfYear() + FakeAddDay; }

// Null means that the saved index lies outside the list, which is how the end of the event is
// recognised. With 30 days the indexes run from 0 to 29, and claiming the last one stores 30.
const RamadanSystem::Day* RamadanSystem::GetCurrentDay() const {
  const int index = CurrentIndex();
  return index >= 0 && index < std::ssize(Days) ? &Days[index] : nullptr;
}

// Must run after any change to the saved index, the done marks or the date, because the flags it
// sets are not worked out again on reading.
void RamadanSystem::Check() {
  TodayIsEnd = false;
  DaysAreEnd = false;
  const Day* day = GetCurrentDay();
  if (!day) {
    CurrentActiveDay = -2;
    DaysAreEnd = true;
  } else if (day->IsDone() ? !day->IsRewarded() : LastDayDone() < GetToday()) {
    // A day reached but not yet claimed (perhaps before the game closed) waits to be claimed.
    CurrentActiveDay = CurrentIndex();
  } else {
    // With a day finished and claimed on calendar day 70, the next one is not done and 70 < 70
    // fails, so the player rests; on day 71 it opens.
    TodayIsEnd = true;
    CurrentActiveDay = -1;
  }
}

void RamadanSystem::PlayToday() {
  // Covers both -1, nothing more today, and -2, all days over.
  if (CurrentActiveDay < 0) return;
  MainManager::Instance->PlayRamdanGame();
}

void RamadanSystem::GetReward() {
  const Day* day = GetCurrentDay();
  // A second click right after a claim pays nothing, since the index has moved to a day that is
  // not done yet.
  if (!day || !day->IsDone() || day->IsRewarded()) return;
  day->SetIsRewarded(true);
  CoinSystem::Instance->AddCoin(day->CoinReward, false);
  SetCurrentIndex(CurrentIndex() + 1);
  // Refreshes the flags for the new index before the menu draws its page from them.
  Check();
}

void RamadanSystem::AddPassenger(int count, Callback<bool> on_day) {
  // Passengers count only while a day is active; otherwise nothing is saved and on_day is not
  // called.
  if (CurrentActiveDay < 0 || CurrentActiveDay >= std::ssize(Days)) return;
  const Day& day = Days[CurrentActiveDay];
  const int done = day.PassengerDoneCount() + count;
  day.SetPassengerDoneCount(done);
  // The count may pass the target: with a target of 5, a count of 4 and two more passengers give
  // 6, which is reached. A later call on the same active day reports true again.
  const bool reached = done >= day.PassengerCount;
  if (reached) {
    day.SetIsDone(true);
    day.SetDoneDay(GetToday());
    SetLastDayDone(GetToday());
  }
  // Called once the progress is saved, so the callback can already read the new count and done
  // mark.
  if (on_day) on_day(reached);
  if (Menu) {
    Menu->RefreshCounter();
    Menu->ShakeCounter();
  }
}

// Overwrites names and coin rewards already set in the list. Day 2 with 5 passengers gets 290 * 2
// + 700 * 5 = 4080 coins.
void RamadanSystem::Menu_SetRewards() {
  for (int i = 0; i < std::ssize(Days); ++i) {
    Days[i].Name = "Day " + std::to_string(i);
    Days[i].CoinReward = kRewardPerIndex * i + kRewardPerPassenger * Days[i].PassengerCount;
  }
}

// --- Its interface -------------------------------------------------------------------------------

void RamadanMenu::ActiveMenu() {
  MenuObj->SetActive(true);
  const RamadanSystem& event = *RamadanSystem::Instance;
  const RamadanSystem::Day* day = event.GetCurrentDay();
  const bool over = event.DaysAreEnd;
  // Includes the case of no current day, so past the return below `day` is not null.
  const bool rest = !over && (event.TodayIsEnd || !day || day->IsRewarded());
  M_EndOfDaysObj->SetActive(over);
  M_TodayIsEnd->SetActive(rest);
  M_ActiveLayout->SetActive(!over && !rest);
  if (over || rest) return;

  M_TargetText->text = std::to_string(day->PassengerCount);
  M_CurrentText->text = std::to_string(day->PassengerDoneCount());
  M_RewardText->text =
      NecessaryInfo::Instance->PersianCoinName + " " + std::to_string(day->CoinReward);
  // Exactly one of the two buttons shows: claiming for a day done but unpaid, playing otherwise.
  const bool claimable = day->IsDone() && !day->IsRewarded();
  M_GetRewardButtonObj->SetActive(claimable);
  M_PlayButtonObj->SetActive(!claimable);
}

void RamadanMenu::OnPlayClick() {
  RamadanSystem::Instance->PlayToday();
  MenuObj->SetActive(false);
}

void RamadanMenu::OnGetRewardClick() {
  RamadanSystem::Instance->GetReward();
  // Draws the page again from the flags that GetReward has just renewed, which usually brings up
  // the rest page until tomorrow.
  ActiveMenu();
}

void RamadanMenu::OnGameOver_ButtonClick() {
  GameOverObj->SetActive(false);
  Scenes::Load(SceneEnum::Menu, true);
  ActiveMenu();
}

void RamadanMenu::ShowCounter() {
  CounterObj->SetActive(true);
  RefreshCounter();
}

void RamadanMenu::RefreshCounter() {
  const RamadanSystem::Day* day = RamadanSystem::Instance->GetCurrentDay();
  if (!day) return;
  C_Text->text =
      std::to_string(day->PassengerDoneCount()) + "/" + std::to_string(day->PassengerCount);
}

void RamadanMenu::ShakeCounter() { LogoAnimator->SetTrigger("Shake"); }

void RamadanMenu::OpenGameOver() {
  HideCounter();
  GameOverObj->SetActive(true);
}

}  // namespace kolvar
