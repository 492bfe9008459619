#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "car/drive/car_movement.h"
#include "core/storage/coin_system.h"
#include "run/control/game_play.h"
#include "run/objects/distraction.h"
#include "run/objects/eo_beggar.h"
#include "run/objects/eo_boxes.h"
#include "run/objects/eo_bus.h"
#include "run/objects/eo_hazards.h"
#include "run/objects/eo_manager.h"
#include "run/objects/eo_pickups.h"
#include "run/objects/pool.h"
#include "run/world/lines.h"
#include "support/game_test.h"

namespace kolvar {
namespace {

/// The whole game on the run's road: the taxi is started and driven on the pedal alone, straight
/// at one thing placed in its lane, with nothing else on the road.
class RoadMeetingTest : public GameTest {
 protected:
  void SetUp() override {
    options_.game.seed = 7;
    Launch("GamePlay");
    Play("include run/_start_engine.play\nwait 1");
    run_ = GamePlay::Instance;
    ASSERT_TRUE(run_ && run_->MyCar);
    EoManager& spawner = *run_->MyEoManager;
    spawner.DontMakeEO = true;
    spawner.DeativeAllBehindThis(1e6f, {});
  }

  EoBase& Place(EoType type, float ahead) {
    EoManager& spawner = *run_->MyEoManager;
    auto kind = std::ranges::find(spawner.Eos, type, &EoManager::Eo::Type);
    EoBase* object = kind->MyPool->GetFree();
    // What spans the road or stands at the kerb is placed from lane 0, which the taxi starts in.
    const bool from_kerb =
        type == EoType::Bumps || type == EoType::Beggar || type == EoType::BusStation;
    const int lane = from_kerb ? 0 : run_->MyCar->CurrentLine;
    const float x = run_->MyCar->GetNode()->Position().x + ahead;
    object->Spawn("met", Vec3(x, 0, run_->_lines->GetLineZ(lane)), lane);
    spawner.ActiveObjects.push_back(object);
    return *object;
  }

  GamePlay* run_ = nullptr;
};

TEST_F(RoadMeetingTest, EachThingOnTheRoadIsMetAndReactedTo) {
  struct Case {
    EoType type;
    std::function<bool(EoBase&)> reacted;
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EoBase& object = Place(c.type, 14);
    Play("press Gas\nwait 2.5\nrelease Gas\nwait 2");
    EXPECT_TRUE(c.reacted(object));
    // None of them ends the run.
    EXPECT_EQ(run_->CurrentState(), GamePlay::GameState::GamePlay);
    object.Deactive();
  }
}

TEST_F(RoadMeetingTest, AnEmptyBusStopLetsTheTaxiByAndABusAtItEndsTheRun) {
  for (const bool with_bus : {false, true}) {
    SCOPED_TRACE(with_bus);
    // Whether a bus stands there is drawn at each placement.
    EoBus* stop = nullptr;
    do {
      if (stop) stop->Deactive();
      stop = &dynamic_cast<EoBus&>(Place(EoType::BusStation, 14));
    } while (stop->BusObject->IsActive() != with_bus);
    Play("press Gas\nwait 2.5\nrelease Gas\nwait 2");
    EXPECT_EQ(run_->CurrentState() == GamePlay::GameState::GamePlay, !with_bus);
    if (!with_bus) stop->Deactive();
  }
}

}  // namespace
}  // namespace kolvar
