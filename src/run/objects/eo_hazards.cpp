/*
 * Handles what happens when the taxi touches oil, a jump pad or a speed bump. Oil and pad react
 * once, then stay spent until Spawn clears their flag. A bump is split: its triggers detect the
 * taxi and the rear wheel, while the parent EoBumps picks the gap and decides what the run is
 * told.
 */
#include "run/objects/eo_hazards.h"

#include "car/drive/car_movement.h"
#include "car/model/car_body.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "run/control/game_play.h"
#include "run/traffic/car_npc.h"

namespace kolvar {

KOLVAR_COMPONENT(EoOil, EoBase)
KOLVAR_COMPONENT(EoJumpPad, EoBase)
KOLVAR_COMPONENT(EoBumps_Trigger)
KOLVAR_COMPONENT(EoBumps, EoBase)

namespace {

bool IsTaxi(const Collider& other) { return other.GetNode()->Tag() == "Player"; }

CarMovement* Taxi() { return GamePlay::Instance ? GamePlay::Instance->MyCar.Get() : nullptr; }

}  // namespace

void EoOil::Spawn(const std::string& id, Vec3 pos, int line_index) {
  EoBase::Spawn(id, pos, line_index);
  isSlide = false;
}

void EoOil::OnTriggerEnter(Collider& other) {
  if (isSlide || !IsTaxi(other)) return;
  isSlide = true;
  if (SlideSfx) SlideSfx->Play();
  if (CarMovement* car = Taxi()) car->Slide();
}

void EoJumpPad::Spawn(const std::string& id, Vec3 pos, int line_index) {
  // The animator keeps its bool between uses, so a pad thrown once before would otherwise start
  // already sprung.
  MyAnimator->SetBool("Jump", false);
  isSlide = false;
  EoBase::Spawn(id, pos, line_index);
}

void EoJumpPad::OnTriggerEnter(Collider& other) {
  if (isSlide || !IsTaxi(other)) return;
  MyAnimator->SetBool("Jump", true);
  isSlide = true;
  if (FanarSfx) FanarSfx->Play();
  if (GamePlay::Instance) GamePlay::Instance->MakeCarFly();
}

void EoBumps::Spawn(const std::string& id, Vec3 pos, int line_index) {
  EoBase::Spawn(id, pos, line_index);
  IsBumped = false;
  EmptyPartIndex = Random::Index(Parts);
  for (int i = 0; i < std::ssize(Parts); ++i) {
    Parts[i]->SetEmpty(i == EmptyPartIndex);
    Parts[i]->IsUsed = false;
    Parts[i]->IsIn = false;
  }
}

// A raised part is reported as a hit each time. The gap is reported only if no raised part was
// touched first, so clipping the hump and then sliding into the gap does not count as a clean
// pass.
void EoBumps::EnterPart(bool empty) {
  GamePlay* run = GamePlay::Instance;
  if (!empty) {
    if (run) run->OnPlayerEnterBump(false);
    IsBumped = true;
  } else if (!IsBumped && run) {
    run->OnPlayerEnterBump(true);
  }
}

void EoBumps::ExitPart(bool empty) {
  if (!empty && GamePlay::Instance) GamePlay::Instance->OnPlayerExitBump(false);
}

void EoBumps_Trigger::SetEmpty(bool empty) {
  IsEmpty = empty;
  if (MyMesh) MyMesh->GetNode()->SetActive(!empty);
}

void EoBumps_Trigger::OnTriggerEnter(Collider& other) {
  if (IsTaxi(other)) {
    // A part counts once a spawn, so a taxi that comes back onto it changes nothing.
    if (IsUsed) return;
    IsUsed = true;
    IsIn = true;
    enterTime = static_cast<float>(Time::Now());
    Parent->EnterPart(IsEmpty);
    CarMovement* car = Taxi();
    BackWheel = car && car->BodyClass ? car->BodyClass->GetBackWheel() : nullptr;
    return;
  }
  if (other.GetNode()->Tag() != "NpcCar" || IsEmpty) return;
  // Lane traffic and wedding cars alike: a wedding car drives as a traffic car does.
  if (auto* traffic = other.GetNode()->GetAbove<CarNPC>()) traffic->OnBump();
}

// Also ends the watch for the rear wheel, so OnFrame reports no exit after this.
void EoBumps_Trigger::OnTriggerExit(Collider& other) {
  if (IsTaxi(other)) IsIn = false;
}

// Reports the exit when the rear wheel reaches the part's x, and not before 0.2 seconds have
// passed: entered at 10.0, it is looked for from 10.2. The gap has no exit to report.
void EoBumps_Trigger::OnFrame() {
  if (IsEmpty || !IsIn || !BackWheel) return;
  if (Time::Now() < enterTime + kRearWheelDelay) return;
  if (BackWheel->Position().x < GetNode()->Position().x) return;
  IsIn = false;
  Parent->ExitPart(false);
}

}  // namespace kolvar
