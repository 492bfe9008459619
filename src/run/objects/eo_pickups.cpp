/*
 * Handles what the taxi collects by touch: coins, gems and fuel. Each coin guards itself with its
 * used flag and plays a note from a pitch state shared between coins. Gems and fuel share one
 * pick-up path, which hides the object and calls Give for the actual reward.
 */
#include "run/objects/eo_pickups.h"

#include "car/drive/car_movement.h"
#include "core/boot/necessary_info.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/world_local.h"
#include "run/control/game_play.h"

namespace kolvar {

KOLVAR_COMPONENT(Eo_Coin_Visual)
KOLVAR_COMPONENT(EoCoin, EoBase)
KOLVAR_COMPONENT(EoGem, EoPickUp, EoBase)
KOLVAR_COMPONENT(EoFuel, EoBase)

namespace {

bool IsTaxi(const Collider& other) { return other.GetNode()->Tag() == "Player"; }

WorldLocal<Eo_Coin_Visual::Song> song;

}  // namespace

Eo_Coin_Visual::Song& Eo_Coin_Visual::TheSong() { return *song; }

void Eo_Coin_Visual::Active(float delay) {
  used = false;
  MyAnimator->SetBool("Deactive", false);
  MyAnimator->SetBool("Dance", false);
  Vec3 euler = CoinTransform->LocalEuler();
  // Neighbouring coins get successive numbers and so start at different angles, which makes a row
  // turn as a wave.
  euler.y = delay * kPhaseDegrees;
  CoinTransform->SetLocalEuler(euler);
  // Off and on again, so that its clip starts over.
  GetNode()->SetActive(false);
  GetNode()->SetActive(true);
}

void Eo_Coin_Visual::OnFrame() {
  if (!used) {
    CoinTransform->Turn(Vec3(SpeedRotate * Time::Delta(), 0, 0));
  }
  // Coins belonging to a placed row are activated again on its next spawn and must survive. Only
  // independent ones remove themselves behind the taxi.
  if (!IsIndependent) return;
  const GamePlay* run = GamePlay::Instance;
  if (run && run->MyCar &&
      GetNode()->Position().x < run->MyCar->GetNode()->Position().x - kBehindTaxi) {
    Deactive();
  }
}

void Eo_Coin_Visual::OnTriggerEnter(Collider& other) {
  if (!used && IsTaxi(other)) Use();
}

void Eo_Coin_Visual::Use() {
  const float now = static_cast<float>(Time::Now());
  Song& sung = TheSong();
  // After a long enough gap the tune starts over at pitch 1 and goes downward first.
  if (now > sung.lastGet + kSongPause) {
    sung.pitch = 1;
    sung.AddPith = false;
  }
  sung.lastGet = now;
  if (MyAudio) {
    // The pitch is used before it is stepped, so the first coin of a tune sounds at exactly 1.
    MyAudio->pitch = sung.pitch;
    MyAudio->Play();
  }
  if (sung.AddPith) {
    sung.pitch += kPitchStep;
    // The direction flips only after a limit has been passed, so the pitch swings between the two
    // limits for as long as coins keep coming.
    if (sung.pitch > kHighestPitch) sung.AddPith = false;
  } else {
    sung.pitch -= kPitchStep;
    if (sung.pitch < kLowestPitch) sung.AddPith = true;
  }
  used = true;
  if (GamePlay* run = GamePlay::Instance; run && NecessaryInfo::Instance) {
    run->AddCoin(NecessaryInfo::Instance->EachCoinInStreetValue, GamePlay::AddCoinType::Env);
  }
  MyAnimator->SetBool(IsQuickDeactive ? "Deactive" : "Dance", true);
}

void Eo_Coin_Visual::Deactive() { GetNode()->Destroy(); }

void EoCoin::Spawn(const std::string& id, Vec3 pos, int line_index) {
  EoBase::Spawn(id, pos, line_index);
  // The index serves as the phase, so the first coin starts at angle 0.
  for (int i = 0; i < std::ssize(Coins); ++i) Coins[i]->Active(static_cast<float>(i));
}

void EoPickUp::Spawn(const std::string& id, Vec3 pos, int line_index) {
  EoBase::Spawn(id, pos, line_index);
  VisualObject->SetActive(true);
  if (LoopParticle) LoopParticle->Play();
  if (ExplosionParticle) ExplosionParticle->SetActive(false);
  isCrashed = false;
}

void EoPickUp::OnTriggerEnter(Collider& other) {
  if (IsTaxi(other)) OnAccident();
}

void EoPickUp::OnAccident() {
  // Keeps a second contact in the same placement from giving the reward twice. Spawn clears it.
  if (isCrashed) return;
  if (MySfx) MySfx->Play();
  isCrashed = true;
  if (LoopParticle) LoopParticle->Stop();
  VisualObject->SetActive(false);
  Give();
  if (ExplosionParticle) ExplosionParticle->SetActive(true);
}

void EoGem::Give() {
  if (GamePlay::Instance) GamePlay::Instance->AddGem(Value);
}

void EoFuel::Give() {
  if (GamePlay::Instance && NecessaryInfo::Instance) {
    GamePlay::Instance->AddFuel(NecessaryInfo::Instance->EO_Fuel_AddGasValue);
  }
}

}  // namespace kolvar
