/*
 * Checks how a traffic car picks its lane, waits, crashes and is used again, on a bare set of four
 * lanes with no game run around it. The fixture builds the lanes and an EoManager, Block puts
 * obstacles on the road, and Car spawns a car from a model. A car chooses its lane while it
 * spawns, so obstacles have to be in place before it.
 */
#include "run/traffic/car_npc.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "run/objects/eo_manager.h"
#include "run/world/lines.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

// Lane middles by lane index, 2.3 apart, with z falling as the index rises. The lane change test
// relies on that spacing.
constexpr float kLanes[] = {0.9f, -1.4f, -3.7f, -6.0f};

class TrafficTest : public WorldTest {
 protected:
  TrafficTest() {
    Node* run = Build(
        "{'name': 'Run', 'children': [{'name': 'Lines', 'Lines': {}},"
        " {'name': 'Spawner', 'EoManager': {'_lines': 'Lines', 'PlayerForward': 'Lines'}}]}");
    // The lanes are filled in here, before any test spawns a car and looks for a neighbouring
    // lane.
    run->FindBelow("Lines")->Get<Lines>()->LinesZ.assign(std::begin(kLanes), std::end(kLanes));
    spawner_ = run->FindBelow("Spawner")->Get<EoManager>();
  }

  // The car has already looked ahead when this returns, so tests can read its lane and state
  // without stepping a frame.
  CarNPC* Car(int lane, float x = 0, const char* model = "run/traffic/pride") {
    auto* car = Template<CarNPC>(model).Instantiate();
    car->Spawn("car", Vec3(x, 0, kLanes[lane]), lane);
    return car;
  }

  // The box is 2 wide across the road and lanes are 2.3 apart, so it blocks its own lane without
  // reaching into the next.
  void Block(int lane, float x) {
    Build("{'name': 'Block', 'layer': 'Obstacle', 'position': [" + std::to_string(x) + ", 0, " +
          std::to_string(kLanes[lane]) +
          "], 'BoxCollider': {'size': [0.7, 1, 2], 'center': [0, 0.5, 0]}}");
  }

  EoManager* spawner_ = nullptr;
};

TEST_F(TrafficTest, ACarChangesLaneRoundAnObstacleTowardTheFreeSide) {
  struct Case {
    int lane;
    std::vector<int> blocked;  ///< Other lanes with something ahead.
    int to;                    ///< -1 brakes.
  };
  // A free inner lane is preferred: 1 goes to 2 and 2 goes to 1. With that one blocked they turn
  // to the outer side, and with both sides blocked the car brakes. Lanes 0 and 3 have a single
  // neighbour.
  const Case cases[] = {
      {1, {}, 2}, {2, {}, 1}, {0, {}, 1}, {3, {}, 2}, {1, {2}, 0}, {2, {1}, 3}, {1, {0, 2}, -1},
  };
  float x = 0;
  for (const Case& c : cases) {
    // Cases stay on the road, so each gets a stretch 100 further on, out of sight of the others'
    // blocks and cars.
    x += 100;
    Block(c.lane, x + 6);
    for (int lane : c.blocked) Block(lane, x + 4);
    CarNPC* car = Car(c.lane, x);
    SCOPED_TRACE(testing::Message() << "lane " << c.lane);
    if (c.to < 0) {
      EXPECT_EQ(car->CurrentState(), CarNPC::State::Braking);
      EXPECT_EQ(car->CurrentLine, c.lane);
    } else {
      EXPECT_EQ(car->CurrentLine, c.to);
    }
  }
}

TEST_F(TrafficTest, AHurryingCarSeesTwiceAsFar) {
  // At 11 the block is too far for the calm car to notice but within the doubled range of the
  // hurrying one.
  Block(1, 11);
  CarNPC* calm = Car(1);
  EXPECT_EQ(calm->CurrentLine, 1);
  EXPECT_EQ(calm->CurrentState(), CarNPC::State::Normal);
  // The second car is placed on the same spot, so the first must be gone.
  calm->Deactive();
  CarNPC* hurried = Car(1, 0, "run/traffic/peugeot206");
  ASSERT_TRUE(hurried->HurryWants);
  EXPECT_EQ(hurried->CurrentLine, 2);
}

