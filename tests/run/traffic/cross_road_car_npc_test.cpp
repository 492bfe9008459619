#include "run/traffic/cross_road_car_npc.h"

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
};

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
