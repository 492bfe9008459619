#include <algorithm>
#include <functional>
#include <memory>

#include "car/drive/car_movement.h"
#include "core/boot/necessary_info.h"
#include "core/storage/coin_system.h"
#include "core/ui/alert_message.h"
#include "engine/base/enum_names.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "run/control/game_play.h"
#include "run/hud/mulct.h"
#include "run/objects/cross_road.h"
#include "run/objects/eo_manager.h"
#include "run/objects/eo_police.h"
#include "run/objects/pool.h"
#include "run/world/lines.h"
#include "run/world/x_buffer.h"
#include "support/game_test.h"

namespace kolvar {
namespace {

using State = GamePlay::GameState;
using Police = EoPolice::PoliceState;

/// The whole game on the run's road, with the taxi started and driven by the pedals and the
/// horn, and a wallet of 1000 coins to pay fines from.
class RoadLawTest : public GameTest {
 protected:
  void SetUp() override {
    options_.game.seed = 3;
    Launch("GamePlay");
    Play("set -Coin 1000\ninclude run/_start_engine.play\nwait 1");
    run_ = GamePlay::Instance;
    ASSERT_TRUE(run_ && run_->MyCar);
    CoinSystem::Instance->Coin = 1000;
  }

  float TaxiX() const { return run_->MyCar->GetNode()->Position().x; }

  /// Clears the road and places nothing more, for one meeting at a time; the spawner still
  /// reports the stretches the taxi is in.
  void ClearRoad() {
    EoManager& spawner = *run_->MyEoManager;
    for (EoManager::Eo& kind : spawner.Eos) kind.SpawnChance = 0;
    spawner.TrafficSections.Chance = 0;
    spawner.DeativeAllBehindThis(1e6f, {});
  }

  /// A stretch with a rule, from just behind the taxi, and no other.
  std::shared_ptr<RoadSection> Rule(SectionType type, float length) {
    xBuffer::Instance->Sections.clear();
    run_->CurrentSection = nullptr;
    auto section = std::make_shared<RoadSection>();
    section->Type = type;
    section->Start = TaxiX() - 1;
    section->End = TaxiX() + length;
    xBuffer::Instance->Sections.push_back(section);
    return section;
  }

  EoPolice& PlacePolice(float ahead) {
    EoManager& spawner = *run_->MyEoManager;
    auto kind = std::ranges::find(spawner.Eos, EoType::Police, &EoManager::Eo::Type);
    auto* police = dynamic_cast<EoPolice*>(kind->MyPool->GetFree());
    const float x = TaxiX() + ahead;
    police->Spawn("law", Vec3(x, 0, run_->_lines->GetLineZ(3)), 3);
    police->DistanceToDeactive = kind->DistanceToDeactive;
    spawner.ActiveObjects.push_back(police);
    return *police;
  }

  /// Runs frames until `done`, for at most `seconds`.
  bool WaitFor(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds && !done(); t += 0.1f) Play("wait 0.1");
    return done();
  }

  /// Holds every crossroad's light on green, so that only the rule under test gives tickets.
  void GreenEverywhere() {
    for (CrossRoad* crossroad : World::FindAll<CrossRoad>()) {
      crossroad->GreenTime = 1e6f;
      crossroad->SetState(CrossRoad::State::Green);
    }
  }

  /// A police car camping `ahead` in the far lane of an empty no-horn stretch, lights on green.
  EoPolice& CampingPolice(float ahead = 12) {
    ClearRoad();
    GreenEverywhere();
    EoPolice& police = PlacePolice(ahead);
    Rule(SectionType::NoHorn, 300);
    Play("wait 0.2");
    return police;
  }

  /// Sounds the horn where it is forbidden and drives on past `police`, until it gives chase.
  bool HonkAndDriveUntilChased(EoPolice& police) {
    Play("tap Horn\npress Gas\nwait 2\nrelease Gas");
    return WaitFor([&] { return police.CurrentState == Police::Chase; }, 6);
  }

