/*
 * Checks an event whose days each ask for a number of passengers and then pay a reward.
 * AddPassenger brings a day to its target, GetReward pays and moves the index on, and a launch on
 * a later date opens the next day. Boot stands for a launch, so state carried across it must come
 * from the save. The menu objects are checked against the same state.
 */
#include "meta/rewards/ramadan.h"

#include "core/storage/user_data.h"
#include "engine/platform/clock.h"
#include "engine/ui/text.h"
#include "support/core_test.h"

namespace kolvar {
namespace {

class RamadanTest : public CoreTest {
 protected:
  RamadanTest() { Boot(); }
  RamadanSystem& Event() { return *RamadanSystem::Instance; }
  /// Launches again `days` later.
  void Tomorrow(int days = 1) {
    Clock::Advance(TimeSpan::FromDays(days));
    Boot();
  }
};

TEST_F(RamadanTest, ADayReachedIsClaimedOnceAndTheNextOpensOnALaterDay) {
  ASSERT_EQ(Event().CurrentActiveDay, 0);
  // Starting from 1, the first call reaches 2 and reports false; the second reaches 5, past the
  // target of 3, and reports true.
  Event().Days[0].SetPassengerDoneCount(1);  // Target 3.
  std::vector<bool> heard;
  Event().AddPassenger(1, [&](bool done) { heard.push_back(done); });
  Event().AddPassenger(3, [&](bool done) { heard.push_back(done); });
  EXPECT_EQ(heard, (std::vector{false, true}));
  EXPECT_EQ(Event().Days[0].PassengerDoneCount(), 5) << "passengers past the target still count";
  EXPECT_EQ(Event().LastDayDone(), Event().GetToday());
  EXPECT_EQ(Event().Menu->C_Text->text, "5/3");

  const int coins = UserData::GetInt("Coin");
  Event().GetReward();
  // The second claim must pay nothing: the balance below rises by a single CoinReward.
  Event().GetReward();
  EXPECT_EQ(UserData::GetInt("Coin"), coins + Event().Days[0].CoinReward);
  EXPECT_EQ(Event().CurrentIndex(), 1);
  EXPECT_TRUE(Event().TodayIsEnd) << "one day of the event for each day of the calendar";
  // With today's day claimed, passengers are not credited to the day that follows.
  Event().AddPassenger(9, nullptr);
  EXPECT_EQ(Event().Days[1].PassengerDoneCount(), 0);

  Tomorrow();
  EXPECT_EQ(Event().CurrentActiveDay, 1);
}

// A day reached just before the game closed is still there to claim at the next launch.
TEST_F(RamadanTest, ADayReachedButNotClaimedStaysClaimable) {
  Event().AddPassenger(3, nullptr);
  // The clock has not moved, so the day finished today must stay active until its reward is taken.
  Boot();
  EXPECT_EQ(Event().CurrentActiveDay, 0);
  Event().Menu->ActiveMenu();
  EXPECT_TRUE(Event().Menu->M_GetRewardButtonObj->IsActive());
  EXPECT_FALSE(Event().Menu->M_PlayButtonObj->IsActive());
  Event().Menu->OnGetRewardClick();
  EXPECT_TRUE(Event().Menu->M_TodayIsEnd->IsActive());
}

TEST_F(RamadanTest, AfterTheLastDayTheEventIsOverForGood) {
  // An index equal to the number of days is one past the last, and Check answers it with -2.
  Event().SetCurrentIndex(static_cast<int>(Event().Days.size()));
  Event().Check();
  EXPECT_EQ(Event().CurrentActiveDay, -2);
  Event().Menu->ActiveMenu();
  EXPECT_TRUE(Event().Menu->M_EndOfDaysObj->IsActive());
  EXPECT_FALSE(Event().Menu->M_ActiveLayout->IsActive());
}

}  // namespace
}  // namespace kolvar
