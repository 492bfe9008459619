/*
 * Drives the taxi at one road object after another with scripted input and checks how the object
 * reacts and whether the run goes on. Place puts an object at a distance along the road from the
 * taxi, negative for behind. Play then runs pedal, swipe and wait commands, and PlayUntil keeps
 * the run going until a condition holds or its time is up. The checks read the object's own fields
 * together with the state and counters of the shared run_. Meetings the taxi survives can share
 * one run in a loop, while each fatal kind in RoadCrashTest gets a fresh fixture, because a crash
 * ends the run.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "car/drive/car_movement.h"
#include "core/storage/coin_system.h"
#include "engine/animation/animator.h"
#include "engine/base/enum_names.h"
#include "run/control/game_play.h"
#include "run/objects/distraction.h"
#include "run/objects/eo_ambulance.h"
#include "run/objects/eo_beggar.h"
#include "run/objects/eo_boxes.h"
#include "run/objects/eo_bride_car.h"
#include "run/objects/eo_bus.h"
#include "run/objects/eo_drone.h"
#include "run/objects/eo_hazards.h"
#include "run/objects/eo_manager.h"
#include "run/objects/eo_money_car.h"
#include "run/objects/eo_passenger.h"
#include "run/objects/eo_passer.h"
#include "run/objects/eo_pickups.h"
#include "run/objects/eo_roadside.h"
#include "run/objects/pool.h"
#include "run/objects/road_meeting.h"
#include "run/world/lines.h"

namespace kolvar {
namespace {

using State = GamePlay::GameState;

/// A plain run at the thing: gas for a while, then let it roll.
constexpr char kDriveThrough[] = "press Gas\nwait 2.5\nrelease Gas\nwait 2";

// Police and the mini-game gates are met in their own tests.
TEST_F(RoadMeetingTest, EachThingOnTheRoadIsMetAndReactedTo) {
  // One meeting: what to place, how far ahead, and the question asked of it afterwards. The
  // question is put once, after the drive is over, so it has to read something that lasts, such as
  // a flag, and not a passing effect.
  struct Case {
    EoType type;
    std::function<bool(EoBase&)> reacted;
    float ahead = 14;
  };
  const std::vector<Case> cases = {
      {EoType::Coin,
       [](EoBase& o) {
         auto& row = dynamic_cast<EoCoin&>(o);
         return std::ranges::all_of(row.Coins, [](const auto& coin) { return coin->used; });
       }},
      {EoType::Gem, [](EoBase& o) { return dynamic_cast<EoGem&>(o).isCrashed; }},
      {EoType::Fuel, [](EoBase& o) { return dynamic_cast<EoFuel&>(o).isCrashed; }},
      {EoType::OilOnGround, [](EoBase& o) { return dynamic_cast<EoOil&>(o).isSlide; }},
      {EoType::JumpPad, [](EoBase& o) { return dynamic_cast<EoJumpPad&>(o).isSlide; }},
      {EoType::Bumps,
       [](EoBase& o) {
         auto& bump = dynamic_cast<EoBumps&>(o);
         // One part is enough, because the taxi rolls over the hump in its own lane and leaves the
         // other lanes' parts untouched.
         return std::ranges::any_of(bump.Parts, [](const auto& part) { return part->IsUsed; });
       }},
      {EoType::Boxes,
       [](EoBase& o) {
         auto& boxes = dynamic_cast<Eo_Boxes&>(o);
         return boxes.isCrashed && boxes.MyDistaction->isDistract;
       }},
      {EoType::Beggar,
       [](EoBase& o) {
         auto& beggar = dynamic_cast<EoBeggar&>(o);
         return beggar.MoneyTaked && beggar.CoinFall->IsActive();
       }},
      {EoType::BoxBallons,
       [](EoBase& o) {
         auto& balloons = dynamic_cast<Eo_BoxBallons&>(o);
         return balloons.IsUsed && balloons.MyAnimator->GetBool("GoAway");
       },
       22},
      {EoType::Passer, [](EoBase& o) { return dynamic_cast<EoPasser&>(o).IsFrightened(); }},
      // The taxi drives under the footbridge.
      {EoType::PoleHavayi, [this](EoBase& o) { return CarX() > o.GetNode()->Position().x; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumName(c.type));
    // All cases share one run, so the distance counts from wherever the taxi has got to by now.
    EoBase& object = Place(c.type, c.ahead);
    if (c.type == EoType::BoxBallons) {
      // It drifts across all lanes; here it starts from the taxi's and crawls.
      auto& balloons = dynamic_cast<Eo_BoxBallons&>(object);
      if (!balloons.rightToLeft) balloons.Lerp();
      balloons.lerpD = 1000;
    }
    Play(kDriveThrough);
    // The script lasts 4.5 seconds, 2.5 on the gas and 2 rolling, so the object has been met and
    // passed by the time it is asked.
    EXPECT_TRUE(c.reacted(object));
    // None of them ends the run.
    EXPECT_EQ(run_->CurrentState(), State::GamePlay);
    // Taken off the road so that the next case meets only its own object.
    object.Deactive();
  }
}

TEST_F(RoadMeetingTest, AnEmptyBusStopLetsTheTaxiByAndABusAtItEndsTheRun) {
  // The empty stop has to come first: the bus ends the run, and nothing could be driven after
  // that.
  for (const bool with_bus : {false, true}) {
    SCOPED_TRACE(with_bus);
    // Whether a bus stands there is drawn at each placement.
    EoBus* stop = nullptr;
    // Draws again until the stop is of the wanted sort. Each rejected stop is switched off before
    // the next is placed, so just one is left standing when the loop ends.
    do {
      if (stop) stop->Deactive();
      stop = &dynamic_cast<EoBus&>(Place(EoType::BusStation, 14));
    } while (stop->BusObject->IsActive() != with_bus);
    Play(kDriveThrough);
    // One comparison covers both cases: without a bus the run must still be in GamePlay, with one
    // it must have left that state.
    EXPECT_EQ(run_->CurrentState() == State::GamePlay, !with_bus);
    if (!with_bus) stop->Deactive();
  }
}

TEST_F(RoadMeetingTest, AWaitingPassengerIsPickedUp) {
  auto& passenger = dynamic_cast<EoPassenger&>(Place(EoType::Passenger, 30));
  Play("drive 12");
  // Either flag will do, so the result does not hang on how far the boarding has got when the
  // script ends.
  EXPECT_TRUE(passenger.InCab || passenger.IsUsed);
}

TEST_F(RoadMeetingTest, ABurstPipeKnocksItsConesOverAndShovesTheTaxiToTheLastLane) {
  EoBase& pipe = Place(EoType::Pipe, 14);
  auto* spray = pipe.GetNode()->GetBelow<Eo_Pipe>();
  ASSERT_TRUE(spray);
  // Spraying for the whole meeting.
  spray->Timer = 100;
  spray->SetActive(true);
  const auto cones = pipe.GetNode()->GetAllBelow<Eo_TrafficCylinder>();
  // Looks at the cones afresh on each call, so the same lambda serves both to wait for a fall and
  // to see later that they stand again.
  auto any_down = [&] {
    return std::ranges::any_of(cones, [](const auto* cone) { return cone->IsDown; });
  };
  Play("press Gas");
  // The fall has to be caught while it lasts. The cones get up once the taxi has gone by, so a
  // single look at the end of the drive would miss it.
  EXPECT_TRUE(PlayUntil(any_down, 3));
  Play("wait 1.5\nrelease Gas\nwait 2");
  // Once the taxi has gone by, they stand again.
  EXPECT_FALSE(any_down());
  // Lanes count from 0, so with four lanes the last one is 3.
  EXPECT_EQ(Car().CurrentLine, run_->_lines->Count() - 1);
  EXPECT_EQ(run_->CurrentState(), State::GamePlay);
}

TEST_F(RoadMeetingTest, AnAmbulanceThatTheTaxiMakesWayForPassesAndGoes) {
  // Starts 40 behind the taxi and catches up from there, so its distance shrinks until it is
  // inside DistanceToCopyLine and the lane change below can begin.
  auto& ambulance = dynamic_cast<EoAmbulance&>(Place(EoType::Ambulance, -40));
  EXPECT_TRUE(run_->AmbulanceLine->GetNode()->IsActive());
  Play("press Gas");
  // Too early, and it would follow the taxi into the new lane.
  ASSERT_TRUE(PlayUntil([&] { return ambulance.distance < ambulance.DistanceToCopyLine; }, 10));
  Play("swipe down\nwait 0.5\nrelease Gas");
  // The checks below concern what is left behind when the ambulance goes, so they wait until its
  // node has switched off.
  ASSERT_TRUE(PlayUntil([&] { return !ambulance.GetNode()->IsActive(); }, 10));
  EXPECT_FALSE(ambulance.IsCrashed);
  EXPECT_FALSE(run_->AmbulanceLine->GetNode()->IsActive());
  EXPECT_FALSE(run_->MyEoManager->AmbulanceActive);
  EXPECT_EQ(run_->CurrentState(), State::GamePlay);
}

TEST_F(RoadMeetingTest, AMoneyCarOvertakesAndLeavesCoinsToDriveOver) {
  auto& van = dynamic_cast<EoMoneyCar&>(Place(EoType::MoneyCar, -40));
  Play("press Gas");
  ASSERT_TRUE(PlayUntil([&] { return van.distance < van.DistanceToCopyLine; }, 10));
  Play("swipe down");
  // Read after leaving the van's lane and before returning to it, so the coins picked up from the
  // trail count as gain.
  const int before = run_->EnvCoinCount;
  // Back behind it once it has gone by, where its trail lies.
  ASSERT_TRUE(PlayUntil([&] { return van.GetNode()->Position().x > CarX() + 8; }, 10));
  Play("swipe up");
  ASSERT_TRUE(PlayUntil([&] { return !van.GetNode()->IsActive(); }, 20));
  Play("release Gas");
  // The van is off the road by now, so its tally is final and must match the full load. The taxi
  // need not catch every coin, hence only a greater-than check on the next line.
  EXPECT_EQ(van._dropedCoint, van.CoinCount);
  EXPECT_GT(run_->EnvCoinCount, before);
  EXPECT_EQ(run_->CurrentState(), State::GamePlay);
}

TEST_F(RoadMeetingTest, HonkingBesideAWeddingCarBringsACoin) {
  auto& wedding = dynamic_cast<EoBrideCar&>(Place(EoType::BrideCar, 10, 1));
  // Remembers whether the pedal is down, so that a command is sent only when that has to change.
  bool gas = false;
  // Keeps pace with the moving car by working the pedal. With the wedding car at x 110 and the
  // taxi at 100 the gas goes down; if the taxi gets to 111 it comes up again. The wait ends when
  // the two are less than 3 apart along the road.
  ASSERT_TRUE(PlayUntil([&] { return std::abs(wedding.GetNode()->Position().x - CarX()) < 3; }, 8,
                        [&] {
                          const bool behind = wedding.GetNode()->Position().x > CarX();
                          if (behind != gas) Play(behind ? "press Gas" : "release Gas");
                          gas = behind;
                        }));
  // The wait can end with the pedal still down, and the taxi would then pull away during the honk.
  if (gas) Play("release Gas");
  Play("key H 0.2\nwait 0.5");
  EXPECT_EQ(wedding.currentGaveCoinCount, 1);
  EXPECT_EQ(run_->CurrentState(), State::GamePlay);
}

TEST_F(RoadMeetingTest, ADroneThatTheTaxiKeepsUnderLandsAndPays) {
  auto& drone = dynamic_cast<EoDrone&>(Place(EoType::Drone, 0));
  const int before = run_->EnvCoinCount;
  bool gas = false;
  // Follow the pad: up to it along the road, and into its lane.
  const bool landed =
      PlayUntil([&] { return drone.CurrentState == EoDrone::State::LandingFinished; }, 30,
                [&] {
                  // Read anew on every call, since the taxi has to follow the pad as it moves.
                  const Vec3 pad = drone.GroundTransform->Position();
                  // The half unit of slack means a taxi at 99.6 does not press on for a pad at
                  // 100.
                  const bool behind = pad.x > CarX() + 0.5f;
                  if (behind != gas) Play(behind ? "press Gas" : "release Gas");
                  gas = behind;
                  const float dz = pad.z - run_->_lines->GetLineZ(Car().CurrentLine);
                  const bool settled = Car().CurrentState() != CarState::Crash;
                  // A pad within 1.6 of the lane's middle is near enough. At a dz of 2.3 the taxi
                  // swipes up, at -1 it stays, and no swipe is sent while it is in the Crash
                  // state.
                  if (settled && std::abs(dz) > 1.6f) Play(dz > 0 ? "swipe up" : "swipe down");
                });
  if (gas) Play("release Gas");
  // Checked only after the pedal is released, so the gas comes up whether or not the drone landed.
  ASSERT_TRUE(landed);
  Play("wait 1");
  EXPECT_EQ(run_->EnvCoinCount, before + drone.RewardCoin);
  EXPECT_EQ(run_->CurrentState(), State::GamePlay);
}

/// What the taxi runs into and crashes on.
class RoadCrashTest : public RoadMeetingTest, public testing::WithParamInterface<EoType> {};

// Runs once for each type listed below. The ambulance and the money car come from 30 behind and
// hit the taxi from the rear; the rest wait 14 ahead.
TEST_P(RoadCrashTest, DrivingIntoItEndsTheRunOnIt) {
  const EoType type = GetParam();
  const bool from_behind = type == EoType::Ambulance || type == EoType::MoneyCar;
  EoBase& object = Place(type, from_behind ? -30 : 14);
  Play("press Gas");
  ASSERT_TRUE(PlayUntil([&] { return run_->CurrentState() != State::GamePlay; }, 8));
  Play("release Gas");
  // Compares addresses, so the run must name this very object as its end and not another of the
  // same kind.
  EXPECT_EQ(run_->lastEoBeforeEndGame.Get(), &object);
  // The pointer form of the cast gives null for other types, so each of these checks applies to
  // its own kind alone.
  if (auto* ambulance = dynamic_cast<EoAmbulance*>(&object)) {
    EXPECT_TRUE(ambulance->IsCrashed);
  }
  if (auto* van = dynamic_cast<EoMoneyCar*>(&object)) {
    EXPECT_TRUE(van->IsCrashed);
  }
  Play("until shown TryAgain within 10");
}

// The last argument names each instance after its type. Test names must be unique and hold only
// letters, digits and underscores, so a new type's enum name has to fit that.
INSTANTIATE_TEST_SUITE_P(Road, RoadCrashTest,
                         testing::Values(EoType::Hole, EoType::Block, EoType::Boshke, EoType::Cars,
                                         EoType::Ambulance, EoType::MoneyCar, EoType::BrideCar),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
}  // namespace kolvar
