/*
 * Keeps streaks of daily play in the user's saved data. Init compares the day of the last start
 * with today and lets a goal's streak resume, move on or begin again; it must run before AddTime,
 * which builds on the time and day it sets. AddTime counts in memory and writes when a day is
 * filled, while Save stores a part-filled day so that a restart can pick it up.
 */
#include "core/quests/timing_items.h"

#include <cctype>

#include "core/storage/user_data.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/content/register.h"
#include "engine/platform/clock.h"

namespace kolvar {

KOLVAR_COMPONENT(TimingItems)

namespace {

// Lies outside the days of a year, so it can stand for a value not yet saved.
constexpr int kNever = -1;
constexpr int kDaysInCommonYear = 365;

/// Names are Latin, so ASCII case is enough.
std::string Folded(std::string_view name) {
  std::string folded(Trim(name));
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

}  // namespace

std::string TimingItems::Item::Key(std::string_view suffix) const {
  // A goal named "Run" keeps today's time under "TIRuntt". Renaming a goal therefore parts it from
  // its saved progress, and two goals must not share a name.
  return Format("TI{}{}", Name, suffix);
}

float TimingItems::Item::TodayTime() const { return UserData::GetFloat(Key("tt")); }
void TimingItems::Item::SetTodayTime(float seconds) const {
  UserData::SetFloat(Key("tt"), seconds);
}
bool TimingItems::Item::IsComplited() const { return UserData::GetBool(Key("ic")); }
void TimingItems::Item::SetIsComplited(bool done) const { UserData::SetBool(Key("ic"), done); }
int TimingItems::Item::LastDayCounting() const { return UserData::GetInt(Key("ldc"), kNever); }
void TimingItems::Item::SetLastDayCounting(int day) const { UserData::SetInt(Key("ldc"), day); }
int TimingItems::Item::LastDayFilled() const { return UserData::GetInt(Key("ldf"), kNever); }
void TimingItems::Item::SetLastDayFilled(int day) const { UserData::SetInt(Key("ldf"), day); }
int TimingItems::Item::FilledDays() const { return UserData::GetInt(Key("fd")); }
void TimingItems::Item::SetFilledDays(int days) const { UserData::SetInt(Key("fd"), days); }
bool TimingItems::Item::IsRewardTaken() const { return UserData::GetBool(Key("irt")); }
void TimingItems::Item::SetIsRewardTaken(bool taken) const { UserData::SetBool(Key("irt"), taken); }

// Completion, the reward mark and the last counted day stay as they are; Init writes that day
// itself.
void TimingItems::Item::Reset() {
  SetFilledDays(0);
  SetLastDayFilled(kNever);
  TodayDone = false;
  SetTodayTime(0);
  TodayTimeTemp = 0;
}

TimingItems::Item* TimingItems::GetItem(std::string_view name) {
  const std::string wanted = Folded(name);
  for (Item& item : Items) {
    // Points into Items, so the result must not be kept across a change to that list. The first
    // match wins.
    if (Folded(item.Name) == wanted) return &item;
  }
  return nullptr;
}

void TimingItems::Init() {
  const int today = GetTodayOfYear();
  for (Item& item : Items) {
    item.TodayTimeTemp = item.TodayTime();
    if (item.IsComplited()) continue;

    const int counted = item.LastDayCounting();
    if (counted == kNever) {
      item.Reset();
    } else if (counted == today) {
      // TodayDone is not saved, so it is worked out again here; otherwise a restart could fill the
      // same day twice.
      item.TodayDone =
          item.LastDayFilled() == today && item.TodayTime() >= item.EachDayHourInSeconds;
    } else {
      const int gap = Diffrence(counted, today);
      Log::Info("Diff: {}", gap);
      // Last counted on day 120 and filled that day, a start on day 121 keeps the streak. A start
      // on day 122 resets it, and so does day 121 if day 120 was never filled.
      if (gap == 1 && item.LastDayFilled() == counted) {
        item.TodayDone = false;
        item.SetTodayTime(0);
        item.TodayTimeTemp = 0;
      } else {
        item.Reset();
      }
    }
    item.SetLastDayCounting(today);
  }
}

void TimingItems::AddTime(float seconds) {
  for (Item& item : Items) {
    if (item.TodayDone || item.IsComplited()) continue;
    item.TodayTimeTemp += seconds;
    if (item.TodayTimeTemp < item.EachDayHourInSeconds) continue;

    // Past midnight this is still the day the game started on, which is the one being counted:
    // the next start looks for that day, and would otherwise break the streak.
    item.SetTodayTime(item.TodayTimeTemp);
    item.SetLastDayFilled(item.LastDayCounting());
    item.SetFilledDays(item.FilledDays() + 1);
    item.TodayDone = true;
    // Reads the count just raised, so with Days = 3 the third filled day completes the goal.
    if (item.FilledDays() >= item.Days) item.SetIsComplited(true);
  }
}

void TimingItems::Save() {
  for (const Item& item : Items) item.SetTodayTime(item.TodayTimeTemp);
}

int TimingItems::GetTodayOfYear() const { return Clock::Now().DayOfYear() + TestDay; }

int TimingItems::Diffrence(int before_day, int after_day) {
  if (after_day >= before_day) return after_day - before_day;
  const bool last_year_was_long = IsLeapYear(Clock::Now().Year() - 1);
  // The length of the year that ended decides the sum. From day 364 of a common year to day 2 is 2
  // - 364 + 365 = 3 days.
  return after_day - before_day + kDaysInCommonYear + (last_year_was_long ? 1 : 0);
}

bool TimingItems::IsLeapYear(int year) {
  if (year < 1 || year > 9999) {
    Log::Error("Not year good");
    return false;
  }
  // 2024 and 2000 are leap years, 1900 is not.
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace kolvar
