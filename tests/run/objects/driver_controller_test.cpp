/*
 * Takes the driver out of the taxi, along the kerb and back, within a whole run set up by
 * RoadRunTest. A test first brings the taxi to a stand, then enters driver mode, waits for him to
 * get out, and calls the button or parcel handlers directly before leaving again. The waits
 * matter, because getting out and in takes time.
 */
#include "run/objects/driver_controller.h"

#include "car/drive/car_movement.h"
#include "car/effects/car_trigger.h"
#include "engine/content/template.h"
#include "run/input/camera_system.h"
#include "run/objects/driver.h"
#include "run/objects/eo_passenger.h"
#include "run/run_test.h"
#include "run/world/lines.h"

namespace kolvar {
namespace {

class DriverOnFootTest : public RoadRunTest {
 protected:
  void SetUp() override {
    RoadRunTest::SetUp();
    car_ = run_->MyCar;
    walker_ = run_->MyDriverController;
  }

  /// The taxi standing by the kerb.
  void Stop(CarState state = CarState::Braking) {
    // Speed and state are both set by hand, so the taxi stands without having to brake first.
    car_->SetCurrentSpeed(0);
    car_->SetCurrentState(state);
  }

  Node& Figure() const { return *walker_->MyDriver->GetNode(); }

  CarMovement* car_ = nullptr;
  DriverController* walker_ = nullptr;
};

TEST_F(DriverOnFootTest, HeGetsOutOnlyOfAStandingTaxiAndWalksHisStretchOnly) {
  car_->SetCurrentSpeed(5);
  car_->SetCurrentState(CarState::Moving);
  run_->GoToDriverMode();
  EXPECT_NE(car_->CurrentState(), CarState::DriverOut);

  Stop();
  run_->GoToDriverMode();
  EXPECT_EQ(car_->CurrentState(), CarState::DriverOut);
  StepSeconds(2);
  ASSERT_TRUE(Figure().IsActiveInWorld());
  EXPECT_FLOAT_EQ(Figure().Position().z, run_->_lines->SideWalksZ[1]);

  // A second button does not turn him while the first is held.
  walker_->OnClickRight_Down();
  walker_->OnClickLeft_Down();
  const float from = Figure().Position().x;
  StepSeconds(0.5f);
  EXPECT_GT(Figure().Position().x, from);
  // Ten seconds is more than the stretch takes. The pair of limits shows that he reaches the end
  // and stops there, not short of it.
  StepSeconds(10);
  EXPECT_LE(Figure().Position().x, walker_->MaxX());
  EXPECT_GT(Figure().Position().x, walker_->MaxX() - 0.2f);
  walker_->OnClickRight_Up();
  // Left is pressed anew, because the earlier press came while right was held and had no effect.
  walker_->OnClickLeft_Down();
  StepSeconds(10);
  EXPECT_GE(Figure().Position().x, walker_->MinX());
  EXPECT_LT(Figure().Position().x, walker_->MinX() + 0.2f);
  walker_->OnClickLeft_Up();
}

TEST_F(DriverOnFootTest, OnlyAFetchedParcelCountsAndLetsItsOwnerBoard) {
  Node* node = Template<>("run/passenger").Instantiate();
  auto* owner = node->Get<EoPassenger>();
  owner->Spawn("parcel", car_->GetNode()->Position(), 0);
  owner->WithShipment = true;
  owner->ShipmentIndex = 1;
  run_->MyCarTrigger->Passengers = {owner};

  // Back without the parcel: the owner goes on waiting and the taxi drives on.
  Stop();
  // An owner with a parcel does not board at once: the taxi goes into its waiting state until the
  // driver returns.
  car_->PickUpPassenger(run_->MyCarTrigger->Passengers);
  ASSERT_EQ(car_->CurrentState(), CarState::WaitForShipmentPassenger);
  run_->GoToDriverMode();
  StepSeconds(2);
  EXPECT_TRUE(walker_->S->GetNode()->IsActive());
  const float parcel_x = walker_->S->GetNode()->Position().x;
  // The parcel lies exactly at one end of the walking stretch, so he can reach it from either side
  // without leaving his limits.
  EXPECT_TRUE(parcel_x == walker_->MinX() || parcel_x == walker_->MaxX());
  run_->ExitDriverMode();
  StepSeconds(2);
  EXPECT_EQ(run_->ShipmentCount, 0);
  EXPECT_EQ(car_->CurrentState(), CarState::Moving);
  EXPECT_FALSE(owner->InCab);

  // With the parcel in hand.
  Stop();
  car_->PickUpPassenger(run_->MyCarTrigger->Passengers);
  run_->GoToDriverMode();
  StepSeconds(2);
  // The pickup is called directly, so he need not walk to the parcel. It has to come before
  // ExitDriverMode, where the count and the boarding are settled.
  walker_->PickUpShipment();
  run_->ExitDriverMode();
  StepSeconds(2);
  EXPECT_EQ(run_->ShipmentCount, 1);
  EXPECT_TRUE(owner->InCab);
  EXPECT_EQ(car_->Passengers.size(), 1u);
}

TEST_F(DriverOnFootTest, ASecondChanceBringsTheCameraBackAndHidesHim) {
  Stop();
  run_->GoToDriverMode();
  StepSeconds(2);
  ASSERT_TRUE(Figure().IsActiveInWorld());
  run_->SetCurrentState(GamePlay::GameState::TryAgain);
  run_->AcceptSecondChance();
  EXPECT_FALSE(Figure().IsActive());
  EXPECT_EQ(run_->_Camera->CAMTarget.Get(), run_->_Camera->CAM_ReserveTargets[0].Get());
}

}  // namespace
}  // namespace kolvar
