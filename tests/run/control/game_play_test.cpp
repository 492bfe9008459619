/*
 * Checks how a run pays coins, reports its end, announces its states and keeps the story's day.
 * Coins go two ways: the run's own counts grow by the full amount, while the wallet gets what the
 * story's cut leaves, in whole coins, with small fractions carried over to later payments. States
 * are set by hand and time is stepped, so no test has to drive anywhere.
 */
#include "run/control/game_play.h"

#include <vector>

#include "car/drive/car_movement.h"
#include "core/boot/main_manager.h"
#include "core/quests/quest_manager.h"
#include "core/storage/coin_system.h"
#include "engine/scene/scene_loader.h"
#include "run/control/story_database.h"
#include "run/control/story_day_time.h"
#include "run/run_test.h"

namespace kolvar {
namespace {

TEST_F(RunTest, PaymentsBelowOneCoinAddUpUntilTheyPassOne) {
  struct Case {
    float coins;
    int paid;
  };
  // A remainder of exactly 1 is not yet above 1; 1.5 rounds to the even 2. Whole payments leave
  // the remainder of 0.9 alone, so the last 0.2 tips it over.
  const std::vector<Case> cases = {{0.5f, 0}, {0.5f, 0}, {0.5f, 2}, {0.9f, 0},
                                   {1.4f, 1}, {2.5f, 2}, {3.5f, 4}, {0.2f, 1}};
  // The remainder lives in the run and goes from row to row, so the order of the rows matters. It
  // grows 0.5, 1.0, 1.5, pays 2 and starts again from nothing; then 0.9 waits until 0.2 makes it
  // 1.1, which pays 1.
  for (const Case& c : cases) EXPECT_EQ(run_->_getFullCoin(c.coins), c.paid) << c.coins;
}

TEST_F(RunTest, TheStoryCutComesOffThePaymentButNotOffTheRunsCount) {
  TakeStoryCut(0.5f);
  const int before = Wallet();
  run_->AddCoin(5, GamePlay::AddCoinType::Passenger);
  run_->AddCoin(5, GamePlay::AddCoinType::Passenger);
  // Half of each 5 is 2.5, which rounds to the even 2, so two fares pay 4.
  EXPECT_EQ(Wallet() - before, 4);
  EXPECT_EQ(run_->PassengerCoin, 10);

  for (int coin = 0; coin < 3; ++coin) run_->AddCoin(1, GamePlay::AddCoinType::Env);
  // Each coin is worth a half here, so the remainder reaches 1.5 at the third one and pays 2, on
  // top of the earlier 4.
  EXPECT_EQ(Wallet() - before, 6);
  EXPECT_EQ(run_->EnvCoinCount, 3);

  // Rewards of mini-games and the developers' coins reach the wallet but not the statistics.
  MainManager::Instance->IsStoryGame = false;
  run_->AddCoin(40, GamePlay::AddCoinType::MiniGame);
  EXPECT_EQ(Wallet() - before, 46);
  // The 10 from fares and the 3 single coins, without the 40 of the mini-game.
  EXPECT_EQ(run_->GetAllCoin(), 13);
}

TEST_F(RunTest, FlyingCoinsCountAtOnceAndPayWhenTheyLand) {
  const int before = Wallet();
  run_->AddCoin(30, GamePlay::AddCoinType::NearMiss, Vec3(4, 1, 0), 1);
  EXPECT_EQ(run_->EnvCoinCount, 30);
  StepSeconds(3);
  EXPECT_EQ(Wallet() - before, 30);
}

TEST_F(RunTest, TheEndOfARunReportsTheCrashWithRoundedTimeAndCanRepeat) {
  run_->GameTime = 12.5f;
  run_->PassengerCoin = 40;
  run_->EnvCoinCount = 2;
  run_->EndGame_ReadyForGameOver();
  // The state that follows depends on whether a quest is complete, so the quest manager is asked
  // instead of taking one for granted.
  EXPECT_EQ(run_->CurrentState(), QuestManager::Instance->HasCompletedQuest()
                                      ? GamePlay::GameState::QuestDone
                                      : GamePlay::GameState::GameOver);
  // A second half value tells rounding to even from rounding down: 12.5 is reported as 12, but
  // 13.5 as 14.
  run_->GameTime = 13.5f;
  run_->EndGame_ReadyForGameOver();
  const auto ends = LevelEnds();
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_EQ(ends[0].texts, (std::vector<std::string>{"Fail", "Crash", "12", "42"}));
  EXPECT_EQ(ends[1].texts.at(2), "14");
}

TEST_F(RunTest, LeavingThroughThePausePageReportsNoLevelEnd) {
  // Time stands still when the run is left from the pause page, and leaving has to set it going
  // again.
  Time::SetScale(0);
  run_->OnExitingGame();
  EXPECT_TRUE(LevelEnds().empty());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RunTest, EveryStateAssignmentIsAnnouncedAndASwipeOffTheRoadIsIgnored) {
  int announced = 0;
  const Object listener;
  run_->OnChangeGameState.Add(&listener, [&] { ++announced; });
  run_->SetCurrentState(GamePlay::GameState::GamePlay);
  // Setting the state it already has raises the event too, so a listener cannot take the event as
  // proof of a change.
  run_->SetCurrentState(GamePlay::GameState::GamePlay);
  EXPECT_EQ(announced, 2);

  // Without a car the handler has nothing to move, and says nothing.
  run_->_InputManager_OnMouseSwipe(SwipeDirection::Left);
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(RunTest, TheStoryDayCountsOnlyWhileDrivingAndEndsOnce) {
  Story_Database& story = *Story_Database::Instance;
  story.DayMaxTime = 2;
  story.CurrentDayTime = 0;
  MainManager::Instance->IsStoryGame = true;
  run_->_dayTime->Init(true);

  // Three seconds are longer than the whole day of 2, so a clock that ran in this state would have
  // ended it.
  run_->SetCurrentState(GamePlay::GameState::TryAgain);
  StepSeconds(3);
  EXPECT_FALSE(run_->IsEndOfDay);

  run_->SetCurrentState(GamePlay::GameState::GamePlay);
  StepSeconds(1);
  EXPECT_FALSE(run_->IsEndOfDay);
  // This takes the driving time to 2.1 seconds, yet both stored times below stop at the day's 2.
  StepSeconds(1.1f);
  EXPECT_TRUE(run_->IsEndOfDay);
  EXPECT_FLOAT_EQ(story.CurrentDayTime, 2);
  EXPECT_FLOAT_EQ(story.CurrentDayTimeSaved, 2);
  const size_t ends = LevelEnds().size();
  EXPECT_EQ(ends, 1u);

  // Driving on after the day is over must not send a second report of the end.
  run_->SetCurrentState(GamePlay::GameState::GamePlay);
  StepSeconds(1);
  EXPECT_EQ(LevelEnds().size(), ends);
}

TEST_F(RunTest, OutsideTheStoryTheDayClockHidesAndTakesNoCut) {
  run_->_dayTime->Init(false);
  EXPECT_FALSE(run_->_dayTime->Display->IsActive());
  EXPECT_EQ(Story_Database::Instance->GetStoryCut(false), 0);
  StepSeconds(1);
  EXPECT_FALSE(run_->IsEndOfDay);
}

}  // namespace
}  // namespace kolvar
