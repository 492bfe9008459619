#include "car/drive/car_movement.h"
#include "car/model/car_body.h"
#include "car/model/car_part.h"
#include "core/storage/coin_system.h"
#include "meta/garage/garage_scene.h"
#include "support/game_test.h"

namespace kolvar {
namespace {

// A taxi with its hood and back bumper knocked off, in body repair, with 1,000 coins.
constexpr char kInBodyRepair[] = R"(
  include meta/_returning_player.play
  set -CarsArrayString "#first&Pride_Taxi$"
  set -Coin 1000
  set -first_Hood_IsDropped 1
  set -first_Bumper_B_IsDropped 1
  until scene Menu within 20
  until ready Garage within 5
  tap Garage
  until scene Store_Garage within 5
  wait 1.3
  tap Mend
  wait 0.5
)";

class GarageRepairs : public GameTest {
 protected:
  void SetUp() override {
    Launch();
    Play(kInBodyRepair);
  }

  GarageScene& garage() { return *GarageScene::Instance; }
  int coins() { return CoinSystem::Instance->Coin; }
};

TEST_F(GarageRepairs, ARepairedPartLeavesTheListAtOnceAndIsNotChargedAgain) {
  ASSERT_EQ(garage().CarParts.size(), 2u);
  garage().OnRepairPartClick();
  garage().OnRepairPartClick();
  EXPECT_EQ(coins(), 880) << "the second press found the part already mended";
  EXPECT_EQ(garage().CarParts.size(), 1u);

  // Before the list is read again, all-parts asks only for what is still off, and says so.
  Play(R"(expect text Repair/All/Press == "تعمیر همه با 120 سکه")");
  garage().OnRepairAllParts();
  EXPECT_EQ(coins(), 760);
  Play(R"(
    expect pref -first_Hood_IsDropped == 0
    expect pref -first_Bumper_B_IsDropped == 0
    until shown Main/Select within 2
  )");
}

TEST_F(GarageRepairs, LeavingBodyRepairDuringTheWaitKeepsTheCarsPage) {
  garage().OnRepairPartClick();
  garage().BackToMainState();
  Play(R"(
    wait 1.5
    expect shown Main/Select
    expect hidden Repair/Part
  )");
  EXPECT_EQ(garage().CurrentState(), GarageScene::State::Cars);
  EXPECT_EQ(coins(), 880);
  // The part still off is not brought out to pulse over the cars page.
  const std::vector<CarPart*> still_off = garage().CurrentCar->BodyClass->AllDamagedParts();
  ASSERT_EQ(still_off.size(), 1u);
  EXPECT_FALSE(still_off[0]->GetNode()->IsActive());
}

TEST_F(GarageRepairs, TooFewCoinsOpenTheShopAtThePressAndNothingFills) {
  CoinSystem::Instance->Coin = 100;
  Play(R"(
    press Repair/One
    wait 1.5
    release Repair/One
    expect field One/Fill@Slider::value == 0
    until shown CoinPacks within 2
    expect pref -first_Hood_IsDropped == 1
    expect pref -first_Bumper_B_IsDropped == 1
    expect pref -Coin == 100
  )");
}

}  // namespace
}  // namespace kolvar
