/*
 * Puts single objects in the path of a taxi whose speed is set directly, then checks what it
 * collects and how it is thrown about. The fixture clears the road and stops the spawner, so what
 * a test meets comes from its own Place calls. Cruise sets the taxi moving and StepSeconds lets
 * time pass until it has reached the object. Coins and gems sit in the CoinSystem singleton, so
 * the tests either compare with an earlier reading or set the balance first. Some tests also call
 * an object's methods directly to reach cases that driving would not.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "car/drive/car_movement.h"
#include "core/storage/coin_system.h"
#include "engine/audio/sound_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "run/objects/eo_hazards.h"
#include "run/objects/eo_manager.h"
#include "run/objects/eo_pickups.h"
#include "run/objects/pool.h"
#include "run/run_test.h"
#include "run/world/lines.h"

namespace kolvar {
namespace {

/// The run on its map, with the spawner stopped and the road cleared, so that each test meets
/// only what it places in front of the taxi.
class RoadObjectTest : public RoadRunTest {
 protected:
  void SetUp() override {
    RoadRunTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check the
    // lines below would go on with a run_ or car that may be null.
    if (HasFatalFailure()) return;
    StepSeconds(1);  // The road is laid and the pools are made.
    EoManager& spawner = *run_->MyEoManager;
    // Everything behind x = 1e6 means the whole road. No frame is stepped between this and the
    // next line, so nothing new can appear before the spawner is stopped.
    spawner.DeativeAllBehindThis(1e6f, {});
    spawner.DontMakeEO = true;
    car_ = run_->MyCar;
  }

  /// A free object of the kind, placed `ahead` of the taxi in `lane` (the taxi's own when -1).
  template <class T>
  T& Place(EoType type, float ahead, int lane = -1) {
    // Does by hand what the spawner would do: takes a free object from the pool of its kind,
    // spawns it and lists it as active. With the taxi at x 40, an `ahead` of 12 puts it at 52 in
    // the middle of the lane. The checks are EXPECT because ASSERT works only in functions that
    // return void.
    EoManager& spawner = *run_->MyEoManager;
    auto kind = std::ranges::find(spawner.Eos, type, &EoManager::Eo::Type);
    EXPECT_NE(kind, spawner.Eos.end());
    EoBase* object = kind->MyPool->GetFree();
    EXPECT_TRUE(object);
    if (lane < 0) lane = car_->CurrentLine;
    const float x = car_->GetNode()->Position().x + ahead;
    object->Spawn("test" + std::to_string(++placed_), Vec3(x, 0, run_->_lines->GetLineZ(lane)),
                  lane);
    spawner.ActiveObjects.push_back(object);
    T* typed = dynamic_cast<T*>(object);
    EXPECT_TRUE(typed);
    return *typed;
  }

  // Works without pedals. At speed 10 the taxi covers about 10 units a second, from which the
  // waiting times in the tests are chosen.
  void Cruise(float speed) {
    car_->SetCurrentState(CarState::Moving);
    car_->SetCurrentSpeed(speed);
  }

  int Gems() const { return CoinSystem::Instance->Gem; }

  CarMovement* car_ = nullptr;
  int placed_ = 0;
};

TEST_F(RoadObjectTest, TheTaxiTakesWhatItDrivesThrough) {
  struct Case {
    const char* name;
    std::function<void()> place;
    std::function<void()> check;
  };
  // Shared by the cases below: each place step stores the balance just before its object is set
  // down, and the check step compares with it.
  int wallet = 0;
  int gems = 0;
  const std::vector<Case> cases = {
      {"a row of coins pays one coin a coin",
       [&] {
         wallet = Wallet();
         Place<EoCoin>(EoType::Coin, 12);
       },
       [&] { EXPECT_EQ(Wallet(), wallet + 5); }},
      {"a gem pays a gem and counts it",
       [&] {
         gems = Gems();
         Place<EoGem>(EoType::Gem, 12);
       },
       [&] {
         EXPECT_EQ(Gems(), gems + 1);
         EXPECT_EQ(run_->CollectedGemCount, 1);
       }},
      {"a fuel can fills the tank no further than full",
       [&] {
         car_->MyConsumables->Gas = 95.f;
         Place<EoFuel>(EoType::Fuel, 12);
       },
       [&] { EXPECT_GT(car_->MyConsumables->Gas, 99.f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.place();
    Cruise(10);
    // 2.5 seconds at speed 10 is about 25 units, well past an object placed 12 ahead.
    StepSeconds(2.5f);
    c.check();
  }
}

TEST_F(RoadObjectTest, AGemOrCanIsTakenOnceAndStaysHiddenUntilPlacedAgain) {
  const int gems = Gems();
  EoGem& gem = Place<EoGem>(EoType::Gem, 8);
  Cruise(10);
  StepSeconds(1.5f);
  EXPECT_TRUE(gem.isCrashed);
  EXPECT_FALSE(gem.VisualObject->IsActive());
  EXPECT_TRUE(gem.ExplosionParticle->IsActive());
  // A second hit on a gem already taken must add nothing, so the count stays at one more than at
  // the start.
  gem.OnAccident();
  EXPECT_EQ(Gems(), gems + 1);

  gem.Spawn("again", gem.GetNode()->Position(), 0);
  EXPECT_FALSE(gem.isCrashed);
  EXPECT_TRUE(gem.VisualObject->IsActive());
  EXPECT_FALSE(gem.ExplosionParticle->IsActive());
}

TEST_F(RoadObjectTest, QuickCoinsSingASeeSawOfPitchesAndAPauseStartsItAgain) {
  EoCoin& row = Place<EoCoin>(EoType::Coin, 60);
  std::vector<float> heard;
  // No time passes between these uses, so they count as one quick series. The pitch carries over
  // from coin to coin, and Active readies a coin again when the index wraps round the row.
  for (int i = 0; i < 14; ++i) {
    Eo_Coin_Visual& coin = *row.Coins[i % row.Coins.size()];
    coin.Active(0);
    coin.Use();
    heard.push_back(coin.MyAudio->pitch);
  }
  const std::vector<float> falling = {1, 0.95f, 0.9f, 0.85f, 0.8f, 0.75f, 0.7f, 0.65f, 0.6f};
  for (int i = 0; i < std::ssize(falling); ++i) EXPECT_NEAR(heard[i], falling[i], 1e-4f) << i;
  // Once it is below about 0.55 it turns upward again.
  const auto lowest = std::ranges::min_element(heard);
  EXPECT_GE(*lowest, 0.5f - 1e-4f);
  EXPECT_LE(*lowest, 0.55f + 1e-4f);
  // The notes must not drop again after the lowest. With steps of 0.05 both ways, a low of 0.5 at
  // index 10 leaves three notes to climb to 0.65, which also meets the next check.
  EXPECT_TRUE(std::ranges::is_sorted(lowest, heard.end())) << heard.back();
  EXPECT_GT(heard.back(), *lowest + 0.1f);

  // The pause is what resets the series: the next coin sings at 1 again, whichever coin of the row
  // it is.
  StepSeconds(2.5f);
  row.Coins[2]->Active(0);
  row.Coins[2]->Use();
  EXPECT_FLOAT_EQ(row.Coins[2]->MyAudio->pitch, 1);
}

TEST_F(RoadObjectTest, OilSpinsAMovingTaxiOnce) {
  EoOil& oil = Place<EoOil>(EoType::OilOnGround, 6);
  Cruise(10);
  // The oil is reached after about 0.6 seconds, so the state is read while the spin is still going
  // on.
  StepSeconds(1);
  EXPECT_TRUE(oil.isSlide);
  EXPECT_EQ(car_->CurrentState(), CarState::RotateSlide);
}

TEST_F(RoadObjectTest, AJumpPadThrowsTheTaxiOverAClearedRoadWithCoinsOnItsPath) {
  run_->CarFlyCoinCount = 4;
  EoJumpPad& pad = Place<EoJumpPad>(EoType::JumpPad, 6);
  // Stands in a lane the taxi is not in, so it can only vanish because the pad clears the road,
  // not because it was hit.
  EoBase& block = Place<EoBase>(EoType::Block, 25, car_->CurrentLine == 0 ? 1 : 0);
  Cruise(10);
  // Stops on the very frame the flight begins, or gives up after 90 frames.
  for (int frame = 0; frame < 90 && car_->CurrentState() != CarState::Fly; ++frame) Step();
  EXPECT_TRUE(pad.isSlide);
  EXPECT_EQ(car_->CurrentState(), CarState::Fly);
  EXPECT_FALSE(block.GetNode()->IsActive());
  EXPECT_EQ(std::ranges::count_if(World::FindAll<Eo_Coin_Visual>(),
                                  [](const Eo_Coin_Visual* coin) { return coin->IsIndependent; }),
            4);
}

TEST_F(RoadObjectTest, ABumpJoltsUnderBothAxlesAndItsGapEarnsADodge) {
  EoBumps& bump = Place<EoBumps>(EoType::Bumps, 8, 0);
  const int lane = car_->CurrentLine;
  const int gap = lane == 0 ? 1 : 0;
  // The gap goes into a lane other than the taxi's, so the taxi is sure to meet a hump.
  for (int i = 0; i < std::ssize(bump.Parts); ++i) bump.Parts[i]->SetEmpty(i == gap);
  Cruise(8);
  // At speed 8 this is about 9.6 units, enough to bring the taxi onto a bump 8 ahead. The further
  // second below carries its rear over as well.
  StepSeconds(1.2f);
  EoBumps_Trigger& part = *bump.Parts[lane];
  EXPECT_TRUE(part.IsUsed);
  EXPECT_TRUE(bump.IsBumped);
  StepSeconds(1);
  EXPECT_FALSE(part.IsIn);  // The rear wheel has been over it too.
  EXPECT_EQ(run_->EmptyRoadCount, 0);
  // Sliding into the gap after a hump earns nothing.
  bump.EnterPart(true);
  EXPECT_EQ(run_->EmptyRoadCount, 0);

  EoBumps& next = Place<EoBumps>(EoType::Bumps, 8, 0);
  // This time the gap is in the taxi's own lane, so driving straight on earns the dodge.
  for (int i = 0; i < std::ssize(next.Parts); ++i) next.Parts[i]->SetEmpty(i == lane);
  EXPECT_FALSE(next.Parts[lane]->MyMesh->GetNode()->IsActive());
  StepSeconds(1.5f);
  EXPECT_EQ(run_->EmptyRoadCount, 1);
  EXPECT_FALSE(next.IsBumped);
}

TEST_F(RoadObjectTest, TheBeggarIsPaidWhatThereIsAndNeverMore) {
  struct Case {
    int balance, least, most;
  };
  // From 1000 coins the beggar may take 10 to 99. From 5 he gets just the 5, and an empty wallet
  // stays at 0 and does not go negative.
  for (const Case& c : {Case{1000, 901, 990}, Case{5, 0, 0}, Case{0, 0, 0}}) {
    CoinSystem::Instance->Coin = c.balance;
    run_->BeggarWantMoney(false);
    EXPECT_GE(Wallet(), c.least) << c.balance;
    EXPECT_LE(Wallet(), c.most) << c.balance;
  }
}

}  // namespace
}  // namespace kolvar
