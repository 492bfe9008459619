/*
 * Plays the taxi against ambulances, money vans, wedding cars, a drone and a pipe, each put on an
 * otherwise empty road by Place. Tests drive with scripted controls and wait with PlayUntil, which
 * looks at its condition every tenth of a second, and some set an object's fields directly to
 * reach a state quickly. Many of them switch an object off and place one of its kind again: the
 * pool hands back the same object, so anything its last use left behind would show.
 */
#include <cmath>
#include <string>
#include <vector>

#include "core/quests/quest_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "run/objects/eo_ambulance.h"
#include "run/objects/eo_bride_car.h"
#include "run/objects/eo_drone.h"
#include "run/objects/eo_hazards.h"
#include "run/objects/eo_money_car.h"
#include "run/objects/eo_roadside.h"
#include "run/objects/road_meeting.h"

namespace kolvar {
namespace {

using State = GamePlay::GameState;

/// The cars that come from behind or drive beside the taxi, and the drone, on the run's road.
class RoadCarsTest : public RoadMeetingTest {
 protected:
  /// Slot 0 counts ambulances that went by, slot 1 crashes into them.
  void WatchAmbulanceQuests() {
    QuestManager& quests = *QuestManager::Instance;
    for (int slot : {0, 1}) {
      Quest& quest = quests.Item(slot);
      quest.type = slot == 0 ? QuestType::AvoidAmbulance : QuestType::CrashWithAmbulance;
      quest.param = {100};
      quest.Reset();
    }
  }
  static int Avoided() { return QuestManager::Instance->Item(0).Progress(); }
  static int Crashed() { return QuestManager::Instance->Item(1).Progress(); }

