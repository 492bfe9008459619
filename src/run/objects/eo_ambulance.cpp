/*
 * Drives an ambulance past the taxi from behind and shows a warning stripe while it approaches.
 * Spawn makes it the spawner's current ambulance and takes the stripe; OnFrame moves it, feeds its
 * distance to the stripe and removes it once it is far enough away; Deactive settles the quest,
 * the stripe and the spawner's record. The stripe is shared, so each car keeps its own note of
 * having let it go.
 */
#include "run/objects/eo_ambulance.h"

#include <algorithm>
#include <utility>

#include "car/drive/car_movement.h"
#include "core/quests/quest_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "run/control/game_play.h"
#include "run/objects/eo_manager.h"

namespace kolvar {

KOLVAR_COMPONENT(EoAmbulance_Line)
KOLVAR_COMPONENT(EoAmbulance, EoBase)

void EoAmbulance_Line::Active() {
  GetNode()->SetActive(true);
  if (MyAnimator) MyAnimator->SetFloat("Speed", 1);
}

void EoAmbulance_Line::Refresh(float distance, float z) {
  GetNode()->SetZ(z);
  const float span = MaxDistance - MinDistance;
  // With the default distances of 10 and 100, a car 55 away gives ratio 0.5, flow 0.5 and speed
  // 2.5. Nearer than 10 the ratio is negative and flow is 1; beyond 100 it is 0. An empty span
  // gives full red.
  const float ratio = span > 0 ? (distance - MinDistance) / span : 0.f;
  flow = ratio < 0 ? 1.f : 1.f - std::min(ratio, 1.f);
  const float c = Clamp01(flow + kLeastRed);
  if (MySprite) MySprite->color = Color{1, kFarGreen * (1 - c), kFarBlue * (1 - c), 1};
  if (MyAnimator) MyAnimator->SetFloat("Speed", 1 + kExtraSpeed * flow);
}

void EoAmbulance_Line::Deactive() { GetNode()->SetActive(false); }

EoAmbulance_Line* EoAmbulance_Line::OfRun() {
  GamePlay* run = GamePlay::Instance;
  return run ? run->AmbulanceLine.Get() : nullptr;
}

void EoAmbulance_Line::ShowFor(bool& deactivated) {
  if (EoAmbulance_Line* line = OfRun()) line->Active();
  deactivated = false;
}

void EoAmbulance_Line::HideFor(bool& deactivated) {
  // A car lets go only once, so a late second call cannot hide a stripe that another car has since
  // taken on.
  if (deactivated) return;
  deactivated = true;
  if (EoAmbulance_Line* line = OfRun()) line->Deactive();
}

namespace {

Node* Taxi() {
  GamePlay* run = GamePlay::Instance;
  return run && run->MyCar ? run->MyCar->GetNode() : nullptr;
}

}  // namespace

void EoAmbulance::Spawn(const std::string& id, Vec3 pos, int line_index) {
  if (EoManager* spawner = EoManager::Instance) {
    spawner->AmbulanceActive = true;
    spawner->CurrentAmbulance = this;
  }
  EoBase::Spawn(id, pos, line_index);
  placed_ = true;
  EoAmbulance_Line::ShowFor(lineDeactivated);
  IsCrashed = false;
  if (AudioManager::Instance) AudioManager::Instance->Play(this, MyAudio, MyAudio.Instant);
}

void EoAmbulance::HideLine() { EoAmbulance_Line::HideFor(lineDeactivated); }

void EoAmbulance::OnFrame() {
  const Node* taxi = Taxi();
  if (!taxi) return;
  const float dt = Time::Delta();
  Vec3 pos = GetNode()->Position();
  const Vec3 car = taxi->Position();
  distance = glm::distance(pos, car);
  // After a hit it is no longer moved here and only waits for the taxi to get far enough away.
  if (IsCrashed) {
    if (distance > DistanceToDeactive) Deactive();
    return;
  }
  if (pos.x < car.x) {
    const float z = pos.z;
    // Far behind, it keeps to the taxi's lane; close up, it holds its line.
    if (distance > DistanceToCopyLine) pos.z += (car.z - pos.z) * Clamp01(dt * SpeedToChangeLine);
    if (!lineDeactivated) {
      if (EoAmbulance_Line* line = EoAmbulance_Line::OfRun()) line->Refresh(distance, z);
    }
  } else {
    if (distance > DistanceToForwardDeactive) {
      Deactive();
      return;
    }
    HideLine();
  }
  // It drives towards growing x, so a smaller x than the taxi's means behind.
  pos.x += Speed * dt;
  GetNode()->SetPosition(pos);
}

void EoAmbulance::OnTriggerEnter(Collider& other) {
  if (IsCrashed || other.GetNode()->Tag() != "Player") return;
  // Set before the run is told, so that a removal during that call does not count as avoided.
  IsCrashed = true;
  HideLine();
  if (GamePlay* run = GamePlay::Instance) run->CrashToAmbulance(this);
}

void EoAmbulance::Deactive() {
  // Filling the pool switches each one off before it was ever on the road.
  if (std::exchange(placed_, false)) {
    if (!IsCrashed && QuestManager::Instance) QuestManager::Instance->AmbulanceAvoided();
    HideLine();
  }
  EoBase::Deactive();
  // Only its own record is cleared; if a newer ambulance has taken the place, that one stays
  // current.
  if (EoManager* spawner = EoManager::Instance; spawner && spawner->CurrentAmbulance == this) {
    spawner->AmbulanceActive = false;
    spawner->CurrentAmbulance = nullptr;
  }
}

}  // namespace kolvar
