/*
 * Picks at most one walking figure for a run and keeps it near the car. A second after the start,
 * Init takes the first of the gifts "WantedShow0" to "WantedShow2" that the server reports;
 * without one, or without a server, both nodes are destroyed. The chosen figure then moves along
 * x, measured against the car in each frame.
 */
#include "meta/rewards/wanted_figure.h"

#include "car/drive/car_movement.h"
#include "car/ports.h"
#include "core/online/server_system.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/scene/game_time.h"

namespace kolvar {

KOLVAR_COMPONENT(WantedCharacter)
KOLVAR_COMPONENT(WantedGamePlay)

float WantedCharacter::CarX() const {
  CarMovement* car = RunPort::Attached ? RunPort::Attached->PlayerCar() : nullptr;
  return car ? car->GetNode()->Position().x : 0;
}

void WantedCharacter::Active(int index, float z) {
  index_ = index;
  z_ = z;
  GetNode()->SetActive(true);
  RefreshSpawn();
  for (int i = 0; i < std::ssize(Characters); ++i) Characters[i]->SetActive(i == index);
  if (index >= 0 && index < std::ssize(Animators)) {
    // The ratio scales both animation and walking speed, so the steps keep matching the ground
    // covered.
    Animators[index]->speed = AnimatorSpeed * MovePerAnimRatio;
    Animators[index]->SetBool("Walk", true);
  }
}

void WantedCharacter::RefreshSpawn() {
  GetNode()->SetPosition(Vec3(CarX() + FarFromCarSpawn, 0, z_));
}

void WantedCharacter::OnFrame() {
  // Nothing moves until Active has given a figure.
  if (index_ < 0) return;
  const float car_x = CarX();
  Vec3 at = GetNode()->Position();
  // By default, with the car at x = 100, he is put at 130, walks while below 140 and is put ahead
  // again once below 85.
  if (at.x < car_x + FarFromCarStopMove) {
    at.x += MovePerAnimRatio * MoveSpeed * Time::Delta();
    GetNode()->SetPosition(at);
  }
  if (at.x < car_x - BehindFromCarRefresh) RefreshSpawn();
}

void WantedGamePlay::OnStart() {
  CharacterClass->GetNode()->SetActive(false);
  Delay("Init", 1, [this] { Init(); });
}

void WantedGamePlay::Init() {
  const ServerSystem* server = ServerSystem::Instance.Get();
  for (int figure = 0; figure < 3 && server; ++figure) {
    if (!server->HasGift("WantedShow" + std::to_string(figure))) continue;
    currentCharacter = figure;
    CharacterClass->Active(figure, CharacterZ);
    return;
  }
  currentCharacter = -1;
  CharacterClass->GetNode()->Destroy();
  GetNode()->Destroy();
}

}  // namespace kolvar