  // `type` must have a row in the spawner's table, since the search result is used as it is.
  EoManager::Eo& Kind(EoType type) {
    return *std::ranges::find(run_->MyEoManager->Eos, type, &EoManager::Eo::Type);
  }
};

TEST_F(RoadCarsTest, OnlyAnAmbulanceThatWasOnTheRoadAndUntouchedCountsAsAvoided) {
  WatchAmbulanceQuests();
  // A pool made again switches each of its ambulances off once.
  EoManager::Eo& kind = Kind(EoType::Ambulance);
  kind.MyPool->Init(kind.Prefabs);
  EXPECT_EQ(Avoided(), 0);

  // One taken off the road by a clean-up before it reached the taxi went by all the same.
  Place(EoType::Ambulance, -40);
  run_->DestroyThreadsForMiniGame();
  EXPECT_EQ(Avoided(), 1);
  EXPECT_FALSE(run_->MyEoManager->AmbulanceActive);
  EXPECT_FALSE(run_->AmbulanceLine->GetNode()->IsActive());

  // One that the taxi runs into counts as a crash, and never as avoided, however it goes.
  auto& hit = dynamic_cast<EoAmbulance&>(Place(EoType::Ambulance, -30));
  Play("press Gas");
  ASSERT_TRUE(PlayUntil([&] { return hit.IsCrashed; }, 8));
  Play("release Gas");
  EXPECT_EQ(Crashed(), 1);
  hit.Deactive();
  // Switching off a second time must add nothing either. The count stays at 1, which came from the
  // earlier, untouched ambulance.
  hit.Deactive();
  EXPECT_EQ(Avoided(), 1);
}

TEST_F(RoadCarsTest, AnAmbulanceReachingATaxiThatIsOffMarksItselfHitButCrashesNothing) {
  WatchAmbulanceQuests();
  // The engine switched off.
  Car().SetCurrentState(CarState::Off);
  auto& ambulance = dynamic_cast<EoAmbulance&>(Place(EoType::Ambulance, -12));
  ASSERT_TRUE(PlayUntil([&] { return ambulance.IsCrashed; }, 4));
  EXPECT_EQ(run_->CurrentState(), State::GamePlay);
  EXPECT_EQ(Crashed(), 0);
  // It stands where it hit, and goes once the taxi is far enough.
  ambulance.Deactive();
  // Being marked as hit is enough to keep it from counting as avoided, so this meeting moves
  // neither quest.
  EXPECT_EQ(Avoided(), 0);
}

TEST_F(RoadCarsTest, TheWarningStripeGoesFromAmberFarAwayToRedAndRacesFasterUpClose) {
  EoAmbulance_Line& line = *run_->AmbulanceLine;
  struct Case {
    float distance;
    float green;
    float speed;
  };
  const float span = line.MaxDistance - line.MinDistance;
  // The rows fit one share, 0 at MinDistance and 1 at MaxDistance and held between them. Speed is
  // 4 - 3 x share, so halfway gives 2.5. Green is 0.92156863 x (share - 0.1), not below 0, so
  // halfway gives the factor 0.4 and the far end 0.9. The first and last rows lie outside the span
  // and must match its ends.
  const std::vector<Case> cases = {
      {line.MinDistance - 5, 0, 4},
      {line.MinDistance, 0, 4},
      {line.MinDistance + span / 2, 0.92156863f * 0.4f, 2.5f},
      {line.MaxDistance, 0.92156863f * 0.9f, 1},
      {line.MaxDistance + 40, 0.92156863f * 0.9f, 1},
  };
  line.Active();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    line.Refresh(c.distance, -3.7f);
    const Color color = line.MySprite->color;
    EXPECT_FLOAT_EQ(color.r, 1);
    EXPECT_NEAR(color.g, c.green, 1e-5f);
    EXPECT_NEAR(line.MyAnimator->GetFloat("Speed"), c.speed, 1e-5f);
    EXPECT_FLOAT_EQ(line.GetNode()->Position().z, -3.7f);
  }
  line.Deactive();
}

TEST_F(RoadCarsTest, AMoneyVanUsedAgainStartsAsANewOne) {
  auto& van = dynamic_cast<EoMoneyCar&>(Place(EoType::MoneyCar, -30));
  Play("press Gas");
  ASSERT_TRUE(PlayUntil([&] { return van.distance < van.DistanceToCopyLine; }, 10));
  Play("swipe down");
  // The van is caught in the middle of a lane change with coins already dropped, so that its
  // fields differ from those of a new one. Without that, the checks after its second placing would
  // pass even if nothing were reset.
  ASSERT_TRUE(PlayUntil([&] { return van._dropedCoint > 2 && van.IsChangingLane(); }, 10));
  Play("release Gas");
  ASSERT_TRUE(van.checkLine && van.canMake);

  van.Deactive();
  EXPECT_FALSE(run_->MyEoManager->MoneyCarActive);
  EoBase& again = Place(EoType::MoneyCar, -60);
  ASSERT_EQ(&again, &van) << "its pool holds one";
  EXPECT_FALSE(van.checkLine);
  EXPECT_FALSE(van.canMake);
  EXPECT_FALSE(van.IsChangingLane());
  EXPECT_EQ(van._dropedCoint, 0);
  EXPECT_FALSE(van.IsCrashed);
  // The warning stripe is shared: a money van switches on the same one as an ambulance.
  EXPECT_TRUE(run_->AmbulanceLine->GetNode()->IsActive());
  // It is not overtaking yet, so it finds its lane again once it does.
  Play("wait 0.1");
  EXPECT_FALSE(van.checkLine);
}

TEST_F(RoadCarsTest, AWeddingCarGivesOneCoinAHonkFromBesideThenThanksAndAtLastTurnsCross) {
  auto& wedding = dynamic_cast<EoBrideCar&>(Place(EoType::BrideCar, 4, 1));
  wedding.GiftCoinCount = 12;
  struct Honk {
    float dx;
    int lane;
    int gifts_after;
  };
  const float x = wedding.GetNode()->Position().x;
  // The reach along the road includes its limit: exactly GiftCoinMinRatio away still earns a coin,
  // 1 further does not. The lane is judged separately, so a honk level with the car but two lanes
  // off earns nothing.
  const int lane = wedding.CurrentLine;
  // Too far along the road, two lanes off: nothing. Beside it or one lane off: a coin.
  for (const Honk& honk : {Honk{wedding.GiftCoinMinRatio + 1, lane, 0}, Honk{0, lane + 2, 0},
                           Honk{-wedding.GiftCoinMinRatio, lane - 1, 1}, Honk{2, lane, 2}}) {
    SCOPED_TRACE(honk.dx);
    run_->OnCarHorn.Raise(x + honk.dx, honk.lane);
    EXPECT_EQ(wedding.currentGaveCoinCount, honk.gifts_after);
  }
  std::vector<int> thanked;
  bool angry = false;
  // Starts at 3 because two of the honks above already earned a coin. Honks 3 to 12 use up the
  // rest of the 12 gifts, and the thirteenth finds none left.
  for (int honk = 3; honk <= 13; ++honk) {
    const double thanks_before = wedding.ThanksAudio.AddTime;
    const double angry_before = wedding.AngryAudio.AddTime;
    // A sound counts as played when its AddTime changes, so a little time passes before each honk
    // to tell two plays apart.
    Play("wait 0.05");
    run_->OnCarHorn.Raise(wedding.GetNode()->Position().x, lane);
    if (wedding.ThanksAudio.AddTime != thanks_before) thanked.push_back(honk);
    // Overwritten on each pass, so after the loop it speaks for the last honk alone.
    angry = wedding.AngryAudio.AddTime != angry_before;
  }
  EXPECT_EQ(thanked, (std::vector<int>{5, 10}));
  EXPECT_TRUE(angry) << "the thirteenth honk";
  EXPECT_EQ(wedding.currentGaveCoinCount, 12);
}

TEST_F(RoadCarsTest, AWeddingCarUsedAgainAfterACrashIsWholeAndGivesAgain) {
  auto& wedding = dynamic_cast<EoBrideCar&>(Place(EoType::BrideCar, 20, 1));
  // One coin is given before the crash, so that the count has something to reset.
  run_->OnCarHorn.Raise(wedding.GetNode()->Position().x, wedding.CurrentLine);
  wedding.OnAccident(wedding.GetNode()->Position(), 10);
  ASSERT_EQ(wedding.CurrentState(), CarNPC::State::Crash);
  Play("wait 0.5");
  wedding.Deactive();
  EoBase& again = Place(EoType::BrideCar, 20, 1);
  ASSERT_EQ(&again, &wedding);
  EXPECT_FALSE(wedding.isCrashed);
  EXPECT_EQ(wedding.CurrentState(), CarNPC::State::Normal);
  // Kinematic again means the car is moved by its own code and not by forces, as a car in normal
  // traffic must be.
  EXPECT_TRUE(wedding.MyRigidbody->kinematic);
  EXPECT_EQ(wedding.currentGaveCoinCount, 0);
  EXPECT_EQ(Layers::Name(wedding.GetNode()->Layer()), "Obstacle");
}

TEST_F(RoadCarsTest, AWeddingCarHopsOverABumpButNotOverItsGap) {
  for (const bool gap : {false, true}) {
    SCOPED_TRACE(gap);
    auto& wedding = dynamic_cast<EoBrideCar&>(Place(EoType::BrideCar, 8, 1));
    auto& bump = dynamic_cast<EoBumps&>(Place(EoType::Bumps, 14));
    for (int part = 0; part < std::ssize(bump.Parts); ++part) {
      // Every part is set, not just the gap, so the result doesn't depend on how the pool or the
      // pass before left the bump. Only the part in the wedding car's own lane is emptied, since
      // gaps elsewhere would not matter to it.
      bump.Parts[part]->SetEmpty(gap && part == wedding.CurrentLine);
    }
    // Remembered once seen, because the car has left the "Bumped" state again by the time it is 3
    // past the bump.
    bool hopped = false;
    PlayUntil([&] { return wedding.GetNode()->Position().x > bump.GetNode()->Position().x + 3; }, 6,
              [&] { hopped = hopped || wedding.MyAnimator->CurrentState() == "Bumped"; });
    EXPECT_EQ(hopped, !gap);
    wedding.Deactive();
    bump.Deactive();
  }
}

TEST_F(RoadCarsTest, ADroneWaitsOnWhileItsGaugeIsHighAndFliesOffOnceItDrains) {
  auto& drone = dynamic_cast<EoDrone&>(Place(EoType::Drone, 0));
  // Held over the road, so that only its gauge and clock decide.
  drone.CurrentSpeed = 0;
  EXPECT_EQ(drone.MyPercentText->text, "0%");
  // Set by hand in place of driving under the drone, so the gauge fills without the taxi having to
  // keep up.
  drone.Dt->playerInIt = true;
  ASSERT_TRUE(PlayUntil([&] { return drone.CurrentValue >= 70; }, 5));
  drone.Dt->playerInIt = false;
  // Past its time, it waits on at more than two thirds...
  drone.CurrentTime = drone.MaxTime + 1;
  Play("wait 0.05");
  EXPECT_EQ(drone.CurrentState, EoDrone::State::FindLandPlace);
  // ...and gives up as the gauge drains below.
  ASSERT_TRUE(PlayUntil([&] { return drone.CurrentState == EoDrone::State::GoAway; }, 2));
  EXPECT_LT(drone.CurrentValue, drone.MaxValue / 1.5f);
  // The lower bound shows that it leaves soon after crossing the limit and does not wait for an
  // empty gauge. With a MaxValue of 100 the limit is about 66.7, so the value must lie between
  // 64.7 and 66.7.
  EXPECT_GT(drone.CurrentValue, drone.MaxValue / 1.5f - 2);
}

TEST_F(RoadCarsTest, ADroneWithAFullGaugeLandsWhateverTheTaxiDoesAndPaysOnce) {
  auto& drone = dynamic_cast<EoDrone&>(Place(EoType::Drone, 0));
  drone.CurrentValue = drone.MaxValue - 1;
  drone.Dt->playerInIt = true;
  Play("wait 0.1");
  ASSERT_EQ(drone.CurrentState, EoDrone::State::Landing);
  EXPECT_EQ(drone.MyPercentText->text, "100%");
  // The taxi leaves only after the landing has begun; from then on an empty zone must no longer
  // stop it.
  drone.Dt->playerInIt = false;
  const int before = run_->EnvCoinCount;
  Play("press Gas\nwait 1.5\nrelease Gas");
  ASSERT_TRUE(PlayUntil([&] { return drone.CurrentState == EoDrone::State::LandingFinished; }, 4));
  // Two more seconds after the landing give a second payment time to show up, and the exact sum
  // below would catch it.
  Play("wait 2");
  EXPECT_EQ(run_->EnvCoinCount, before + drone.RewardCoin);
  EXPECT_FALSE(drone.DroneVisualObj->IsActive());
}

TEST_F(RoadCarsTest, APipeAtRestLetsTheTaxiByInItsLane) {
  EoBase& pipe = Place(EoType::Pipe, 14);
  auto* spray = pipe.GetNode()->GetBelow<Eo_Pipe>();
  // The long timer and the switched-off spray are meant to hold the pipe at rest through the 3.5
  // seconds of play below.
  spray->Timer = 100;
  spray->SetActive(false);
  const int lane = Car().CurrentLine;
  Play("press Gas\nwait 2.5\nrelease Gas\nwait 1");
  EXPECT_EQ(Car().CurrentLine, lane);
  EXPECT_GT(CarX(), pipe.GetNode()->Position().x);
}

}  // namespace
}  // namespace kolvar
