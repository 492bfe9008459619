/*
 * Checks the coins a closed game earns, from the pure sum in Earned to what a launch pays out. The
 * later tests share one stored value, "OWLs", the minute from which time away is counted.
 * LaunchAfter writes it and then boots, and the worker is read afterwards through Coin.
 * Clock::Advance and StepSeconds then show when a running game may move that stamp.
 */
#include "meta/rewards/offline_worker.h"

#include "core/storage/user_data.h"
#include "engine/platform/clock.h"
#include "support/core_test.h"

namespace kolvar {
namespace {

class OfflineWorkerTest : public CoreTest {
 protected:
  OfflineWorker& Worker() { return *OfflineWorker::Instance; }
  /// Launches as if the game last ran `minutes` ago.
  void LaunchAfter(int minutes) {
    // Written before Boot so that the launch finds it; a negative `minutes` puts the stamp in the
    // future, like a clock set back.
    UserData::SetInt("OWLs", OfflineWorker::GetNowTime_InMinutes() - minutes);
    Boot();
  }
};

TEST_F(OfflineWorkerTest, MinutesAwayEarnAtTheHourlyRateHalvedForShortBreaksAndCapped) {
  struct Case {
    int rate, cap, minutes, coins;
  };
  // At 100 an hour, 3 minutes make 5 coins, halved to 2.5 and rounded to the even 2, while 9
  // minutes make 15, halved to 7.5 and rounded to 8. Ten minutes are no longer halved: 16.67 gives
  // 17.
  for (const Case& c : std::vector<Case>{{100, 500, 3, 2},
                                         {100, 500, 9, 8},
                                         {100, 500, 10, 17},
                                         {100, 500, 60, 100},
                                         {60, 500, 1, 0},
                                         {100, 500, 600, 500},
                                         {100, 500, 0, 0},
                                         {100, 500, -60, 0},
                                         // Years away: capped before the sum becomes an integer.
                                         {2'000'000'000, 900, 2'000'000'000, 900}}) {
    EXPECT_EQ(OfflineWorker::Earned(c.rate, c.cap, c.minutes), c.coins)
        << c.rate << " an hour for " << c.minutes << " minutes";
  }
}

TEST_F(OfflineWorkerTest, PendingCoinsKeepTheStampUntilCollected) {
  LaunchAfter(60);
  EXPECT_EQ(Worker().Coin(), 120) << "tier 0 earns 120 an hour";
  const int stamp = UserData::GetInt("OWLs");
  Clock::Advance(TimeSpan::FromMinutes(5));
  // Longer than the two-minute stamping interval, so a stamp would have been written here if
  // waiting coins did not hold it back.
  StepSeconds(130);
  EXPECT_EQ(UserData::GetInt("OWLs"), stamp) << "nothing is stored while coins wait";

  Worker().ResetCoin();
  EXPECT_FALSE(Worker().IsCoinAvailble());
  EXPECT_EQ(UserData::GetInt("OWLs"), OfflineWorker::GetNowTime_InMinutes());
  Clock::Advance(TimeSpan::FromMinutes(3));
  StepSeconds(125);
  // The last stamp may be some seconds old, so the minute can have turned since.
  EXPECT_NEAR(UserData::GetInt("OWLs"), OfflineWorker::GetNowTime_InMinutes(), 1)
      << "with nothing waiting, a running game stamps every two minutes";
}

TEST_F(OfflineWorkerTest, AFirstLaunchStartsWithTheCapAndAClockSetBackWithNothing) {
  Boot();
  EXPECT_EQ(Worker().Coin(), 1500);
  LaunchAfter(-60);
  EXPECT_EQ(Worker().Coin(), 0);
}

}  // namespace
}  // namespace kolvar
