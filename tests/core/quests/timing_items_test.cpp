/*
 * Checks goals that ask for a set playing time on several days in a row, with the clock moved by
 * hand. StartOn tears the world down and builds it again on a chosen day, and Play adds time and
 * saves it, so progress reaches the next start through what was stored. The tests then read the
 * goal's filled days after gaps, restarts, midnight and the turn of the year.
 */
#include <gmock/gmock.h>

#include "core/quests/timing_items.h"
#include "engine/platform/clock.h"
#include "engine/platform/prefs.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

/// A goal of 1800 s a day on 3 days in a row, played on days that the test picks.
class TimedGoals : public WorldTest {
 protected:
  /// Starts the game on that day of 2026, at that hour.
  TimingItems::Item& StartOn(int day, int hour = 9) {
    // The roots are copied into a list of their own, so destroying them cannot disturb the range
    // being read.
    World::Current().DestroyNow({World::Roots().begin(), World::Roots().end()});
    // Day 1 adds nothing to 1 January, so StartOn(10) means 10 January.
    Clock::Set(DateTime(2026, 1, 1, hour) + TimeSpan::FromDays(day - 1));
    Build(
        "{'name': 'Goals', 'TimingItems': {'Items': [{'Name': 'FlyingPeykan', 'Days': 3, "
        "'EachDayHourInSeconds': 1800}]}}");
    Step();
    return TimingItems::Instance->Items[0];
  }
  void Play(float seconds) {
    TimingItems::Instance->AddTime(seconds);
    TimingItems::Instance->Save();
  }
};

TEST_F(TimedGoals, CompleteAfterDaysInARow) {
  StartOn(10);
  Play(1800);
  StartOn(11);
  Play(1000);
  // 1000 + 800 reaches the 1800 s, so a day may be filled in parts.
  Play(800);
  TimingItems::Item& goal = StartOn(12);
  EXPECT_FALSE(goal.IsComplited());
  Play(1800);
  EXPECT_TRUE(goal.IsComplited());
  EXPECT_EQ(goal.FilledDays(), 3);
}

TEST_F(TimedGoals, StartAgainAfterAMissedDay) {
  StartOn(10);
  Play(1800);
  StartOn(11);
  Play(600);
  StartOn(12);
  Play(1800);
  // Day 11 got 600 of its 1800 s and broke the row, so the 1 is day 12 alone.
  EXPECT_EQ(TimingItems::Instance->Items[0].FilledDays(), 1);
  StartOn(14);
  EXPECT_EQ(TimingItems::Instance->Items[0].FilledDays(), 0);
}

TEST_F(TimedGoals, KeepTodaysTimeAcrossARestart) {
  StartOn(10);
  Play(1000);
  TimingItems::Item& goal = StartOn(10);
  EXPECT_FLOAT_EQ(goal.TodayTimeTemp, 1000);
  Play(800);
  EXPECT_TRUE(goal.TodayDone);

  TimingItems::Item& again = StartOn(10, 20);
  EXPECT_TRUE(again.TodayDone) << "a filled day takes no more time";
  Play(500);
  EXPECT_EQ(again.FilledDays(), 1);
}

TEST_F(TimedGoals, CountADayFilledAfterMidnightForTheDayBeingPlayed) {
  StartOn(10, 23);
  Play(1000);
  // The clock goes from 23:00 on the 10th to 01:00 on the 11th. The last 800 s still fill the
  // 10th, which leaves the 11th free to be filled after the restart.
  Clock::Set(Clock::Now() + TimeSpan::FromHours(2));  // Still playing, past midnight.
  Play(800);
  StartOn(11);
  Play(1800);
  EXPECT_EQ(TimingItems::Instance->Items[0].FilledDays(), 2);
}

TEST_F(TimedGoals, CountDaysAcrossTheNewYear) {
  Clock::Set(DateTime(2026, 1, 1));
  EXPECT_EQ(TimingItems::Diffrence(365, 1), 1);  // 2025 had 365 days.
  Clock::Set(DateTime(2025, 1, 1));
  EXPECT_EQ(TimingItems::Diffrence(366, 1), 1);  // 2024 had 366.
  EXPECT_EQ(TimingItems::Diffrence(10, 12), 2);
  EXPECT_TRUE(TimingItems::IsLeapYear(2000));
  EXPECT_FALSE(TimingItems::IsLeapYear(1900));
}

TEST_F(TimedGoals, FindAGoalWhateverItsCase) {
  StartOn(10);
  EXPECT_NE(TimingItems::Instance->GetItem("  flyingpeykan "), nullptr);
  EXPECT_EQ(TimingItems::Instance->GetItem("Flying"), nullptr);
}

}  // namespace
}  // namespace kolvar
