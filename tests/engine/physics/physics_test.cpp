/*
 * Places colliders and bodies in a small world, steps it, and compares what the nodes heard, where
 * they ended up and what rays hit. Feeler writes each contact callback into a list, and Heard
 * steps the world and empties that list, so every expectation covers only the events since the
 * previous one for that node. Most shapes have round sizes so that faces, gaps and contact points
 * can be worked out by hand. The last test builds its own worlds in order to run the same scene
 * twice.
 */
#include "engine/physics/physics.h"

#include "engine/content/register.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Feeler : public Component, public ContactListener {
 public:
  // Leaves the list empty, so an event is returned by one call only.
  std::vector<std::string> Take() { return std::exchange(heard_, {}); }

  void OnCollision(const Collision& collision) override {
    heard_.push_back("hit " + collision.other.GetNode()->Name());
    point = collision.point;
    normal = collision.normal;
  }
  void OnTriggerEnter(Collider& other) override {
    heard_.push_back("enter " + other.GetNode()->Name());
    // Switches off its own node while the contact is still being reported, which must not keep the
    // other side from hearing of it.
    if (vanishes) GetNode()->SetActive(false);
  }
  void OnTriggerExit(Collider& other) override {
    heard_.push_back("exit " + other.GetNode()->Name());
  }

  bool vanishes = false;
  Vec3 point{0};
  Vec3 normal{0};

  KOLVAR_FIELDS(vanishes)

 private:
  std::vector<std::string> heard_;
};
KOLVAR_COMPONENT(Feeler)

MATCHER_P2(IsNear, expected, margin, "") { return glm::distance(arg, expected) <= margin; }

class PhysicsTest : public WorldTest {
 protected:
  /// What a node has heard after enough frames for a physics step.
  std::vector<std::string> Heard(Node* node) {
    // Five frames in six have a physics step, so two frames in a row contain at least one.
    Step(2);
    return node->Get<Feeler>()->Take();
  }

  // Hull's front face is 2 units ahead of the car's origin. Both colliders sit on children, while
  // the body and the Feeler are on the root, which hears for both.
  static Node* Car() {
    return Build(R"({'name': 'Car', 'layer': 'Player', 'RigidBody': {}, 'Feeler': {},
      'children': [{'name': 'Hull', 'BoxCollider': {'size': [4, 2, 2]}},
                   {'name': 'Roof', 'position': [0, 1, 0], 'BoxCollider': {'size': 0.5}}]})");
  }
  // The box is 2 high and centred at -1, so its top surface lies at y = 0.
  static Node* Ground() {
    return Build(R"({'name': 'Ground', 'layer': 'Ground',
      'BoxCollider': {'size': [200, 2, 200], 'center': [0, -1, 0]}})");
  }
};

TEST_F(PhysicsTest, KinematicBodiesReportACollisionOnceAndAreNotPushed) {
  Node* car = Car();
  Node* wall = Build(R"({'name': 'Wall', 'layer': 'Obstacle', 'position': [5, 0, 0],
    'BoxCollider': {'size': 1}, 'Feeler': {}})");
  EXPECT_THAT(Heard(car), IsEmpty());

  // The wall's near face is at 4.5. Moving the car to 2.6 puts its front at 4.6, an overlap of 0.1
  // whose middle is the 4.55 expected below.
  car->SetX(2.6f);
  EXPECT_THAT(Heard(car), ElementsAre("hit Wall"));
  // The other side is named by the node that holds the collider, here Hull, not by the node with
  // the body.
  EXPECT_THAT(Heard(wall), ElementsAre("hit Hull"));
  EXPECT_THAT(car->Get<Feeler>()->point, IsNear(Vec3(4.55f, 0, 0), 0.1f));
  EXPECT_THAT(car->Get<Feeler>()->normal, IsNear(Vec3(-1, 0, 0), 0.01f));
  EXPECT_EQ(car->Position(), Vec3(2.6f, 0, 0));

  // Going deeper continues the same contact, so nothing new is reported.
  car->SetX(3);
  EXPECT_THAT(Heard(car), IsEmpty());
  // These two layers do not collide, so the contact ends; returning to Obstacle starts a new one
  // without either node moving.
  wall->SetLayer("Part");
  EXPECT_THAT(Heard(car), IsEmpty());
  wall->SetLayer("Obstacle");
  EXPECT_THAT(Heard(car), ElementsAre("hit Wall"));
}