TEST_F(TrafficTest, ALaneChangeTakesItsTimeForEachUnitAcross) {
  Block(1, 6);
  CarNPC* car = Car(1);
  ASSERT_EQ(car->CurrentLine, 2);
  // Lanes 1 and 2 are 2.3 apart. Halfway through, the car should be at z -2.55, midway between
  // -1.4 and -3.7.
  const float seconds = 2.3f * car->ChangeLineEachMeterTime;
  StepSeconds(seconds / 2);
  EXPECT_NEAR(car->GetNode()->Position().z, (kLanes[1] + kLanes[2]) / 2, 0.05f);
  // The extra 0.1 absorbs frame rounding, after which the car must sit exactly on the lane.
  StepSeconds(seconds / 2 + 0.1f);
  EXPECT_FLOAT_EQ(car->GetNode()->Position().z, kLanes[2]);
  EXPECT_GT(car->GetNode()->Position().x, 0) << "and drives on";
}

TEST_F(TrafficTest, TrafficAheadWaitsForTheTaxiToComeNear) {
  Node* taxi = Build("{'name': 'Taxi'}");
  // The taxi stands at the origin, so one car is 30 ahead of it and the other 40, on either side
  // of the distance at which traffic sets off.
  spawner_->UpdateCarMovement(*taxi);
  CarNPC* near = Car(0, 30);
  CarNPC* far = Car(2, 40);
  StepSeconds(1);
  EXPECT_GT(near->GetNode()->Position().x, 30);
  EXPECT_EQ(far->GetNode()->Position().x, 40);
  EXPECT_EQ(far->CurrentSpeed(), 0);
}

TEST_F(TrafficTest, ACrashIsFinalForThePlacementAndPaintsTakeTurns) {
  CarNPC* first = Car(0);
  CarNPC* second = Car(1, 20);
  const auto paint = [](CarNPC* car) { return car->MyMeshs[0]->material.Name(); };
  // Read after both spawns, so it is the index the second car was given.
  const int next = CarNPC::LastMaterialIndex();
  EXPECT_EQ(paint(second), second->Materials[next].Name());
  EXPECT_NE(paint(first), paint(second));

  StepSeconds(0.5f);
  first->OnAccident(first->GetNode()->Position() + Vec3(-2, 0.5f, 0), 10);
  EXPECT_EQ(first->CurrentState(), CarNPC::State::Crash);
  EXPECT_FALSE(first->MyRigidbody->kinematic);
  EXPECT_EQ(first->CurrentSpeed(), 0);
  // Looking at the road again must not bring a wreck back to driving; only a new Spawn does.
  first->Analyse();
  EXPECT_EQ(first->CurrentState(), CarNPC::State::Crash);

  first->Deactive();
  first->Spawn("again", Vec3(60, 0, kLanes[0]), 0);
  EXPECT_EQ(first->CurrentState(), CarNPC::State::Normal);
  EXPECT_TRUE(first->MyRigidbody->kinematic);
  EXPECT_EQ(first->GetNode()->Euler(), Vec3(0));
}

TEST_F(TrafficTest, ABumpJoltsTheBodyOnlyFromItsRestingState) {
  CarNPC* car = Car(0);
  Animator& body = *car->MyAnimator;
  Step();
  ASSERT_EQ(body.CurrentState(), "Idle");
  car->OnBump();
  Step();
  EXPECT_EQ(body.CurrentState(), "Bumped");
  car->OnBump();
  // Checked before another step, while a wrongly set flag would still be there to see.
  EXPECT_FALSE(body.GetBool("Bump")) << "no second jolt on top of the first";
  StepSeconds(0.6f);
  EXPECT_EQ(body.CurrentState(), "Idle");
}

}  // namespace
}  // namespace kolvar
