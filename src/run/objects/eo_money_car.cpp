/*
 * Runs the coin van frame by frame from behind the taxi to well ahead of it. While its x is below
 * the taxi's it drives the shared warning line. Once past, it finds its lane, lets a timed check
 * choose lanes and drops coins. That check sets canMake, which gates the dropping, and starts the
 * lane move that the frame step then plays out. Spawn and Deactive keep the manager's record of
 * the current van in step with this object.
 */
#include "run/objects/eo_money_car.h"

#include <cmath>
#include <limits>

#include "car/drive/car_movement.h"
#include "engine/audio/sound_clip.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "run/control/game_play.h"
#include "run/objects/eo_ambulance.h"
#include "run/objects/eo_manager.h"
#include "run/objects/eo_pickups.h"
#include "run/world/lines.h"

namespace kolvar {

KOLVAR_COMPONENT(EoMoneyCar, EoBase)

namespace {

Node* Taxi() {
  GamePlay* run = GamePlay::Instance;
  return run && run->MyCar ? run->MyCar->GetNode() : nullptr;
}

const Lines* RunLines() {
  if (GamePlay* run = GamePlay::Instance; run && run->_lines) return run->_lines;
  return EoManager::Instance ? EoManager::Instance->_lines.Get() : nullptr;
}

}  // namespace

void EoMoneyCar::Spawn(const std::string& id, Vec3 pos, int line_index) {
  _dropedCoint = 0;
  if (EoManager* spawner = EoManager::Instance) {
    spawner->MoneyCarActive = true;
    spawner->CurrentMoneyCar = this;
  }
  EoBase::Spawn(id, pos, line_index);
  // A van used before starts as a new one: no lane found, no trail, no swerve under way.
  checkLine = false;
  canMake = false;
  lane_move_.reset();
  last_think_ = static_cast<float>(Time::Now());
  // The first think delay counts from here, and OnFrame moves lastDropX along until the van has
  // overtaken.
  lastDropX = pos.x;
  EoAmbulance_Line::ShowFor(lineDeactivated);
  IsCrashed = false;
  if (AudioManager::Instance) AudioManager::Instance->Play(this, MyAudio, MyAudio.Instant);
}

void EoMoneyCar::HideLine() { EoAmbulance_Line::HideFor(lineDeactivated); }

void EoMoneyCar::Deactive() {
  if (GetNode()->IsActive()) HideLine();
  EoBase::Deactive();
  // A later van may have taken over the record, so only the van still named there clears it.
  if (EoManager* spawner = EoManager::Instance; spawner && spawner->CurrentMoneyCar == this) {
    spawner->MoneyCarActive = false;
    spawner->CurrentMoneyCar = nullptr;
  }
}

void EoMoneyCar::OnFrame() {
  const Node* taxi = Taxi();
  if (!taxi) return;
  const float dt = Time::Delta();
  Vec3 pos = GetNode()->Position();
  const Vec3 car = taxi->Position();
  distance = glm::distance(pos, car);
  // A crashed van stands where it was hit, since this return skips the forward step at the end,
  // and goes once the taxi is far enough away.
  if (IsCrashed) {
    if (distance > DistanceToDeactive) Deactive();
    return;
  }
  if (pos.x < car.x) {
    // Beyond DistanceToCopyLine it slides toward the taxi's z by a share of the gap. With a speed
    // of 5 and a frame of 0.02 s that is a tenth of it. Nearer than that it holds its z.
    if (distance > DistanceToCopyLine) pos.z += (car.z - pos.z) * Clamp01(dt * SpeedToChangeLine);
    if (!lineDeactivated) {
      if (EoAmbulance_Line* line = EoAmbulance_Line::OfRun()) line->Refresh(distance, pos.z);
    }
    lastDropX = pos.x;
  } else {
    if (!checkLine) FindLane();
    if (pos.x > car.x + kTrailAhead) {
      if (Time::Now() > last_think_ + ThinkDelay) Analyse();
      if (lane_move_) {
        lane_move_->clock += dt;
        const float t = lane_move_->seconds > 0 ? lane_move_->clock / lane_move_->seconds : 1.f;
        GetNode()->SetZ(Lerp(lane_move_->from_z, lane_move_->to_z, t));
        if (t >= 1) lane_move_.reset();
      }
      CheckForDroping();
    }
    // It goes only once its whole trail lies on the road.
    if (distance > DistanceToForwardDeactive && _dropedCoint >= CoinCount) {
      // The return matters: the rest of the frame would go on moving a van that has just been
      // taken off the road.
      Deactive();
      return;
    }
    HideLine();
    // The lane move wrote z straight to the node, so the earlier copy is stale and would undo it
    // in the SetPosition below.
    pos = GetNode()->Position();
  }
  GetNode()->SetPosition(Vec3(pos.x + Speed * dt, pos.y, pos.z));
}

void EoMoneyCar::FindLane() {
  checkLine = true;
  const Lines* lines = RunLines();
  if (!lines) return;
  const float z = GetNode()->Position().z;
  float best = std::numeric_limits<float>::max();
  for (int lane = 0; lane < lines->Count(); ++lane) {
    const float gap = std::abs(lines->GetLineZ(lane) - z);
    // With lanes at z 0 and 3 and the van at 1.4, the gaps are 1.4 and 1.6, so lane 0 wins. An
    // equal gap keeps the lower index.
    if (gap < best) {
      best = gap;
      CurrentLine = lane;
    }
  }
}

std::optional<RayHit> EoMoneyCar::Check(Vec3 pos, Vec3 direction, float length) const {
  return Physics::CastRay(pos, direction, length, ObstacleLayer);
}

bool EoMoneyCar::SideIsClear(int side) const {
  const Vec3 offset = side > 0 ? SensorRightOffset : SensorLeftOffset;
  const float reach = side > 0 ? SensorRightDistance : SensorLeftDistance;
  // The offset puts the start of the ray to the side, but the ray itself runs along +x, so it
  // tests the road ahead in the next lane.
  return !Check(GetNode()->Position() + offset, Vec3(1, 0, 0), reach);
}

void EoMoneyCar::Analyse() {
  last_think_ = static_cast<float>(Time::Now());
  const Vec3 origin = GetNode()->Position() + SensorFwdOffset;
  // The random draw happens only when the road ahead is clear. A move under way is then left to
  // finish, while an obstacle ahead may replace it with a new one.
  if (!Check(origin, Vec3(1, 0, 0), SensorFwdDistance) &&
      (Random::Value() < kKeepLaneChance || lane_move_)) {
    canMake = true;
    return;
  }
  const Lines* lines = RunLines();
  const int last = lines ? lines->Count() - 1 : 0;
  // The inner lanes look right first and the outer ones left, as traffic does; unlike traffic,
  // it does not mind moving into the taxi's lane.
  if (CurrentLine <= 1) {
    if (SideIsClear(1)) {
      // Set before the move starts, because StartLaneChange takes it back when the lane does not
      // exist.
      canMake = true;
      GoRightLine();
    } else if (SideIsClear(-1) && CurrentLine > 0) {
      canMake = true;
      GoLeftLine();
    } else {
      canMake = false;
    }
  } else {
    if (SideIsClear(-1)) {
      canMake = true;
      GoLeftLine();
    } else if (SideIsClear(1) && CurrentLine < last) {
      canMake = true;
      GoRightLine();
    } else {
      canMake = false;
    }
  }
}

void EoMoneyCar::GoRightLine() { StartLaneChange(CurrentLine + 1); }
void EoMoneyCar::GoLeftLine() { StartLaneChange(CurrentLine - 1); }

void EoMoneyCar::StartLaneChange(int line) {
  const Lines* lines = RunLines();
  if (!lines || !lines->HasLine(line)) {
    canMake = false;
    return;
  }
  // The target lane counts as current from the start of the move, so a check made halfway reasons
  // from where the van is going.
  CurrentLine = line;
  const float from = GetNode()->Position().z;
  const float to = lines->GetLineZ(line);
  // At 0.2 s a unit, going from z 0 to 3 takes 0.6 s. A move between equal z has zero seconds,
  // which OnFrame treats as finished at once.
  lane_move_ = LaneMove{from, to, 0, std::abs(to - from) * ChangeLineEachMeterTime};
}

void EoMoneyCar::CheckForDroping() {
  const float x = GetNode()->Position().x;
  // After a coin at x 100 the next falls on the first frame at 101 or beyond, and at most one
  // falls in a frame.
  if (!canMake || _dropedCoint >= CoinCount || x < lastDropX + kCoinSpacing) return;
  lastDropX = x;
  DropCoin();
}

void EoMoneyCar::DropCoin() {
  // Counted even without a prefab, since the van may leave only when the count reaches CoinCount.
  // The count also gives each coin its starting turn.
  ++_dropedCoint;
  if (!Prefab) return;
  Eo_Coin_Visual* coin = Prefab.Instantiate();
  coin->IsIndependent = true;
  coin->GetNode()->SetPosition(GetNode()->Position());
  coin->Active(static_cast<float>(_dropedCoint));
}

void EoMoneyCar::OnTriggerEnter(Collider& other) {
  if (IsCrashed || other.GetNode()->Tag() != "Player") return;
  IsCrashed = true;
  HideLine();
  if (GamePlay* run = GamePlay::Instance) run->CrashToMoenyCar(this);
}

}  // namespace kolvar