TEST_F(PhysicsTest, TriggersEnterWhenSwitchedOnAndExitOnlyByMoving) {
  Node* car = Car();
  Node* coin = Build(R"({'name': 'Coin', 'layer': 'EnvironmentObject', 'position': [1.5, 0, 0],
    'SphereCollider': {'radius': 0.3, 'trigger': true}})");
  EXPECT_THAT(Heard(car), ElementsAre("enter Coin"));
  coin->SetActive(false);
  EXPECT_THAT(Heard(car), IsEmpty());
  coin->SetActive(true);
  EXPECT_THAT(Heard(car), ElementsAre("enter Coin"));
  // Off and on again with no frame between must still count as a fresh entry.
  coin->SetActive(false);
  coin->SetActive(true);
  EXPECT_THAT(Heard(car), ElementsAre("enter Coin"));

  Time::SetScale(0);
  // The hull reaches 1 unit in depth and the coin 0.3, so 1.4 separates them. With time stopped
  // there is no physics step, and the exit is heard only once time runs again.
  car->SetZ(1.4f);
  EXPECT_THAT(Heard(car), IsEmpty());
  Time::SetScale(1);
  EXPECT_THAT(Heard(car), ElementsAre("exit Coin"));
}

TEST_F(PhysicsTest, BothSidesHearEvenIfOneVanishesAtOnce) {
  // The box reaches 1.5 each way and so overlaps both Hull and Roof, yet the car may hear of it
  // only once.
  Build(R"({'name': 'Coin', 'layer': 'EnvironmentObject', 'Feeler': {'vanishes': true},
    'BoxCollider': {'size': 3, 'trigger': true}})");
  EXPECT_THAT(Heard(Car()), ElementsAre("enter Coin"));
}

TEST_F(PhysicsTest, FlatTriggersIgnoreDepthAndSolids) {
  Car();
  Node* pointer = Build(R"({'name': 'Pointer', 'Trigger2D': {'size': 10}, 'Feeler': {}})");
  // Peg is 100 units from the wheel's centre, which lies 100 below the pointer. At 20 degrees it
  // is about 34 units to the side, beyond the combined reach of 5 + 4; at 2 degrees it is about
  // 3.5 away and overlaps, despite the depth of 50.
  Node* wheel = Build(R"({'position': [0, -100, 50], 'rotation': 20, 'children': [
    {'name': 'Peg', 'position': [0, 100], 'Trigger2D': {'size': 8}}]})");
  EXPECT_THAT(Heard(pointer), IsEmpty());
  wheel->SetLocalEuler({0, 0, 2});
  EXPECT_THAT(Heard(pointer), ElementsAre("enter Peg"));
  wheel->SetLocalEuler({0, 0, -20});
  EXPECT_THAT(Heard(pointer), ElementsAre("exit Peg"));
}

TEST_F(PhysicsTest, RaysSeeThisFrameAndSkipWhatTheyStartInside) {
  Car();
  Node* van = Build(R"({'layer': 'Obstacle', 'position': [3000, 0, 0], 'rotation': [0, 90, 0],
    'scale': 2, 'BoxCollider': {'size': [1, 1, 2], 'trigger': true}})");
  // The ray starts inside Hull, which it must ignore. The van's long side is 2 * 2 = 4 and is
  // turned along x, so its near face is at 3000 - 2 = 2998. The direction has length 5, but the
  // distance is still in world units. No frame has run since the nodes were built.
  const auto hit = Physics::CastRay(Vec3(0), {5, 0, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->GetNode(), van);
  EXPECT_NEAR(hit->distance, 2998, 0.02f);
  EXPECT_THAT(hit->normal, IsNear(-kRight, 0.02f));

  const LayerMask obstacles = LayerMask::Of({"Obstacle"});
  EXPECT_FALSE(Physics::CastRay(Vec3(0), kRight, 10, obstacles));
  // The near face is now at 11 - 2 = 9, within the limit of 10.
  van->SetX(11);
  EXPECT_TRUE(Physics::CastRay(Vec3(0), kRight, 10, obstacles));
  van->SetLayer("Crashed");
  EXPECT_FALSE(Physics::CastRay(Vec3(0), kRight, 10, obstacles));
}

TEST_F(PhysicsTest, RaysGiveTextureCoordinatesOnAMesh) {
  const Vertex corners[] = {{.position = {0, 0, 0}, .uv = {0, 0}, .uv2 = {1, 1}},
                            {.position = {0, 1, 0}, .uv = {0, 1}, .uv2 = {1, 0}},
                            {.position = {1, 0, 0}, .uv = {1, 0}, .uv2 = {0, 1}}};
  const uint32_t triangle[] = {0, 1, 2};
  Build("{'position': [10, 0, 5], 'scale': 4}")->Add<MeshCollider>()->mesh =
      Mesh::Create(corners, triangle);

  // In mesh space the hit is ((11 - 10) / 4, 2 / 4) = (0.25, 0.5), which equals uv for these
  // corners. There uv2 is one minus each coordinate, giving (0.75, 0.5).
  const auto hit = Physics::CastRay({11, 2, 0}, kForward);
  ASSERT_TRUE(hit);
  EXPECT_THAT(hit->uv, IsNear(Vec2(0.25f, 0.5f), 0.001f));
  EXPECT_THAT(hit->uv2, IsNear(Vec2(0.75f, 0.5f), 0.001f));
  // This lands at (0.75, 0.75) in mesh space, inside the square around the triangle but beyond its
  // slanted edge.
  EXPECT_FALSE(Physics::CastRay({13, 3, 0}, kForward));
}

