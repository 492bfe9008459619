/*
 * Answers the taxi's horn with coins until this placement's gifts run out, and with an angry voice
 * after that.
 */
#include "run/objects/eo_bride_car.h"

#include <cstdlib>

#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "run/control/game_play.h"
#include "run/objects/distraction.h"

namespace kolvar {

KOLVAR_COMPONENT(EoBrideCar, CarNPC, EoObstacle, EoBase)

void EoBrideCar::Spawn(const std::string& id, Vec3 pos, int line_index) {
  currentGaveCoinCount = 0;
  CarNPC::Spawn(id, pos, line_index);
}

void EoBrideCar::Instance_OnCarHorn(float x, int lane) {
  if (isCrashed || CurrentState() == State::Crash || !GetNode()->IsActiveInWorld()) return;
  const Vec3 at = GetNode()->Position();
  // Near means within GiftCoinMinRatio along x, ahead or behind, and at most one lane apart: in
  // lane 2 it hears lanes 1 to 3.
  if (std::abs(at.x - x) > GiftCoinMinRatio || std::abs(lane - CurrentLine) > 1) return;
  AudioManager* voices = AudioManager::Instance;
  if (currentGaveCoinCount < GiftCoinCount) {
    ++currentGaveCoinCount;
    if (GamePlay* run = GamePlay::Instance) {
      run->AddCoin(1, GamePlay::AddCoinType::BrideCoin, at, 1);
    }
    // The count has already risen, so it is the number of the coin just given, starting from 1.
    if (currentGaveCoinCount % kThanksEvery == 0 && voices) {
      voices->Play(this, ThanksAudio, ThanksAudio.Instant);
    }
  } else if (voices) {
    voices->Play(this, AngryAudio, AngryAudio.Instant);
  }
}

}  // namespace kolvar
