/*
 * Runs the drone as a small state machine, stepped once a frame. Spawn places the root behind the
 * taxi and clears what the last use left; OnFrame then does the current state's work and hands
 * over to Fly, which moves the drone in whatever state it is. The root carries the motion along
 * the road, while the zone moves sideways under it and the body follows the zone. A full gauge
 * leads through Landing to LandingFinish, which pays; a low one leads to GoAway.
 */
#include "run/objects/eo_drone.h"

#include <algorithm>
#include <cmath>

#include "car/drive/car_movement.h"
#include "engine/audio/sound_source.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/render/ribbon.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "run/control/game_play.h"
#include "run/world/lines.h"

namespace kolvar {

KOLVAR_COMPONENT(EoDrone_Trigger)
KOLVAR_COMPONENT(EoDrone, EoBase)

void EoDrone_Trigger::OnTriggerEnter(Collider& other) {
  if (other.GetNode()->Tag() == "Player") playerInIt = true;
}

void EoDrone_Trigger::OnTriggerExit(Collider& other) {
  if (other.GetNode()->Tag() == "Player") playerInIt = false;
}

namespace {

CarMovement* Taxi() {
  GamePlay* run = GamePlay::Instance;
  return run ? run->MyCar.Get() : nullptr;
}

}  // namespace

void EoDrone::Spawn(const std::string& id, Vec3 pos, int line_index) {
  EoBase::Spawn(id, pos, line_index);
  // A flag left true by the last use would fill the gauge before the taxi had come near the zone.
  Dt->playerInIt = false;
  if (const CarMovement* taxi = Taxi()) {
    // With a cruising speed of 10 and a top speed of 20 this gives 10 + 0.25 * 10 = 12.5, so the
    // drone gains on a cruising taxi and loses ground to one at top speed.
    CurrentSpeed = taxi->NormalSpeed + kSpeedShare * (taxi->MaxSpeed - taxi->NormalSpeed);
    GetNode()->SetX(taxi->GetNode()->Position().x - kStartBehind);
  }
  DroneTransform->SetY(GetNode()->Position().y + kStartHeight);
  DroneTransform->SetZ(GetNode()->Position().z);
  GroundTransform->SetZ(GetNode()->Position().z);
  if (CoinParticleObj) CoinParticleObj->SetActive(false);
  DroneVisualObj->SetActive(true);
  CurrentTime = 0;
  CurrentValue = 0;
  Ratio = 1;
  _currentColor = WhiteColor;
  RefreshMask();
  for (float& speed : blade_speeds_) speed = Random::Range(0.3f, 1.2f);
  CurrentState = State::FindLandPlace;
  last_lane_change_ = static_cast<float>(Time::Now());
}

void EoDrone::OnFrame() {
  CarMovement* car = Taxi();
  if (!car) return;
  Node& taxi = *car->GetNode();
  const float dt = Time::Delta();
  switch (CurrentState) {
    case State::FindLandPlace:
      Search(dt);
      break;
    case State::Landing:
      // Taking the taxi's own speed each frame keeps the drone level with it while it sinks. The
      // gauge is no longer read, so the landing cannot be lost by steering away.
      CurrentSpeed = car->CurrentSpeed();
      Ratio = 1;
      GroundTransform->SetZ(taxi.Position().z);
      break;
    case State::GoAway:
      Fade(dt);
      Ratio = kGoAwayRatio;
      break;
    case State::LandingFinished:
      Fade(dt);
      Ratio = 0;
      break;
  }
  Fly(dt, taxi);
}

// Fills or drains the gauge by where the taxi is, then drifts the zone. With the default values an
// empty gauge fills in 100 / 40 = 2.5 seconds and a full one would drain in 4.
void EoDrone::Search(float dt) {
  CurrentTime += dt;
  Ratio = 1;
  if (Dt->playerInIt) {
    const Color step = FilledColor - InColor;
    _currentColor = InColor + step * Clamp01(CurrentValue / MaxValue);
    CurrentValue += AddValueInTime * dt;
    if (CurrentValue >= MaxValue) {
      CurrentValue = MaxValue;
      CurrentState = State::Landing;
    }
  } else {
    _currentColor = WhiteColor;
    CurrentValue = std::max(CurrentValue - ReduceValueInTime * dt, 0.f);
  }
  RefreshMask();
  // With two thirds of its gauge or more it waits on.
  if (CurrentState == State::FindLandPlace && CurrentTime > MaxTime &&
      CurrentValue < MaxValue * kGiveUpShare) {
    // The search time is never set back during a search, so past MaxTime a gauge that drops under
    // 66.7 of 100 ends it in that same frame.
    CurrentState = State::GoAway;
  }
  const float now = static_cast<float>(Time::Now());
  const Lines* lines = GamePlay::Instance ? GamePlay::Instance->_lines.Get() : nullptr;
  if (!lines || lines->Count() == 0) return;
  // Once ThinkTime is over the draw is repeated each frame until it succeeds, which takes five
  // frames on average.
  if (now > last_lane_change_ + ThinkTime && Random::Value() < kLaneChangeChance) {
    last_lane_change_ = now;
    CurrentLine = Random::Range(0, lines->Count());
  }
  const float z = GroundTransform->Position().z;
  const float target = lines->GetLineZ(std::clamp(CurrentLine, 0, lines->Count() - 1));
  GroundTransform->SetZ(z + (target - z) * Clamp01(dt * kZoneFollowRate));
}

// Eases the zone's colour to clear. RefreshMask would write the colour back, so the states that
// fade do not call it.
void EoDrone::Fade(float dt) {
  Color& color = GroundSprite->color;
  color = color + (kClear - color) * Clamp01(dt * kFadeRate);
}

void EoDrone::Fly(float dt, Node& taxi) {
  Node& root = *GetNode();
  root.MoveLocally(Vec3(Ratio * CurrentSpeed * dt, 0, 0));

  const float x = root.Position().x;
  const float car_x = taxi.Position().x;
  // The limit is lopsided: with a distance of 30 the drone leaves when over 30 ahead of the taxi
  // or over 15 behind it. A landed drone stands still and goes by the second limit.
  if (x - car_x > DistanceToDeactive || car_x - x > DistanceToDeactive / 2) {
    Deactive();
    return;
  }

  for (size_t i = 0; i < DroneBlades.size() && i < blade_speeds_.size(); ++i) {
    DroneBlades[i]->Turn(Vec3(0, 0, RotateSpeed * dt * blade_speeds_[i]));
  }

  Node& body = *DroneTransform;
  float height = body.LocalPosition().y;
  if (CurrentState == State::Landing) {
    height -= LandingSpeed * dt;
    body.SetLocalPosition(Vec3(body.LocalPosition().x, height, body.LocalPosition().z));
    if (height < kLandedHeight) LandingFinish();
  } else {
    const float k = Clamp01(dt);
    // The targets lie beyond the turning heights because easing slows near its target: sinking
    // aims at 2.4 but turns at 2.8, so the turn is reached without a long crawl.
    if (bob_sinking_) {
      height += (kBobLow - height) * k;
      if (height <= kBobTurnLow) bob_sinking_ = false;
    } else {
      height += (kBobHigh - height) * k;
      if (height >= kBobTurnHigh) bob_sinking_ = true;
    }
    body.SetLocalPosition(Vec3(body.LocalPosition().x, height, body.LocalPosition().z));
  }

  const float before = body.Position().z;
  const float zone = GroundTransform->LocalPosition().z;
  Vec3 local = body.LocalPosition();
  local.z += (zone - local.z) * Clamp01(DroneFollowSpeed * dt);
  body.SetLocalPosition(local);
  const float moved = before - body.Position().z;
  Vec3 euler = body.LocalEuler();
  // The lean comes from this frame's sideways step: 0.05 gives 15 degrees, 0.1 or more gives the
  // full 30, and 0.01 or less keeps it level.
  if (std::abs(moved) <= kTiltDeadZone) {
    euler.x = 0;
  } else {
    // It leans into its sideways flight.
    const float lean = kMaxTilt * std::min(std::abs(moved) / kTiltFullAt, 1.f);
    euler.x = moved < 0 ? lean : -lean;
  }
  body.SetLocalEuler(euler);
  DrawLines();
}

void EoDrone::RefreshMask() {
  const float share = MaxValue > 0 ? CurrentValue / MaxValue : 0.f;
  Vec3 scale = MaskTransform->LocalScale();
  // The mask covers what is still missing, so a gauge at 25 of 100 leaves it at 0.75 of its width.
  scale.x = 1 - share;
  MaskTransform->SetLocalScale(scale);
  if (MyPercentText) {
    MyPercentText->text = Format("{}%", RoundToInt(Clamp01(share) * 100));
    MyPercentText->color = _currentColor;
  }
  GroundSprite->color = _currentColor.WithAlpha(kZoneAlpha);
  for (const Ref<LineRenderer>& line : LineRenderers) {
    line->color = _currentColor;
    line->end_color = _currentColor.WithAlpha(0);
  }
}

void EoDrone::DrawLines() {
  const Vec3 from = DroneTransform->Position();
  for (size_t i = 0; i < LineRenderers.size() && i < GroundCorners.size(); ++i) {
    LineRenderers[i]->points = {from, GroundCorners[i]->Position()};
  }
}

void EoDrone::LandingFinish() {
  if (CatchSfx) CatchSfx->Play();
  DroneVisualObj->SetActive(false);
  // Leaving Landing here is what keeps Fly from paying again on the next frame.
  CurrentState = State::LandingFinished;
  if (GamePlay* run = GamePlay::Instance) {
    run->AddCoin(RewardCoin, GamePlay::AddCoinType::Env, DroneTransform->Position(), kFlyingCoins);
  }
}

}  // namespace kolvar
