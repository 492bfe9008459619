/*
 * Drives one traffic car as a small state machine. A decision pass casts rays ahead and sets the
 * state, and the frame step then turns that state into speed, movement and wheel spin. Lane
 * changes run beside the state as their own timed move along z, so a car can brake and cross lanes
 * at once. The horn can force a decision between the regular ones. A crash ends both thinking and
 * driving until the next Spawn, which must reset all of this because the same car can be spawned
 * again.
 */
#include "run/traffic/car_npc.h"

#include <cmath>

#include "car/drive/car_movement.h"
#include "core/boot/necessary_info.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world_local.h"
#include "run/control/game_play.h"
#include "run/objects/distraction.h"
#include "run/objects/eo_manager.h"
#include "run/traffic/cross_road_car_npc.h"
#include "run/world/lines.h"

namespace kolvar {

KOLVAR_COMPONENT(CarNPC, EoObstacle, EoBase)

namespace {

// Held once for all cars rather than in each, so that cars spawned one after another differ in
// paint.
WorldLocal<int> last_material_index;

/// Kinds that a traffic car drives through: people, pickups and bumps.
bool PassesThrough(EoType type) {
  switch (type) {
    case EoType::Passenger:
    case EoType::Fuel:
    case EoType::Beggar:
    case EoType::Police:
    case EoType::Bumps:
    case EoType::Passer:
    case EoType::Boxes:
      return true;
    // Any kind not listed counts as solid, so a new kind causes crashes until it is added above.
    default:
      return false;
  }
}

}  // namespace

int CarNPC::LastMaterialIndex() { return *last_material_index; }

// The base goes first, then the driving state is cleared of what the last use left. Analyse comes
// last because it may change lane at once, which needs `lines_` and the lane that the base has
// been given.
void CarNPC::Spawn(const std::string& id, Vec3 pos, int line_index) {
  EoObstacle::Spawn(id, pos, line_index);
  state_ = State::Normal;
  speed_ = 0;
  lane_move_.reset();
  SetRandomMaterial();
  if (GamePlay* run = GamePlay::Instance) {
    // Removing before adding keeps a car that is spawned twice without a Deactive from hearing
    // each honk twice.
    run->OnCarHorn.Remove(this);
    run->OnCarHorn.Add(this, [this](float x, int lane) { OnHorn(x, lane); });
    lines_ = run->_lines;
  }
  // Without a run, or with a run that has no lanes, the manager's lanes serve instead.
  if (!lines_ && EoManager::Instance) lines_ = EoManager::Instance->_lines;
  GetNode()->SetLayer("Obstacle");
  Analyse();
}

void CarNPC::Deactive() {
  if (GamePlay* run = GamePlay::Instance) run->OnCarHorn.Remove(this);
  EoObstacle::Deactive();
}

// Takes the paints in turn, not by chance. The index moves before it is used: with three paints
// and the index at 1, this car gets paint 2 and the next one wraps round to paint 0.
void CarNPC::SetRandomMaterial() {
  if (Materials.empty()) return;
  int& index = *last_material_index;
  if (++index >= std::ssize(Materials)) index = 0;
  for (const Ref<MeshRenderer>& mesh : MyMeshs) mesh->material = Materials[index];
}

// With no taxi to be found the answer is 0, which counts as near: the car then drives instead of
// waiting, and a wreck stays in place.
float CarNPC::DistanceToTaxi() const {
  const GamePlay* run = GamePlay::Instance;
  const Node* taxi = run && run->MyCar ? run->MyCar->GetNode() : nullptr;
  if (!taxi && EoManager::Instance) taxi = EoManager::Instance->Player();
  return taxi ? glm::distance(taxi->Position(), GetNode()->Position()) : 0.f;
}

// Compares lane numbers only, so the taxi blocks its lane however far away it is.
bool CarNPC::isOkInLine(int line) const {
  const GamePlay* run = GamePlay::Instance;
  return !run || !run->MyCar || run->MyCar->CurrentLine != line;
}

std::optional<RayHit> CarNPC::Check(Vec3 pos, Vec3 direction, float distance,
                                    LayerMask layerM) const {
  return Physics::CastRay(pos, direction, distance, layerM);
}

// The near ray is tested first and rules out a lane change: what it hits is too close to steer
// round. Only then does the longer ray choose between driving on and dodging. A car in a hurry
// looks twice as far, so the default 3 and 8 become 6 and 16.
void CarNPC::Analyse() {
  last_decision_ = static_cast<float>(Time::Now());
  if (isCrashed || state_ == State::Crash) return;
  sensor_ratio_ = HurryWants ? 2.f : 1.f;
  const Vec3 origin = GetNode()->Position() + SensorFwdOffset;
  const Vec3 ahead = GetNode()->Right();
  if (Check(origin, ahead, SensorFwdForceStopDistance * sensor_ratio_, ForceToStopLayer)) {
    state_ = State::Braking;
    return;
  }
  if (!Check(origin, ahead, SensorFwdDistance * sensor_ratio_)) {
    state_ = HurryWants ? State::Hurry : State::Normal;
    return;
  }
  Dodge();
}

// Unlike Analyse, this dodges even when the road ahead is clear, since the taxi behind is the
// reason to move. A near obstacle leaves the state as it was, and the next regular decision deals
// with it.
void CarNPC::AnalyseForHorn() {
  last_decision_ = static_cast<float>(Time::Now());
  if (isCrashed || state_ == State::Crash) return;
  sensor_ratio_ = HurryWants ? 2.f : 1.f;
  const Vec3 origin = GetNode()->Position() + SensorFwdOffset;
  if (Check(origin, GetNode()->Right(), SensorFwdForceStopDistance * sensor_ratio_,
            ForceToStopLayer)) {
    return;
  }
  Dodge();
}

// The ray starts at the side offset but points ahead, along the neighbouring lane. `sensor_ratio_`
// comes from the decision pass that is under way.
bool CarNPC::SideIsFree(int side) const {
  const int line = CurrentLine + side;
  if (!lines_ || !lines_->HasLine(line) || !isOkInLine(line)) return false;
  const Vec3 offset = side > 0 ? SensorRightOffset : SensorLeftOffset;
  const float reach = (side > 0 ? SensorRightDistance : SensorLeftDistance) * sensor_ratio_;
  return !Check(GetNode()->Position() + offset, GetNode()->Right(), reach);
}

// A successful change leaves the state alone, so a braking car goes on braking while it crosses
// until a later decision finds the road clear.
void CarNPC::Dodge() {
  // The two inner lanes look to the right first, the outer ones to the left.
  const int first = CurrentLine <= 1 ? 1 : -1;
  for (int side : {first, -first}) {
    if (SideIsFree(side)) {
      side > 0 ? GoRightLine() : GoLeftLine();
      return;
    }
  }
  state_ = State::Braking;
}

void CarNPC::GoRightLine() { StartLaneChange(CurrentLine + 1); }
void CarNPC::GoLeftLine() { StartLaneChange(CurrentLine - 1); }

void CarNPC::StartLaneChange(int line) {
  if (!lines_ || !lines_->HasLine(line)) {
    state_ = State::Braking;
    return;
  }
  // The new lane counts from the start of the move, so horns and further dodges already go by it
  // while the car is still crossing.
  CurrentLine = line;
  const float from = GetNode()->Position().z;
  const float to = lines_->GetLineZ(line);
  // The move starts from the actual z, so a change begun halfway through another does not jump. At
  // 0.35 seconds a unit, crossing 3 units takes 1.05 seconds.
  lane_move_ = LaneMove{from, to, 0, std::abs(to - from) * ChangeLineEachMeterTime};
}

void CarNPC::OnHorn(float x, int lane) {
  if (isCrashed || state_ == State::Crash || !GetNode()->IsActiveInWorld()) return;
  // Positive when the car is in front of the honk. With a reach of 5 and a honk at x 10, a car at
  // 12 reacts, while those at 10 and 15 do not.
  const float ahead = GetNode()->Position().x - x;
  const float reach = NecessaryInfo::Instance ? NecessaryInfo::Instance->MaxDistanceForHornRun : 5;
  if (lane != CurrentLine || ahead <= 0 || ahead >= reach) return;
  const float chance = NecessaryInfo::Instance ? NecessaryInfo::Instance->NpcChanceToChangeLine : 0;
  if (Random::Value() < chance) AnalyseForHorn();
  // Told of every honk that gets this far, whether or not the car gave way.
  if (GamePlay* run = GamePlay::Instance) run->OnNpcCarGetHorn(MyNpcCarType);
}

void CarNPC::OnFrame() {
  const float dt = Time::Delta();
  switch (state_) {
    case State::Normal:
      if (DistanceToTaxi() > kWakeDistance) {
        speed_ = 0;
      } else {
        // Clamping the share keeps a long frame from overshooting. From rest, a frame of 0.02
        // seconds covers 0.03 of the way to 6, which gives 0.18.
        speed_ = LerpUnclamped(speed_, NormalSpeed, Clamp01(SpeedUpRatio * dt));
      }
      break;
    case State::Hurry:
      speed_ = LerpUnclamped(speed_, HighSpeed, Clamp01(SpeedUpRatio * dt));
      break;
    case State::Braking:
      speed_ = LerpUnclamped(speed_, 0.f, Clamp01(SpeedDownRatio * dt));
      break;
    case State::Crash:
      speed_ = 0;
      // Leaves before any movement, so that the script does not move a wreck which physics now
      // pushes.
      return;
  }
  if (lane_move_) {
    lane_move_->clock += dt;
    // A move of no length has zero seconds and counts as done, which avoids dividing by zero.
    const float t = lane_move_->seconds > 0 ? lane_move_->clock / lane_move_->seconds : 1.f;
    GetNode()->SetZ(Lerp(lane_move_->from_z, lane_move_->to_z, t));
    if (t >= 1) lane_move_.reset();
  }
  GetNode()->MoveLocally(Vec3(speed_ * dt, 0, 0));
  RotateWheels(speed_);
}

void CarNPC::OnLateFrame() {
  // Every decision, a horn's included, restarts this wait.
  if (Time::Now() - last_decision_ > ThinkDelay) Analyse();
}

void CarNPC::RotateWheels(float speed) {
  const float degrees = WheelRotate * speed * Time::Delta();
  for (const Ref<Node>& wheel : Wheels) wheel->Turn(Vec3(degrees, 0, 0));
}

void CarNPC::OnBump() {
  // A bump that comes while another animation plays is dropped, not queued.
  if (MyAnimator && MyAnimator->CurrentState() == "Idle") MyAnimator->SetTrigger("Bump");
}

// Only the first blow counts. The lane move is dropped with the speed, so nothing steers the wreck
// back into its lane.
void CarNPC::OnAccident(Vec3 pos, float force) {
  if (isCrashed) return;
  force *= kCrashForce;
  EoObstacle::OnAccident(pos, force);
  state_ = State::Crash;
  speed_ = 0;
  lane_move_.reset();
  if (MyRigidbody) {
    // A kinematic body ignores forces, so this must come before the push and the spin.
    MyRigidbody->kinematic = false;
    MyRigidbody->interpolation = RigidBody::Interpolation::Interpolate;
    MyRigidbody->AddExplosionForce(force, pos, kBurstRadius);
    const float sign = Random::Value() > 0.5f ? 1.f : -1.f;
    MyRigidbody->AddTorque(Vec3(0, sign * force, 0));
  }
  // A wreck this far from the taxi is put away at once.
  if (DistanceToTaxi() >= kWakeDistance) Deactive();
}

void CarNPC::OnCollision(const Collision& collision) {
  if (isCrashed) return;
  Node& other = *collision.other.GetNode();
  // Hits by the taxi are not handled here, nor are layers outside the accident mask.
  if (other.Tag() == "Player" || !ObstaclesLayerForAccident.Contains(other.Layer())) return;
  if (const auto* object = other.GetAbove<EoBase>()) {
    if (PassesThrough(object->MyType)) return;
    const auto* obstacle = dynamic_cast<const EoObstacle*>(object);
    // Traffic that runs into an existing wreck does not crash in turn, which stops one accident
    // from spreading down the lane.
    const bool wreck =
        obstacle && obstacle->isCrashed &&
        (dynamic_cast<const CarNPC*>(object) || dynamic_cast<const CrossRoadCarNPC*>(object) ||
         object->MyType == EoType::BrideCar);
    if (wreck) return;
  }
  OnAccident(collision.point, 10);
}

// Clears the list first, so running it again does not add the meshes twice.
void CarNPC::FinedMeshes() {
  MyMeshs.clear();
  for (MeshRenderer* mesh : GetNode()->GetAllBelow<MeshRenderer>()) MyMeshs.emplace_back(mesh);
}

void CarNPC::_init() {
  if (MyD) MyD->Reset();
}

}  // namespace kolvar
