#include "run/objects/eo_pickups.h"

#include "car/drive/car_movement.h"
#include "core/boot/necessary_info.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"
#include "run/control/game_play.h"

namespace kolvar {

KOLVAR_COMPONENT(Eo_Coin_Visual)
KOLVAR_COMPONENT(EoCoin, EoBase)
KOLVAR_COMPONENT(EoGem, EoPickUp, EoBase)
KOLVAR_COMPONENT(EoFuel, EoBase)

namespace {

bool IsTaxi(const Collider& other) { return other.GetNode()->Tag() == "Player"; }

}  // namespace

void Eo_Coin_Visual::Active(float delay) {
  used = false;
  MyAnimator->SetBool("Deactive", false);
  MyAnimator->SetBool("Dance", false);
  Vec3 euler = CoinTransform->LocalEuler();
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
  if (now > lastGet + kSongPause) {
    pitch = 1;
    AddPith = false;
  }
  lastGet = now;
  if (MyAudio) {
    MyAudio->pitch = pitch;
    MyAudio->Play();
  }
  if (AddPith) {
    pitch += kPitchStep;
    if (pitch > kHighestPitch) AddPith = false;
  } else {
    pitch -= kPitchStep;
    if (pitch < kLowestPitch) AddPith = true;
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
