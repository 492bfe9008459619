/*
 * Runs a police car through Camp, Chase and Arrested. A ticket event sets CanDetect; OnFrame then
 * waits for the taxi to pass and starts a timed sequence that ends in StartChase. During the chase
 * OnFrame either drives after the taxi or hands over to SetStateToGereftan, which reports the
 * arrest to the run. The two waits are held in detecting_ and zero_speed_, and Spawn, Deactive, a
 * player crash and an arrest stop both, so that no old wait fires into a new state.
 */
#include "run/objects/eo_police.h"

#include "car/drive/car_movement.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "run/control/game_play.h"
#include "run/hud/game_play_ui.h"
#include "run/input/driver_voice.h"
#include "run/objects/distraction.h"
#include "run/objects/eo_manager.h"

namespace kolvar {

KOLVAR_COMPONENT(EoPolice, EoObstacle, EoBase)

namespace {

GamePlay* TheRun() { return GamePlay::Instance; }

CarMovement* Taxi() {
  GamePlay* run = TheRun();
  return run ? run->MyCar.Get() : nullptr;
}

/// Police act only while the run is being driven: never over a replay, a second-chance page or
/// a finished run.
bool IsDriving() { return TheRun() && TheRun()->CurrentState() == GamePlay::GameState::GamePlay; }

}  // namespace

void EoPolice::Spawn(const std::string& id, Vec3 pos, int line_index) {
  // A car taken again from the pool starts as new.
  StopWaits();
  CanDetect = false;
  Noticed = Offenses::NearMiss;
  seen_ = false;
  Speed = 0;
  if (MyAnimator) {
    MyAnimator->SetBool("GoRight", false);
    MyAnimator->SetBool("GoLeft", false);
  }
  EoObstacle::Spawn(id, pos, line_index);
  if (MyCollider) MyCollider->SetEnabled(true);
  if (EoManager* spawner = EoManager::Instance) {
    spawner->PoliceActive = true;
    spawner->CurrentPolice = this;
  }
  CurrentState = PoliceState::Camp;
  if (RoofSirenObj) RoofSirenObj->SetActive(false);
  Listen(true);
  GetNode()->SetLayer("Obstacle");
}

void EoPolice::Listen(bool on) {
  GamePlay* run = TheRun();
  // The flag keeps a repeated Spawn from subscribing twice; with no run it stays as it was, since
  // nothing was added or removed.
  if (!run || on == listening_) return;
  listening_ = on;
  if (on) {
    run->OnPlayerTakeTicketEvent.Add(this, &EoPolice::OnTicket);
    run->OnPlayerCrash.Add(this, &EoPolice::OnPlayerCrash);
  } else {
    run->OnPlayerTakeTicketEvent.Remove(this);
    run->OnPlayerCrash.Remove(this);
  }
}

void EoPolice::Deactive() {
  // Unsubscribing comes first, so the escape ticket made below cannot come back to this car
  // through OnTicket.
  Listen(false);
  StopWaits();
  GamePlay* run = TheRun();
  if (run && run->MyUI) run->MyUI->StopPoliceSiren();
  // The state is read before it is reset, because only a car that ends in mid-chase charges for
  // the escape; one that camped or made its arrest does not.
  const bool chasing = CurrentState == PoliceState::Chase;
  // Whatever ends this car, it is no longer after anyone.
  CurrentState = PoliceState::Camp;
  if (chasing && run) run->MakeTrafficTicket(Offenses::EscapeFromPolice);
  if (EoManager* spawner = EoManager::Instance) {
    spawner->PoliceActive = false;
    if (spawner->CurrentPolice.Get() == this) spawner->CurrentPolice = nullptr;
  }
  EoObstacle::Deactive();
}

void EoPolice::OnTicket(Offenses offense) {
  if (CurrentState != PoliceState::Camp || !IsDriving()) return;
  const CarMovement* taxi = Taxi();
  if (!taxi) return;
  // There is no upper limit: with the car at x 100 and the default distance of 30, a ticket counts
  // from just past x 70 onwards, also once the taxi has gone by.
  if (taxi->GetNode()->Position().x > GetNode()->Position().x - DetectingPlayerDistance) {
    Noticed = offense;
    CanDetect = true;
  }
}

void EoPolice::OnPlayerCrash() {
  CanDetect = false;
  StopWaits();
  if (CurrentState == PoliceState::Chase) Deactive();
}

void EoPolice::StopWaits() {
  if (detecting_) detecting_->Stop();
  if (zero_speed_) zero_speed_->Stop();
  detecting_ = nullptr;
  zero_speed_ = nullptr;
}

bool EoPolice::IsWaitingToDetect() const { return detecting_ && !detecting_->IsOver(); }

bool EoPolice::IsWaitingForZeroSpeed() const { return zero_speed_ && !zero_speed_->IsOver(); }

// The caller must make sure there is a taxi. With the taxi at z 5, lines up to 1 give z 2 and
// higher lines give z 8.
float EoPolice::SideZ() const {
  const CarMovement* taxi = Taxi();
  const float z = taxi->GetNode()->Position().z;
  return taxi->CurrentLine <= 1 ? z - kSideOffset : z + kSideOffset;
}

void EoPolice::OnFrame() {
  CarMovement* taxi = Taxi();
  if (!taxi || !IsDriving()) return;
  Node& node = *GetNode();
  const Vec3 at = node.Position();
  const Vec3 taxi_at = taxi->GetNode()->Position();
  const float dt = Time::Delta();

  switch (CurrentState) {
    case PoliceState::Camp: {
      const CarState car = taxi->CurrentState();
      // A second ticket while it is already getting ready to chase starts no second chase.
      if (CanDetect && !IsWaitingToDetect() && car != CarState::DriverOut &&
          car != CarState::RotateSlide && at.x < taxi_at.x + OffsetFromPlayerOnArrest.x) {
        // The request is used up only once the taxi is far enough ahead: with the car at x 100 and
        // the default offset of -4, beyond x 104.
        CanDetect = false;
        detecting_ = Component::Run(WaitForDetecting(kDetectWait));
      }
      Speed = 0;
      if (!seen_ && at.x - kSeenDistance < taxi_at.x && taxi_at.x < at.x) {
        seen_ = true;
        if (TheRun()->MyDriverVoice)
          TheRun()->MyDriverVoice->Play(DriverVoice::VoiceType::polic_didan);
      }
      break;
    }
    case PoliceState::Chase:
      // With speeds of 30 and 20 the car does 25, so it falls behind a taxi doing 30 and gains on
      // one that drops below 25.
      Speed = (taxi->MaxSpeed + taxi->NormalSpeed) / 2;
      if (taxi_at.x - at.x > DistancePlayerGereftan) {
        // Clamping keeps a long frame from overshooting: 0.02 seconds covers a fifth of the
        // remaining sideways gap, and 0.1 seconds or more covers all of it.
        node.SetZ(Lerp(at.z, SideZ(), Clamp01(dt * kLaneFollow)));
        if (taxi->CurrentSpeed() == 0) {
          if (!IsWaitingForZeroSpeed()) {
            zero_speed_ = Component::Run(WaitForZeroSpeedPlayer(kZeroSpeedWait));
          }
        } else if (IsWaitingForZeroSpeed()) {
          zero_speed_->Stop();
          zero_speed_ = nullptr;
        }
      } else {
        SetStateToGereftan();
        return;
      }
      node.MoveLocally(Vec3(Speed * dt, 0, 0));
      break;
    case PoliceState::Arrested:
      break;
  }
}

Sequence EoPolice::WaitForDetecting(float seconds) {
  for (;;) {
    // A busy taxi or a break in the driving costs another full wait instead of cancelling the
    // chase.
    co_await Seconds(seconds);
    const CarMovement* taxi = Taxi();
    const CarState car = taxi ? taxi->CurrentState() : CarState::Crash;
    const bool busy =
        car == CarState::Crash || car == CarState::DriverOut || car == CarState::RotateSlide;
    if (!busy && IsDriving()) break;
  }
  StartChase();
}

Sequence EoPolice::WaitForZeroSpeedPlayer(float seconds) {
  co_await Seconds(seconds);
  if (CurrentState == PoliceState::Chase && IsDriving()) SetStateToGereftan();
}

void EoPolice::StartChase() {
  if (MyCollider) MyCollider->SetEnabled(false);
  CurrentState = PoliceState::Chase;
  if (RoofSirenObj) RoofSirenObj->SetActive(true);
  GamePlay* run = TheRun();
  if (!run) return;
  if (run->MyUI) run->MyUI->PlayPoliceSiren();
  // Noticed may have changed during the wait, since OnTicket still accepts tickets in Camp; the
  // latest one is reported.
  run->OnPoliceSeeOffences(Noticed);
  if (Random::Value() < 0.5f && AudioManager::Instance) {
    AudioManager::Instance->Play(this, Audios, Audios.Instant);
  } else if (run->MyDriverVoice) {
    run->MyDriverVoice->Play(DriverVoice::VoiceType::polic_donbal);
  }
}

void EoPolice::SetStateToGereftan() {
  if (CurrentState == PoliceState::Arrested || !IsDriving()) return;
  StopWaits();
  CurrentState = PoliceState::Arrested;
  const CarMovement* taxi = Taxi();
  const Vec3 taxi_at = taxi->GetNode()->Position();
  GetNode()->SetPosition(Vec3(taxi_at.x + OffsetFromPlayerOnArrest.x,
                              taxi_at.y + OffsetFromPlayerOnArrest.y, SideZ()));
  TheRun()->OnPoliceArrested(this);
}

void EoPolice::GetCar(bool right) {
  if (MyAnimator) MyAnimator->SetBool(right ? "GoRight" : "GoLeft", true);
}

void EoPolice::OnAccident(Vec3 pos, float force) {
  if (isCrashed) return;
  // The base class gets the sixfold force; only the blast and the torque below can be doubled.
  force *= kCrashForce;
  EoObstacle::OnAccident(pos, force);
  if (!MyRigidbody) return;
  MyRigidbody->kinematic = false;
  MyRigidbody->interpolation = RigidBody::Interpolation::Interpolate;
  const Vec3 at = GetNode()->Position();
  Vec3 push = pos;
  // A hit close to the car's middle along x is moved back, so that the blast pushes the car
  // towards higher x. For a car at x 100 hit at 100.5 with force 10, the blast sits at x 98 with
  // 120 instead of 60.
  if (std::abs(pos.x - at.x) < kNearHit) {
    push = Vec3(at.x - kNearHit, pos.y, at.z);
    force *= 2;
  }
  MyRigidbody->AddExplosionForce(force, push, kBurstRadius);
  const float sign = Random::Value() > 0.5f ? 1.f : -1.f;
  MyRigidbody->AddTorque(Vec3(0, sign * force, 0));
}

}  // namespace kolvar
