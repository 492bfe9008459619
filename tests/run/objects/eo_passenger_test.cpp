/*
 * Checks how a passenger's meter, mood and fare depend on the distance ridden. SetUp seats a rider
 * with a target of 100 and records what OnChangeTripDistance reports. The tests feed distances
 * straight into UpdateDistance, so no taxi has to drive, and FareAfter ends the ride and measures
 * the payment as the change in the wallet. FareAfter uses up its rider, so a test that needs
 * another fare calls SetUp again first.
 */
#include "run/objects/eo_passenger.h"

#include <vector>

#include "core/boot/necessary_info.h"
#include "run/run_test.h"

namespace kolvar {
namespace {

/// A passenger placed by hand in a run that has no road, and taken aboard at once.
class PassengerTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    Node* node = Build(R"({'name': 'Rider', 'EoPassenger': {'MyType': 'Passenger',
        'EndTransform': 'End', 'DeactiveManuel': true, 'VisualTransform': 'Visual',
        'ParticleObj': 'Marker', 'ShipmentIconObj': 'Icon'},
      'children': [{'name': 'Visual'}, {'name': 'End'}, {'name': 'Marker'}, {'name': 'Icon'}]})");
    rider_ = node->Get<EoPassenger>();
    rider_->Spawn("test", Vec3(0, 0, 1), 0);
    ASSERT_TRUE(rider_->MyAvatar);
    // No parcel, so that fares hold no bonus unless a test turns it on.
    rider_->WithShipment = false;
    rider_->TargetDistance = 100;
    rider_->InCab = true;
    rider_->OnChangeTripDistance.Add(&owner_, [this](float meter) { meters_.push_back(meter); });
  }

  static const NecessaryInfo& Tuning() { return *NecessaryInfo::Instance; }

  /// Sets the passenger down `overshoot` past the target and gives what the wallet got.
  int FareAfter(float overshoot) {
    // Distances add up, so the target is reached first and the overshoot comes on top: a target of
    // 100 and an overshoot of 20 end the ride at 120.
    rider_->UpdateDistance(rider_->TargetDistance);
    if (overshoot > 0) rider_->UpdateDistance(overshoot);
    const int before = Wallet();
    bool paid = false;
    rider_->ExitCab(Vec3(5, 0, 2), rider_->IsAngry, [&] { paid = true; });
    StepSeconds(3);
    EXPECT_TRUE(paid);
    return Wallet() - before;
  }

  Object owner_;
  EoPassenger* rider_ = nullptr;
  std::vector<float> meters_;
};

TEST_F(PassengerTest, TheMeterRunsToOneThenAcrossTheOvershootsAndStopsAtThree) {
  const float yellow = Tuning().PassengerYellowDistance;
  const float red = Tuning().PassengerRedDistance;
  // Up to 1 the meter shows the share of the target, then it adds the share of the yellow distance
  // up to 2 and of the red one up to 3: 50 of 100 gives 0.5, and half of yellow gives 1.5. The
  // last call goes far past red, so the distance is held at 100 + yellow + red.
  rider_->UpdateDistance(50);
  rider_->UpdateDistance(50);  // exactly there
  EXPECT_TRUE(rider_->IsReadyToExit);
  rider_->UpdateDistance(yellow / 2);
  rider_->UpdateDistance(yellow / 2 + red / 2);
  EXPECT_TRUE(rider_->IsAngry);
  rider_->UpdateDistance(10 * red);
  const std::vector<float> expected = {0.5f, 1, 1.5f, 2.5f, 3};
  ASSERT_EQ(meters_.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(meters_[i], expected[i], 1e-4f) << i;
  EXPECT_FLOAT_EQ(rider_->CurrentDistance, 100 + yellow + red);
}

TEST_F(PassengerTest, TheFareFollowsTheMeter) {
  struct Case {
    float overshoot_share;  ///< Of the yellow distance.
    float rate;
  };
  const std::vector<Case> cases = {{0.2f, Tuning().PassengerHappyCoinMeter},
                                   {0.5f, Tuning().PassengerNormalCoinMeter},
                                   {1.5f, Tuning().PassengerAngryCoinMeter}};
  for (const Case& c : cases) {
    SetUp();
    const int fare = FareAfter(c.overshoot_share * Tuning().PassengerYellowDistance);
    // The overshoot decides only the rate; the distance paid for stays the target of 100.
    EXPECT_EQ(fare, RoundToInt(c.rate * 100)) << c.overshoot_share;
  }
}

TEST_F(PassengerTest, AParcelAddsItsBonusUnlessTheRideWasAngry) {
  rider_->WithShipment = true;
  EXPECT_EQ(FareAfter(0), RoundToInt(Tuning().PassengerHappyCoinMeter * 100) +
                              Tuning().PassengerShipmentExtraMoney);
  SetUp();
  rider_->WithShipment = true;
  EXPECT_EQ(FareAfter(2 * Tuning().PassengerYellowDistance),
            RoundToInt(Tuning().PassengerAngryCoinMeter * 100));
}

TEST_F(PassengerTest, TheBonusAndTheCitysRatioMultiplyTheDistancePart) {
  run_->SetExtras_10Percent_IsBuyeed(true);
  MainManager::Instance->CurrentCityPoint.TripMoneyRatio = 1.5f;
  rider_->TargetDistance = 15;  // 6 x 15 x 1.1 x 1.5 = 148.5, which rounds to the even 148
  EXPECT_EQ(FareAfter(0), 148);
  MainManager::Instance->CurrentCityPoint.TripMoneyRatio = 1;
}

TEST_F(PassengerTest, ACrashCostsTheLikeAndTheLessonsPassengerRidesFree) {
  run_->OnPlayerCrash.Raise();
  // The like is lost at the crash itself, before the ride ends.
  EXPECT_FALSE(rider_->IsLiked);
  FareAfter(0);
  EXPECT_EQ(run_->LikesCount, 0);

  SetUp();
  rider_->DeactiveShipmentBaseForTutorial();
  // Only the money is waived: the like still counts.
  EXPECT_EQ(FareAfter(0), 0);
  EXPECT_EQ(run_->LikesCount, 1);
}

}  // namespace
}  // namespace kolvar
