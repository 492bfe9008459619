/*
 * Drives the spawner along a road and checks what it places, where, and when it takes things away.
 * MakeRoad builds lanes, an area registry and a spawner from JSON, and DriveTo then moves the car
 * and runs one spawner frame by hand. No time passes between frames, so each expected position
 * follows from the car's x and the distances in the kind's JSON. The registry is shared: spawned
 * objects and sections are entered there, and new objects are placed clear of them.
 */
#include "run/objects/eo_manager.h"

#include "engine/physics/rigid_body.h"
#include "run/objects/cross_road.h"
#include "run/objects/distraction.h"
#include "run/objects/eo_obstacle.h"
#include "run/objects/pool.h"
#include "run/world/lines.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A spawner on four lanes, with the kinds given as JSON, and a car to drive it.
class SpawnerTest : public WorldTest {
 protected:
  // The kinds are spliced in as a JSON array, so the text must be a complete one, if only \"[]\".
  // The lanes are filled in before Init, and kinds refer to them by index, 0 to 3.
  void MakeRoad(std::string_view kinds) {
    std::string scene = R"({'name': 'Run', 'children': [
      {'name': 'Lines', 'Lines': {}},
      {'name': 'Registry', 'xBuffer': {}},
      {'name': 'Ahead', 'position': [1000, 0, 0]},
      {'name': 'Spawner', 'EoManager': {'_lines': 'Lines', 'PlayerForward': 'Ahead', 'Eos': )";
    scene += kinds;
    scene += "}}]}";
    Node* run = Build(scene);
    run->FindBelow("Lines")->Get<Lines>()->LinesZ = {0.9f, -1.4f, -3.7f, -6.0f};
    spawner_ = run->FindBelow("Spawner")->Get<EoManager>();
    registry_ = run->FindBelow("Registry")->Get<xBuffer>();
    spawner_->Init();
  }

  /// Puts the car at `x` and runs the spawner's frame.
  void DriveTo(float x) {
    car_->SetX(x);
    spawner_->UpdateCarMovement(*car_);
  }

  std::vector<float> ActiveXs() const {
    std::vector<float> xs;
    // The list keeps the order of spawning, and the tests compare it in that order.
    for (const auto& item : spawner_->ActiveObjects) xs.push_back(item->GetNode()->Position().x);
    return xs;
  }

  // A new block comes 20 ahead of the car after every 50 driven, at least 5 past the last one,
  // from a pool of three.
  static constexpr std::string_view kBlocks =
      "[{'Name': 'Block', 'Type': 'Block', 'MinDistanceToPlayer': 20, "
      "'MinDistanceToLastSpawn': 5, 'MinMoveToSpawn': 50, 'PrefabsBackUpCount': 3, "
      "'Prefabs': ['run/objects/block']}]";

  Node* car_ = Build("{'name': 'Car'}");
  EoManager* spawner_ = nullptr;
  xBuffer* registry_ = nullptr;
};

TEST_F(SpawnerTest, AKindSpawnsAheadEachTimeItsDistanceIsDrivenAndGoesOnceBehind) {
  MakeRoad(kBlocks);
  DriveTo(0);
  EXPECT_THAT(spawner_->ActiveObjects, IsEmpty());
  // The first frame counts from 0, so a start at 60 has already driven the distance.
  DriveTo(60);
  EXPECT_THAT(ActiveXs(), ElementsAre(80));
  EXPECT_THAT(registry_->Bs, SizeIs(1));
  // Only 40 driven since the spawn at 60, so nothing new is due. At 110 it is 50, and the next
  // block lands at 110 + 20 = 130.
  DriveTo(100);
  EXPECT_THAT(ActiveXs(), ElementsAre(80));
  DriveTo(110);
  // Past the block's end, but not yet by the 30 units that it waits.
  EXPECT_THAT(ActiveXs(), ElementsAre(80, 130));
  // The block at 80 ends at 80.4, and 30 more makes 110.4: it stays at 110 and goes at 111.
  DriveTo(111);
  EXPECT_THAT(ActiveXs(), ElementsAre(130));
  EXPECT_THAT(registry_->Bs, SizeIs(1));
  // The run's record: two came, at no driving time (there is no run), and one was left behind.
  const EoManager::Eo& kind = spawner_->Eos[0];
  EXPECT_EQ(kind.Spawned, 2);
  EXPECT_EQ(kind.FirstSpawnTime, 0);
  EXPECT_EQ(kind.Passed, 1);
}

TEST_F(SpawnerTest, ANewObjectKeepsClearOfTheLastOneAndOfCrossroads) {
  MakeRoad(kBlocks);
  // The car alone would give 60 + 20 = 80, but the area ends at 120, and the gap of 5 moves the
  // block to 125.
  registry_->AddArea("far", 90, 120, false);
  DriveTo(60);
  EXPECT_THAT(ActiveXs(), ElementsAre(125));

  auto crossroad = std::make_shared<RoadSection>();
  crossroad->Start = 128;
  crossroad->End = 150;
  registry_->Sections.push_back(crossroad);
  // 110 + 20 gives 130, which is inside the section from 128 to 150, so the block is placed beyond
  // it at 160.
  DriveTo(110);
  EXPECT_THAT(ActiveXs(), ElementsAre(125, 160)) << "the block's end at 125.4 falls in it";
}

TEST_F(SpawnerTest, AnEmptyPoolSkipsItsTurnAndSaysSo) {
  MakeRoad(
      "[{'Name': 'Block', 'Type': 'Block', 'MinMoveToSpawn': 50, 'DistanceToDeactive': 500, "
      "'PrefabsBackUpCount': 3, 'Prefabs': ['run/objects/block']}]");
  // The large DistanceToDeactive keeps all three blocks out, so the pool is empty when the fourth
  // turn comes at 210. That turn is a warning, not an error.
  for (float x : {60, 110, 160}) DriveTo(x);
  EXPECT_THAT(spawner_->ActiveObjects, SizeIs(3));
  EXPECT_THAT(TakeErrors(), IsEmpty());
  DriveTo(210);
  EXPECT_THAT(spawner_->ActiveObjects, SizeIs(3));
  EXPECT_THAT(TakeWarnings(), ElementsAre("Pool:Block - Pool, not have enough fish."));
}

TEST_F(SpawnerTest, APoolFindsItsLastFreeMemberHoweverOftenItMisses) {
  MakeRoad(kBlocks);
  Pool& pool = *spawner_->Eos[0].MyPool;
  ASSERT_THAT(pool.Items, SizeIs(3));
  // An active node marks an item as taken, so only the middle one is free. GetFree does not switch
  // it on, which is why every request returns the same item.
  pool.Items[0]->GetNode()->SetActive(true);
  pool.Items[2]->GetNode()->SetActive(true);
  for (int request = 0; request < 40; ++request) EXPECT_EQ(pool.GetFree(), pool.Items[1].Get());
}

TEST_F(SpawnerTest, AReusedObstacleIsWholeAgain) {
  MakeRoad(
      "[{'Name': 'Block', 'Type': 'Block', 'PrefabsBackUpCount': 1, "
      "'Prefabs': ['run/objects/block']}, {'Name': 'Hole', 'Type': 'Hole', "
      "'PrefabsBackUpCount': 1, 'Prefabs': ['run/objects/hole']}]");
  // With one item per pool, the second Spawn must reuse the wreck left by the first.
  for (EoManager::Eo& kind : spawner_->Eos) {
    auto* obstacle = dynamic_cast<EoObstacle*>(kind.MyPool->Items[0].Get());
    Node& node = *obstacle->GetNode();
    obstacle->Spawn("1", Vec3(40, 0, 0.9f), 0);
    // What a crash does: the car's handling moves the wreck out of the way of later crashes.
    obstacle->OnAccident(Vec3(39, 0.5f, 0.9f), 20);
    // Disturbs what a crash may change, namely layer, rotation and physics, so that the second
    // Spawn has something to restore. The layer has to come back as 9.
    node.SetLayerOfTree(13);
    node.SetEuler(Vec3(0, 30, 0));
    if (obstacle->MyRigidbody) obstacle->MyRigidbody->kinematic = false;
    Step(3);
    obstacle->Deactive();

    obstacle->Spawn("2", Vec3(90, 0, -1.4f), 1);
    SCOPED_TRACE(kind.Name);
    EXPECT_FALSE(obstacle->isCrashed);
    EXPECT_EQ(node.Layer(), 9);
    EXPECT_EQ(node.Euler(), Vec3(0));
    EXPECT_TRUE(obstacle->MyRigidbody->kinematic);
    if (obstacle->AccidentParticle) {
      EXPECT_FALSE(obstacle->AccidentParticle->IsActive());
    }
    if (Distraction* burst = obstacle->MyD) {
      EXPECT_FALSE(burst->isDistract);
      // Burst parts leave their parent, so a part left behind would not move with the obstacle to
      // its new place.
      for (const Ref<Node>& part : burst->Parts) {
        EXPECT_TRUE(part->IsInside(&node));
        EXPECT_TRUE(part->Get<RigidBody>()->kinematic);
      }
    }
    // A crash flag left set would make this second accident pass unnoticed.
    obstacle->OnAccident(Vec3(89, 0.5f, -1.4f), 20);
    EXPECT_TRUE(obstacle->isCrashed) << "it crashes again";
  }
}

TEST_F(SpawnerTest, AKindThatBansEveryLaneNeverSpawns) {
  MakeRoad(
      "[{'Name': 'Block', 'Type': 'Block', 'Ban': {'Lines': [true, true, true, true]}, "
      "'PrefabsBackUpCount': 1, 'Prefabs': ['run/objects/block']}, "
      "{'Name': 'Barrel', 'Type': 'Boshke', 'Ban': {'Lines': [true, false, true, true]}, "
      "'PrefabsBackUpCount': 1, 'Prefabs': ['run/objects/barrel']}]");
  // Neither kind sets a driving distance, so both are due at once. The block has no lane left and
  // must be skipped, while the barrel has only lane 1.
  DriveTo(10);
  ASSERT_THAT(spawner_->ActiveObjects, SizeIs(1));
  EXPECT_EQ(spawner_->ActiveObjects[0]->MyType, EoType::Boshke);
  EXPECT_EQ(spawner_->ActiveObjects[0]->CurrentLine, 1);
}

TEST_F(SpawnerTest, GatesKeepKindsApart) {
  MakeRoad(
      "[{'Name': 'Police', 'Type': 'Police', 'PrefabsBackUpCount': 2, "
      "'Prefabs': ['run/objects/block']}, "
      "{'Name': 'Barrel', 'Type': 'Boshke', 'DontSpawnWithThisEos': ['Block'], "
      "'PrefabsBackUpCount': 2, 'Prefabs': ['run/objects/barrel']}, "
      "{'Name': 'Block', 'Type': 'Block', 'UnavailbleWeathers': ['Rainy'], "
      "'PrefabsBackUpCount': 2, 'Prefabs': ['run/objects/block']}]");
  auto* weather =
      Build("{'name': 'Weather', 'EnvManager': {'CurrentWeather': 'Rainy'}}")->Get<EnvManager>();
  // Set before the first frame and never cleared, so police stay out for the whole test.
  spawner_->AmbulanceActive = true;
  DriveTo(10);
  ASSERT_THAT(spawner_->ActiveObjects, SizeIs(1))
      << "no police beside an ambulance, no block in rain";
  EXPECT_EQ(spawner_->ActiveObjects[0]->MyType, EoType::Boshke);

  weather->CurrentWeather = EnvManager::WeatherType::Sunny;
  spawner_->ActiveObjects[0]->Deactive();
  // Kinds take their turn in list order: the barrel is placed while no block is out yet, and the
  // block follows. At 30 that block is on the road, so only another block is added, making three.
  DriveTo(20);
  ASSERT_THAT(spawner_->ActiveObjects, SizeIs(2));
  EXPECT_EQ(spawner_->ActiveObjects[0]->MyType, EoType::Boshke);
  EXPECT_EQ(spawner_->ActiveObjects[1]->MyType, EoType::Block) << "in the same frame";
  DriveTo(30);
  EXPECT_THAT(spawner_->ActiveObjects, SizeIs(3)) << "a block on the road keeps barrels away";
}

TEST_F(SpawnerTest, RemovalsSpareExceptionsAndWhatIsNoThreat) {
  MakeRoad(
      "[{'Name': 'Block', 'Type': 'Block', 'PrefabsBackUpCount': 3, 'NotCheckLastEnv': true, "
      "'Prefabs': ['run/objects/block']}, {'Name': 'Bridge', 'Type': 'PoleHavayi', "
      "'NotCheckLastEnv': true, 'PrefabsBackUpCount': 3, 'Prefabs': ['run/objects/footbridge']}]");
  for (float x : {0, 10, 20}) DriveTo(x);
  // NotCheckLastEnv lets both kinds stand at the same x, so each frame adds a block and then a
  // bridge.
  ASSERT_THAT(ActiveXs(), ElementsAre(0, 0, 10, 10, 20, 20));
  spawner_->DeleteAllThreatsBehindThis(15, {});
  // Of the four objects behind 15 only the blocks at 0 and 10 go, since a footbridge is no threat.
  EXPECT_THAT(ActiveXs(), ElementsAre(0, 10, 20, 20));
  EoBase* kept = spawner_->ActiveObjects[1];
  // The bridge at 10 is spared by the list of exceptions. The pair at exactly 20 is removed too,
  // so the limit itself counts as behind.
  spawner_->DeativeAllBehindThis(20, {kept});
  EXPECT_THAT(spawner_->ActiveObjects, ElementsAre(kept));
}

TEST_F(SpawnerTest, ACrossroadMakesItsSectionAndClearsItsGround) {
  MakeRoad(
      "[{'Name': 'Block', 'Type': 'Block', 'PrefabsBackUpCount': 3, 'NotCheckLastEnv': true, "
      "'DistanceToDeactive': 500, 'Prefabs': ['run/objects/block']}]");
  for (float x : {95, 110, 130}) DriveTo(x);
  Node* node = Build(
      "{'name': 'Crossroad', 'children': [{'name': 'From', 'position': [105, 0, 0]},"
      " {'name': 'To', 'position': [125, 0, 0]}]}");
  auto* crossroad = node->Add<CrossRoad>();
  crossroad->StartArea = node->FindBelow("From");
  crossroad->EndArea = node->FindBelow("To");
  spawner_->OnCreatedCrossRoad(*crossroad);

  EXPECT_THAT(ActiveXs(), ElementsAre(95, 130)) << "the one at 110 stood on it";
  ASSERT_THAT(registry_->Sections, SizeIs(1));
  // The section begins 5 before the start area, 105 - 5 = 100. A query at 102 falls inside and is
  // answered with 130, which is 5 past the end area at 125.
  EXPECT_EQ(registry_->Sections[0]->Start, 100);
  EXPECT_EQ(registry_->Sections[0]->CrossRoadRefrence.Get(), crossroad);
  EXPECT_EQ(registry_->CheckForCrossRoad(102), 130);
}

TEST_F(SpawnerTest, RuleSectionsComeAheadAndAreReportedWhileTheCarIsInside) {
  MakeRoad("[]");
  // A chance of 1 makes the section certain. At 51 the 50 units are driven, and it starts at 51 +
  // 60 = 111 and ends at 151.
  spawner_->TrafficSections = {
      .Distance = 30, .Chance = 1, .Length = 40, .FogPos = 60, .MinToCreateSection = 50};
  std::vector<float> entered;
  Object listener;
  spawner_->OnEnterSectonsEvent.Add(&listener,
                                    [&](std::shared_ptr<RoadSection> section, SectionType type) {
                                      EXPECT_EQ(section->Type, type);
                                      entered.push_back(car_->Position().x);
                                    });
  DriveTo(51);
  ASSERT_THAT(registry_->Sections, SizeIs(1));
  EXPECT_EQ(registry_->Sections[0]->Start, 111);
  EXPECT_NE(registry_->Sections[0]->Type, SectionType::CrossRoad);
  DriveTo(102);
  ASSERT_THAT(registry_->Sections, SizeIs(2));
  // The car alone would give 102 + 60 = 162, but 151 + 30 = 181 is further and wins.
  EXPECT_EQ(registry_->Sections[1]->Start, 181) << "the last one's end and the distance";
  for (float x : {111, 130, 151, 152}) DriveTo(x);
  // Both ends, 111 and 151, count as inside. At 152 the car has left, and that section is dropped
  // from the registry.
  EXPECT_THAT(entered, ElementsAre(111, 130, 151));
  EXPECT_THAT(registry_->Sections, SizeIs(1));
  // Reported in three frames, driven into once.
  const auto& into = spawner_->SectionsEntered;
  // Which of the two rules is drawn is not fixed, so their counters are added together.
  EXPECT_EQ(into[size_t(SectionType::NoHorn)] + into[size_t(SectionType::NoStop)], 1);
}

}  // namespace
}  // namespace kolvar
