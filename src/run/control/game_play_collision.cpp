/*
 * Turns a hit on an obstacle into its consequences: the impact, smoke, quest and honor reports,
 * and the slow-motion replay. Car_EnterCollision starts it all and stores the obstacle in
 * lastEoBeforeEndGame. CommentOnCrash later picks the driver's line from that record, and
 * ForgetWhatEndedTheRun deactivates the obstacle and clears it. ClearRoadUpTo empties the road
 * around the car.
 */
#include <algorithm>

#include "car/drive/car_movement.h"
#include "core/boot/necessary_info.h"
#include "core/quests/honor.h"
#include "core/quests/quest_manager.h"
#include "engine/base/math.h"
#include "engine/scene/layers.h"
#include "run/control/game_play.h"
#include "run/input/driver_voice.h"
#include "run/objects/eo_manager.h"
#include "run/objects/eo_obstacle.h"
#include "run/objects/eo_passenger.h"
#include "run/traffic/car_npc.h"
#include "run/traffic/cross_road_car_npc.h"

namespace kolvar {

namespace {

/// The obstacle is hit with ten times the car's speed, and never less than this.
constexpr float kLeastImpact = 110;
// At speed 5 the product is 50, so the floor of 110 applies; at speed 20 the impact is 200. The
// floor stops mattering above speed 11.
constexpr float kImpactPerSpeed = 10;
/// Where an obstacle goes once hit, so that it crashes nothing more.
constexpr int kCrashedLayer = 13;
/// Smoke rises from this height at the point of impact.
constexpr float kSmokeHeight = 0.5f;

}  // namespace

void GamePlay::Car_EnterCollision(CarMovement& car, Node& other, Vec3 point) {
  if (&car != MyCar.Get() || !ObstacleLayer.Contains(other.Layer())) return;
  // The node that was hit may be a part of the obstacle, so the component is looked for upwards
  // from it. A node on the right layer without one is ignored.
  auto* obstacle = other.GetAbove<EoObstacle>();
  if (!obstacle) return;

  obstacle->OnAccident(point, std::max(car.CurrentSpeed() * kImpactPerSpeed, kLeastImpact));
  car.Crash(point, obstacle->playerCarDontChangeLineInCrash);
  MakeParticle(point);
  const EoType kind = obstacle->MyType;
  // Cars, police and bride cars keep their layer and can be hit again; other kinds are moved off
  // it.
  if (kind != EoType::Cars && kind != EoType::Police && kind != EoType::BrideCar) {
    other.SetLayer(kCrashedLayer);
  }
  ReportCrashToQuests(*obstacle);
  if (Honor* honor = Honor::Instance) honor->Decrease(NecessaryInfo::Instance->CrashHonorDecrease);

  if (!obstacle->NoCinematicCamera) {
    // The replay gets the impact point, the obstacle and the car in this order, then the
    // obstacle's own suggestions that are set. An obstacle with NoCinematicCamera starts no replay
    // here.
    std::vector<Vec3> points{point, obstacle->GetNode()->Position(), car.GetNode()->Position()};
    for (const auto& suggestion : obstacle->CustomCameraSuggests) {
      if (suggestion) points.push_back(suggestion->Position());
    }
    Run(wait_Car_EnterCollision(std::move(points), kReplayDelay));
  }
  lastEoBeforeEndGame = obstacle;
  AfterCrashDestroyOtherThreads();
}

// Each of the two classes has its own MyNpcCarType, hence the two casts. An obstacle of neither
// class yields the enum's zero value.
NpcCarType GamePlay::TrafficModelOf(EoObstacle& obstacle) const {
  if (const auto* traffic = dynamic_cast<const CarNPC*>(&obstacle)) return traffic->MyNpcCarType;
  if (const auto* cross = dynamic_cast<const CrossRoadCarNPC*>(&obstacle)) {
    return cross->MyNpcCarType;
  }
  return NpcCarType{};
}

void GamePlay::MakeParticle(Vec3 pos) {
  if (!CrashSmokeParticle) return;
  Node* smoke = CrashSmokeParticle.Instantiate(Vec3(pos.x, kSmokeHeight, pos.z), kNoRotation);
  smoke->SetActive(true);
  // Activating a node doesn't switch on children that are themselves inactive, so each direct
  // child is activated too.
  for (Node* child : smoke->Children()) child->SetActive(true);
}

void GamePlay::ReportCrashToQuests(EoObstacle& obstacle) {
  QuestManager* quests = QuestManager::Instance;
  if (!quests) return;
  const int distance = RoundToInt(MyCar->DistanceTraveled);
  switch (obstacle.TypeForQuest) {
    case ObstacleType::Car:
    case ObstacleType::CrossRoadCar:
    case ObstacleType::BrideCar:
      quests->CrashedIntoCar(TrafficModelOf(obstacle), distance);
      break;
    default:
      quests->CrashedIntoObstacle(obstacle.TypeForQuest, distance);
      break;
  }
}

// Kinds outside the two groups, such as police, get no line from here.
void GamePlay::CommentOnCrash() {
  const EoBase* culprit = lastEoBeforeEndGame;
  if (!culprit || !MyDriverVoice) return;
  switch (culprit->MyType) {
    case EoType::Hole:
    case EoType::Block:
    case EoType::Boshke:
    case EoType::BusStation:
    case EoType::PoleHavayi:
      MyDriverVoice->Play(DriverVoice::VoiceType::tasadof_mane);
      break;
    case EoType::Cars:
    case EoType::Ambulance:
      MyDriverVoice->Play(DriverVoice::VoiceType::tasadof_mashin);
      break;
    default:
      break;
  }
}

void GamePlay::ForgetWhatEndedTheRun() {
  if (EoBase* culprit = lastEoBeforeEndGame) culprit->Deactive();
  lastEoBeforeEndGame = nullptr;
}

void GamePlay::ClearRoadUpTo(float ahead) {
  if (!MyEoManager || !MyCar) return;
  std::vector<EoBase*> riders;
  // Passengers aboard are road objects as well, so they are handed over as a separate list for the
  // manager to tell from the rest. With the car at x 300 and 40 ahead, the limit is x 340.
  for (EoPassenger* passenger : PassengersAs<EoPassenger>(MyCar->Passengers)) {
    riders.push_back(passenger);
  }
  MyEoManager->DeativeAllBehindThis(MyCar->GetNode()->Position().x + ahead, riders);
}

}  // namespace kolvar