TEST_F(PhysicsTest, AnExplosionThrowsAPartMadeDynamicInTheSameCall) {
  Ground();
  Node* car = Build(R"({'children': [{'name': 'Hood', 'layer': 'DroppedPart', 'Feeler': {},
    'position': [5, 2, 0], 'scale': [1, 0.2, 1], 'MeshRenderer': {'mesh': 'builtin/cube'},
    'BoxCollider': {}, 'RigidBody': {'interpolation': 'Interpolate'}}]})");
  Node* hood = car->Find("Hood");
  RigidBody& body = *hood->Get<RigidBody>();
  // The body is still kinematic here, so this force must be dropped and not saved up for when it
  // becomes dynamic; the z velocity below checks that.
  body.AddForce({0, 0, 1000});
  body.kinematic = false;
  body.AddExplosionForce(400, {0, 2, 0}, 10);
  Step(6);
  // The hood is 5 units from a blast of radius 10, which leaves half of the 400. The result is the
  // 4 units per second that the stride check uses.
  EXPECT_NEAR(body.Velocity().x, 400 * 0.5f * Time::kPhysicsStep, 0.001f);
  EXPECT_EQ(body.Velocity().z, 0);

  // Every frame shows an equal stride, although only five in six have a physics step.
  for (int frame = 0; frame < 12; ++frame) {
    const float before = hood->Position().x;
    // The parent moves a whole unit each frame, and a dynamic child must not be carried along.
    car->Move({1, 0, 0});
    Step();
    EXPECT_NEAR(hood->Position().x - before, 4 * Time::kRealDelta, 0.001f);
  }

  StepSeconds(4);
  EXPECT_THAT(Heard(hood), testing::Contains("hit Ground"));
  // The hood is 0.2 thick, so lying flat its centre is 0.1 above the ground.
  EXPECT_NEAR(hood->Position().y, 0.1f, 0.03f);

  body.kinematic = true;
  hood->SetLocalPosition({5, 2, 0});
  Step(10);
  EXPECT_EQ(hood->LocalPosition(), Vec3(5, 2, 0));
}

TEST_F(PhysicsTest, ADynamicCarIsSteeredThroughItsNodeAndStoppedByAWall) {
  Ground();
  Build(R"({'name': 'Wall', 'layer': 'Wall', 'position': [12, 0, 0],
    'BoxCollider': {'size': [2, 20, 20]}})");
  Node* car = Car();
  car->SetY(1);
  RigidBody& body = *car->Get<RigidBody>();
  body.kinematic = false;
  // Tipping about x and z is locked, while y stays free so that Turn can steer.
  body.freeze_rotation = {1, 0, 1};
  StepSeconds(3);
  EXPECT_THAT(Heard(car), ElementsAre("hit Ground"));

  car->Turn({0, 90, 0});
  for (int frame = 0; frame < 180; ++frame) {
    body.AddForce(kRight * 20.f);
    Step();
  }
  EXPECT_THAT(Heard(car), testing::Contains("hit Wall"));
  // Turned by 90 degrees, the car is 1 unit from centre to side along x. The wall's near face is
  // at 12 - 1 = 11, so the car stops at 10.
  EXPECT_THAT(car->Position(), IsNear(Vec3(10, 1, 0), 0.3f));
  EXPECT_THAT(car->Forward(), IsNear(kRight, 0.05f));
}

TEST(PhysicsRepeats, TheSamePileFallsTheSameWay) {
  const auto drop_pile = [] {
    World world;
    Node::Create("Floor")->Add<BoxCollider>()->size = {50, 1, 50};
    std::vector<Node*> boxes;
    for (int i = 0; i < 20; ++i) {
      Node* box = boxes.emplace_back(Node::Create("Box"));
      // The uneven offsets make the boxes land off centre and knock each other about, so that a
      // difference in solving order has a chance to show.
      box->SetPosition({0.3f * (i % 3), 2 + 1.1f * i, 0.2f * (i % 4)});
      box->Add<BoxCollider>();
      box->Add<RigidBody>()->kinematic = false;
    }
    for (int frame = 0; frame < 240; ++frame) world.Step();
    std::vector<Vec3> places;
    for (Node* box : boxes) places.push_back(box->Position());
    return places;
  };
  const std::vector<Vec3> first = drop_pile();
  // The last box starts at 2 + 1.1 * 19 = 22.9. Being below 10 shows that the pile did fall,
  // without which equal results would prove little.
  EXPECT_LT(first.back().y, 10);
  // The comparison is exact, with no margin for rounding.
  EXPECT_EQ(drop_pile(), first);
}

}  // namespace
}  // namespace kolvar