  GamePlay* run_ = nullptr;
};

TEST_F(RoadLawTest, RunningARedLightCostsItsFineAndWaitingAtOneIsRewardedOnce) {
  // Drive on until a crossroad lies a little way ahead.
  CrossRoad* ahead = nullptr;
  for (int i = 0; i < 240 && !ahead; ++i) {
    Play("drive 0.5");
    for (const auto& section : xBuffer::Instance->Sections) {
      const float gap = section->Start - TaxiX();
      if (section->CrossRoadRefrence && gap > 12 && gap < 40) ahead = section->CrossRoadRefrence;
    }
  }
  ASSERT_TRUE(ahead);
  CrossRoad& crossroad = *ahead;
  ClearRoad();
  crossroad.DeactiveCars();
  crossroad.RedTime = 600;
  crossroad.SetState(CrossRoad::State::Red);
  // Creep up to the line and wait there, then drive through all the same.
  const float line = crossroad.StartArea->Position().x;
  Play("press Brake\nwait 4\nrelease Brake");
  for (int i = 0; i < 40 && TaxiX() < line - 5; ++i) {
    Play("press Gas\nwait 0.4\nrelease Gas\npress Brake\nwait 2\nrelease Brake");
  }
  ASSERT_LT(TaxiX(), line) << "the taxi stopped before the junction";
  EXPECT_FALSE(crossroad.TicketSent());
  EXPECT_TRUE(crossroad.StopRewarded()) << "waiting on red";
  Play("press Gas\nwait 3\nrelease Gas\nuntil shown Fine/Card within 2");
  EXPECT_TRUE(crossroad.TicketSent());
  EXPECT_EQ(CoinSystem::Instance->Coin, 800);
  Play("expect text Fine/Card/Price contains 200\nshot road_law_red_light.png");
}

TEST_F(RoadLawTest, EachRuleGivesOneTicketForItsOwnOffenceOnly) {
  ClearRoad();
  GreenEverywhere();
  struct Case {
    SectionType rule;
    const char* steps;
    int fine;
  };
  const Case cases[] = {
      {SectionType::NoHorn, "tap Horn\nwait 0.3\ntap Horn", 60},
      {SectionType::NoHorn, "press Brake\nwait 3\nrelease Brake", 0},
      {SectionType::NoStop, "press Brake\nwait 3\nrelease Brake", 80},
      {SectionType::NoStop, "tap Horn", 0},
      {SectionType::None, "tap Horn\npress Brake\nwait 3\nrelease Brake", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    Play("press Gas\nwait 1\nrelease Gas");
    GreenEverywhere();
    Rule(c.rule, 200);
    Play("wait 0.2");
    const int before = CoinSystem::Instance->Coin;
    Play(c.steps);
    Play("wait 0.5");
    EXPECT_EQ(before - CoinSystem::Instance->Coin, c.fine);
    Play("wait 6");  // the pop-up goes
    run_->MyEnvironmentAdmin_OnExitSectionsEvent();
    xBuffer::Instance->Sections.clear();
  }
}

TEST_F(RoadLawTest, AHornNearACampingPoliceCarStartsAChaseThatEndsInAnArrestWhenTheTaxiStops) {
  EoPolice& police = CampingPolice();
  Play("tap Horn\nwait 0.2");
  EXPECT_TRUE(police.CanDetect) << "noticed";
  Play("shot road_law_camp.png\npress Gas\nwait 2\nrelease Gas");
  ASSERT_TRUE(WaitFor([&] { return police.CurrentState == Police::Chase; }, 6));
  Play("wait 0.5\nshot road_law_chase.png");
  EXPECT_FALSE(police.MyCollider->IsEnabled()) << "a chasing car cannot be hit";
  EXPECT_TRUE(police.RoofSirenObj->IsActive());
  EXPECT_TRUE(run_->MyUI);
  Play("expect shown Interface/Siren");
  // Stopping for half a second is forgiven; a full second is not.
  Play("press Brake\nwait 3\nrelease Brake");
  ASSERT_TRUE(WaitFor([&] { return police.CurrentState == Police::Arrested; }, 4));
  // From the far lanes the police stop on the taxi's near side, and the officer there steps out.
  const Vec3 taxi = run_->MyCar->GetNode()->Position();
  ASSERT_LE(run_->MyCar->CurrentLine, 1);
  EXPECT_NEAR(police.GetNode()->Position().z, taxi.z - 3, 0.01f);
  Play("wait 0.6\nshot road_law_arrest.png");
  EXPECT_TRUE(police.GetNode()->FindBelow("OfficerL")->IsActive());
  EXPECT_FALSE(police.GetNode()->FindBelow("OfficerR")->IsActive());
  Play("until shown TryAgain within 10");
  EXPECT_EQ(run_->lastEoBeforeEndGame.Get(), &police);
}

TEST_F(RoadLawTest, OnlyATicketWithinThirtyBehindTheCarIsNoticed) {
  for (const float ahead : {31.f, 29.f}) {
    SCOPED_TRACE(ahead);
    EoPolice& police = CampingPolice(ahead);
    Play("tap Horn\nwait 0.2");
    EXPECT_EQ(police.CanDetect, ahead < 30);
    police.Deactive();
  }
}

TEST_F(RoadLawTest, AChaseOutsideTheDrivenRunArrestsNobodyAndAnEscapeIsFinedAndForgotten) {
  EoPolice& police = CampingPolice();
  ASSERT_TRUE(HonkAndDriveUntilChased(police));

  // A page over the run: standing still there is no arrest.
  Play("press Brake");
  run_->SetCurrentState(State::TryAgain);
  Play("wait 4");
  EXPECT_EQ(police.CurrentState, Police::Chase);
  run_->SetCurrentState(State::GamePlay);
  Play("release Brake");

  // Left behind, the chase ends in the fine for escaping, and only once.
  const int before = CoinSystem::Instance->Coin;
  police.Deactive();
  EXPECT_EQ(before - CoinSystem::Instance->Coin, 400);
  EXPECT_FALSE(run_->MyEoManager->PoliceActive);
  Play("expect hidden Interface/Siren");

  // Taken from the pool again, it camps as new.
  EoPolice& again = PlacePolice(40);
  EXPECT_EQ(&again, &police);
  EXPECT_EQ(again.CurrentState, Police::Camp);
  EXPECT_FALSE(again.CanDetect);
  EXPECT_FALSE(again.IsWaitingToDetect());
  EXPECT_TRUE(again.MyCollider->IsEnabled());
  EXPECT_FALSE(again.RoofSirenObj->IsActive());
  again.Deactive();
  EXPECT_EQ(before - CoinSystem::Instance->Coin, 400) << "a camping car leaves for free";
}

TEST_F(RoadLawTest, ATicketGivenWhileTheRunIsNotDrivenIsNoticedByNoPolice) {
  EoPolice& police = CampingPolice();
  run_->SetCurrentState(State::TryAgain);
  run_->MakeTrafficTicket(Offenses::Horn);
  EXPECT_FALSE(police.CanDetect);
  // Back on the road and past the camping car, it still has nothing to chase.
  run_->SetCurrentState(State::GamePlay);
  Play("press Gas\nwait 2\nrelease Gas");
  EXPECT_FALSE(WaitFor([&] { return police.CurrentState != Police::Camp; }, 5));
  Play("expect hidden Interface/Siren");
}

TEST_F(RoadLawTest, TwoTicketsNoticedBeforeTheChaseStartItOnce) {
  EoPolice& police = CampingPolice();
  Play("tap Horn\npress Gas");
  ASSERT_TRUE(WaitFor([&] { return police.IsWaitingToDetect(); }, 6));
  Play("release Gas");
  run_->MakeTrafficTicket(Offenses::Stop);
  Play("wait 0.2");
  ASSERT_TRUE(WaitFor([&] { return police.CurrentState == Police::Chase; }, 6));
  Play("wait 1");
  const auto& boxes = AlertMessage::Instance->Boxes;
  EXPECT_EQ(
      std::ranges::count_if(boxes, [](const auto& box) { return box->GetNode()->IsActive(); }), 1)
      << "one chase, told once";
}

/// An arrest made just before the run ended: its replay is still pending when the run's last
/// page opens.
class RoadLawEndedRunTest : public RoadLawTest, public ::testing::WithParamInterface<State> {};

TEST_P(RoadLawEndedRunTest, AnArrestReplayAfterTheRunEndedNeitherReopensItNorPaysAgain) {
  const State ended = GetParam();
  EoPolice& police = CampingPolice();
  ASSERT_TRUE(HonkAndDriveUntilChased(police));
  run_->LikesCount = 20;
  Play("press Brake");
  ASSERT_TRUE(WaitFor([&] { return police.CurrentState == Police::Arrested; }, 4));
  run_->SetCurrentState(ended);
  Play("wait 0.1");
  const int coins = CoinSystem::Instance->Coin;
  Play("wait 8\nrelease Brake");
  EXPECT_EQ(run_->CurrentState(), ended) << "no second chance, and the backup can still offered";
  EXPECT_EQ(CoinSystem::Instance->Coin, coins) << "the like bonus is paid once";
}

INSTANTIATE_TEST_SUITE_P(EachLastPage, RoadLawEndedRunTest,
                         ::testing::Values(State::GameOver, State::QuestDone, State::RefillFuel),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace kolvar
