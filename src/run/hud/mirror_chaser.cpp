/*
 * Each frame shows the police car only during a chase, and sets its size and sideways place from
 * its position relative to the taxi.
 */
#include "run/hud/mirror_chaser.h"

#include <algorithm>

#include "car/drive/car_movement.h"
#include "engine/content/register.h"
#include "engine/ui/rect.h"
#include "run/control/game_play.h"
#include "run/objects/eo_manager.h"
#include "run/objects/eo_police.h"

namespace kolvar {

KOLVAR_COMPONENT(GamePlay_UI_MirrorChaser)

void GamePlay_UI_MirrorChaser::OnFrame() {
  const EoPolice* police = EoManager::Instance ? EoManager::Instance->CurrentPolice.Get() : nullptr;
  const CarMovement* taxi = GamePlay::Instance ? GamePlay::Instance->MyCar.Get() : nullptr;
  const bool chasing = police && taxi && police->GetNode()->IsActiveInWorld() &&
                       police->CurrentState == EoPolice::PoliceState::Chase;
  Car->SetActive(chasing);
  if (!chasing) return;

  const Vec3 behind = police->GetNode()->Position() - taxi->GetNode()->Position();
  const float span = std::max(Farthest - Nearest, 0.01f);
  // Behind means negative x. With the default fields, 16 units behind gives (16 - 2) / 28 = 0.5
  // and a scale of 0.675; the floor on span avoids a division by zero.
  const float nearness = 1 - Clamp01((-behind.x - Nearest) / span);
  Car->SetLocalScale(Vec3(Lerp(SmallestScale, 1, nearness)));
  // Facing forward, +z is on the driver's left, and a mirror keeps left on the left.
  const float across = std::clamp(-behind.z * SideShift, -WidestShift, WidestShift);
  // Only the sideways offset changes; the height stays as laid out.
  if (Rect* rect = Car->Get<Rect>()) rect->SetOffset(Vec2(across, rect->Offset().y));
}

}  // namespace kolvar
