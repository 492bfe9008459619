/*
 * Places HUD pop-ups and signs over points of the world. NearMissPage lends out pooled pop-ups
 * that are placed once, while the slip sign is placed anew each frame and hides itself when the
 * spin ends.
 */
#include "run/hud/near_miss.h"

#include "engine/audio/sound_source.h"
#include "engine/content/register.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "run/hud/hud_run.h"

namespace kolvar {

KOLVAR_COMPONENT(NearMissPrefab)
KOLVAR_COMPONENT(NearMissPage)
KOLVAR_COMPONENT(GamePlayUI_SlipDanger)

Vec3 WorldToUISpace(Vec3 world_point) {
  const Camera* camera = Camera::Main();
  // The depth is dropped, leaving z at 0; with no main camera the result is the origin.
  return camera ? Vec3(Vec2(camera->WorldToScreen(world_point)), 0) : Vec3(0);
}

void NearMissPrefab::Active(const std::string& text, Node& target) {
  MyText->text = text;
  TargetObj = &target;
  GetNode()->SetActive(true);
  GetNode()->SetPosition(WorldToUISpace(target.Position()));
  Sfxs->Play();
}

void NearMissPrefab::Deactive() { GetNode()->SetActive(false); }

void NearMissPage::OnStart() {
  for (const Ref<NearMissPrefab>& miss : Misses) miss->GetNode()->SetActive(false);
}

void NearMissPage::Show(const std::string& text, Node& target) {
  for (const Ref<NearMissPrefab>& miss : Misses) {
    // An inactive node marks a free pop-up, so hiding one returns it to the pool.
    if (!miss->GetNode()->IsActive()) return miss->Active(text, target);
  }
}

void GamePlayUI_SlipDanger::Active() { SignObj->SetActive(true); }

void GamePlayUI_SlipDanger::OnFrame() {
  if (!SignObj->IsActive()) return;
  HudRun* run = HudRun::Attached;
  if (!run || !run->HasCar() || run->CarCurrentState() != CarState::RotateSlide) {
    SignObj->SetActive(false);
    return;
  }
  SignObj->SetPosition(WorldToUISpace(run->CarPosition()));
}

}  // namespace kolvar
