#include "run/traffic/cross_road_car_npc.h"

#include <optional>
#include <vector>

#include "run/objects/cross_road.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

class CrossStreetTest : public WorldTest {
 protected:
  CrossRoadCarNPC* Car(float x) {
    Node* node =
        Build("{'name': 'CrossCar', 'layer': 'Obstacle', 'position': [" + std::to_string(x) +
              ", 0, 0], 'RigidBody': {}, 'BoxCollider': {'size': [1.8, 1.4, 4]},"
              " 'CrossRoadCarNPC': {'EndTransform': '.', 'MinZ': -10, 'MaxZ': 10,"
              " 'RayLength': 4, 'ObstacleLayer': ['Obstacle']}}");
    auto* car = node->Get<CrossRoadCarNPC>();
    car->Init();
    return car;
  }

  /// A traffic car lying across the side street's path at `z`, whole or a wreck.
  EoObstacle* TrafficCar(float x, float z, bool wreck) {
    Node* node = Build("{'name': 'TrafficCar', 'layer': 'Obstacle', 'position': [" +
                       std::to_string(x) + ", 0, " + std::to_string(z) +
                       "], 'RigidBody': {}, 'BoxCollider': {'size': [4.2, 1.4, 1.9]},"
                       " 'EoObstacle': {'EndTransform': '.'}}");
    auto* car = node->Get<EoObstacle>();
    car->isCrashed = wreck;
    return car;
  }
};

// A wreck never drives off, so a side street that waited behind it would stand across the main
// road for good, with the taxi and the traffic held up behind it.
TEST_F(CrossStreetTest, ACarWaitsBehindWhatWillMoveOffButNotBehindAWreck) {
  struct Case {
    const char* what;
    bool wreck;
    std::optional<float> beyond;  ///< A whole car standing further along the path.
    float least_z, most_z;
  };
  const Case cases[] = {
      {"behind a standing car", false, std::nullopt, -8.5f, -7.5f},
      {"past a wreck", true, std::nullopt, 0, 10},
      {"past a wreck, behind the car beyond it", true, 2.f, -6, -0.95f},
  };
  // Each case on a side street of its own, far apart along the main road.
  std::vector<CrossRoadCarNPC*> cars;
  for (float x = 0; const Case& test : cases) {
    cars.push_back(Car(x));
    cars.back()->GetNode()->SetZ(-8);
    TrafficCar(x, -4.5f, test.wreck);
    if (test.beyond) TrafficCar(x, *test.beyond, false);
    x += 20;
  }
  StepSeconds(2);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    const float z = cars[i]->GetNode()->Position().z;
    EXPECT_GE(z, cases[i].least_z);
    EXPECT_LE(z, cases[i].most_z);
  }
}

TEST_F(CrossStreetTest, ACarComesRoundAgainAtTheFarEndWithANewSpeed) {
  CrossRoadCarNPC* car = Car(0);
  const float z = car->GetNode()->Position().z;
  EXPECT_GE(z, -10);
  EXPECT_LE(z, 10);
  EXPECT_GE(car->Speed, 5);
  EXPECT_LE(car->Speed, 7);

  car->GetNode()->SetZ(9.9f);
  StepSeconds(0.5f);
  EXPECT_LT(car->GetNode()->Position().z, -7) << "back at the near end";
  EXPECT_GE(car->Speed, 5);
  EXPECT_LE(car->Speed, 7);
}

TEST_F(CrossStreetTest, OneWreckStopsTheWholeCrossStreet) {
  Node* node = Build("{'name': 'Crossroad'}");
  auto* crossroad = node->Add<CrossRoad>();
  CrossRoadCarNPC* hit = Car(0);
  CrossRoadCarNPC* other = Car(20);
  for (CrossRoadCarNPC* car : {hit, other}) {
    car->MyCrossRoad = crossroad;
    crossroad->Cars.emplace_back(car);
  }
  StepSeconds(1);
  hit->OnAccident(hit->GetNode()->Position(), 5);
  EXPECT_EQ(hit->GetNode()->Layer(), 11) << "a wreck is debris";
  const float z = other->GetNode()->Position().z;
  StepSeconds(1);
  EXPECT_TRUE(other->isCrashed);
  EXPECT_EQ(other->GetNode()->Position().z, z);
}

}  // namespace
}  // namespace kolvar
