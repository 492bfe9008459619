/*
 * Takes the run into its states of an empty tank by hand and checks the state, the gas and the car
 * that come out. OutOfGas chooses between the spare can and the offer of gems, and OnRefillFuel or
 * TryAgainFuel_Result then carries out the choice.
 */
#include <vector>

#include "car/drive/car_movement.h"
#include "core/boot/main_manager.h"
#include "core/boot/necessary_info.h"
#include "run/control/game_play.h"
#include "run/run_test.h"

namespace kolvar {
namespace {

using State = GamePlay::GameState;

class FuelTest : public RoadRunTest {
 protected:
  Saved<float>& Gas() const { return run_->MyCar->MyConsumables->Gas; }
};

TEST_F(FuelTest, ADryTankUsesTheSpareCanOnceAndOtherwiseOffersGems) {
  run_->SetExtras_ExtraFuel_IsBuyeed(true);
  run_->OutOfGas();
  EXPECT_EQ(run_->CurrentState(), State::RefillFuel);
  // With this flag down, the second OutOfGas below finds no can and turns to the gems.
  EXPECT_FALSE(MainManager::Instance->IsBackUpGasAvailble);

  run_->SetCurrentState(State::GamePlay);
  run_->OutOfGas();
  EXPECT_EQ(run_->CurrentState(), State::TryAgainFuel);
  // Once the page is up, running dry again changes nothing.
  run_->SetExtras_ExtraFuel_IsBuyeed(true);
  run_->OutOfGas();
  EXPECT_EQ(run_->CurrentState(), State::TryAgainFuel);
}

TEST_F(FuelTest, TheCanFillsUpToAFullTankAndGemsFillExactlyHalf) {
  // At 95 there is room for only 5, so a can poured in without a limit would show as more than
  // 100.
  Gas() = 95.f;
  run_->OnRefillFuel();
  EXPECT_FLOAT_EQ(Gas(), 100);
  EXPECT_EQ(run_->MyCar->CurrentState(), CarState::Off);
  EXPECT_EQ(run_->CurrentState(), State::GamePlay);

  Gas() = 0.f;
  run_->SetCurrentState(State::TryAgainFuel);
  run_->TryAgainFuel_Result(true);
  EXPECT_FLOAT_EQ(Gas(), 50);
  StepSeconds(3);
  EXPECT_EQ(run_->CurrentState(), State::GamePlay);
  EXPECT_EQ(run_->MyCar->CurrentState(), CarState::Off);
}

TEST_F(FuelTest, RefusingTheGemsEndsTheRun) {
  run_->SetCurrentState(State::TryAgainFuel);
  run_->TryAgainFuel_Result(false);
  // Which state follows is left open; the run must only neither repeat the offer nor drive on.
  EXPECT_NE(run_->CurrentState(), State::TryAgainFuel);
  EXPECT_NE(run_->CurrentState(), State::GamePlay);
}

}  // namespace
}  // namespace kolvar
