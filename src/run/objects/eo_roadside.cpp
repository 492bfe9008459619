/*
 * Moves three roadside props and answers what runs into them. The balloons drift between the first
 * and last line, with Lerp setting up each crossing and OnFrame following it until the taxi
 * touches them. The cone remembers the node that knocked it down and rises when that same node
 * leaves. The pipe switches itself on and off by its own timer, and its collider goes with the
 * spray, so that the shove belongs to the spraying phase.
 */
#include "run/objects/eo_roadside.h"

#include <cmath>

#include "car/drive/car_movement.h"
#include "core/quests/quest_manager.h"
#include "core/text/math_helper.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"
#include "run/control/game_play.h"
#include "run/world/lines.h"

namespace kolvar {

KOLVAR_COMPONENT(Eo_BoxBallons, EoBase)
KOLVAR_COMPONENT(Eo_TrafficCylinder)
KOLVAR_COMPONENT(Eo_Pipe)

namespace {

bool IsTaxi(const Collider& other) { return other.GetNode()->Tag() == "Player"; }

const Lines* RunLines() {
  const GamePlay* run = GamePlay::Instance;
  return run ? run->_lines.Get() : nullptr;
}

}  // namespace

void Eo_BoxBallons::Spawn(const std::string& id, Vec3 pos, int line_index) {
  IsUsed = false;
  EoBase::Spawn(id, pos, line_index);
  if (ExplosionParticle) ExplosionParticle->SetActive(false);
  MyAnimator->SetBool("GoAway", false);
  lerpD = Random::Range(MinTime, MaxTime);
  Lerp();
}

void Eo_BoxBallons::Lerp() {
  rightToLeft = !rightToLeft;
  const Lines* lines = RunLines();
  if (!lines || lines->Count() == 0) return;
  const float first = lines->GetLineZ(0);
  const float last = lines->GetLineZ(lines->Count() - 1);
  startLerp = rightToLeft ? first : last;
  endLerp = rightToLeft ? last : first;
  lerpT = 0;
}

void Eo_BoxBallons::OnFrame() {
  if (IsUsed) return;
  lerpT += Time::Delta();
  // A crossing time of zero counts as finished instead of dividing by zero.
  const float flow = lerpD > 0 ? lerpT / lerpD : 1.f;
  const float eased = MathHelper::GetEaseFlow(flow, VeskEaseMode::CubicInOut);
  if (eased >= 1) {
    Lerp();
    return;
  }
  GetNode()->SetZ(startLerp + (endLerp - startLerp) * Clamp01(eased));
}

void Eo_BoxBallons::OnTriggerEnter(Collider& other) {
  if (IsUsed || !IsTaxi(other)) return;
  IsUsed = true;
  MyAnimator->SetBool("GoAway", true);
  if (GamePlay* run = GamePlay::Instance) {
    run->AddCoin(CoinValue, GamePlay::AddCoinType::Env, BoxTransform->Position(), kFlyingCoins);
  }
  if (ExplosionParticle) ExplosionParticle->SetActive(true);
  if (Sfx) Sfx->Play();
  // A parcel placed again must not keep an earlier pending sound beside the new one.
  CancelDelayed("playSfx2");
  Delay("playSfx2", kSecondSoundDelay, [this] { playSfx2(); });
}

void Eo_BoxBallons::playSfx2() {
  if (Sfx2) Sfx2->Play();
}

void Eo_TrafficCylinder::OnTriggerEnter(Collider& other) {
  Node& toucher = *other.GetNode();
  if (IsDown || toucher.Name() == "CarTrigger" || !AvaibleLayers.Contains(toucher.Layer())) return;
  IsDown = true;
  AttackerObj = &toucher;
  // It turns its back to what hit it, about the vertical only, and falls that way.
  const Vec3 from = AvatarTransform->Position();
  const Vec3 to = toucher.Position();
  Vec3 euler = AvatarTransform->LocalEuler();
  // A toucher 3 units along x and level in z gives 90 degrees; one 3 units along z and level in x
  // gives 0.
  euler.y = glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
  AvatarTransform->SetLocalEuler(euler);
  MyAnimator->SetBool("Down", true);
  // IsDown was tested above, so further touches while the cone lies there count no second crash
  // for the quests.
  if (toucher.Tag() == "Player" && QuestManager::Instance) {
    const GamePlay* run = GamePlay::Instance;
    const float travelled = run && run->MyCar ? run->MyCar->DistanceTraveled : 0.f;
    QuestManager::Instance->CrashedIntoObstacle(ObstacleType::Cone, RoundToInt(travelled));
  }
}

void Eo_TrafficCylinder::OnTriggerExit(Collider& other) {
  Node& toucher = *other.GetNode();
  if (!AvaibleLayers.Contains(toucher.Layer()) || AttackerObj.Get() != &toucher) return;
  IsDown = false;
  AttackerObj = nullptr;
  MyAnimator->SetBool("Down", false);
}

void Eo_Pipe::SetActive(bool active) {
  isActive = active;
  // Restarting the clock here gives each phase a full Timer: at 1.5 seconds, spray and rest repeat
  // about every 3 seconds.
  currentTime = 0;
  if (MyCol) MyCol->SetEnabled(active);
  for (const Ref<ParticleEmitter>& spray : Particles) {
    if (!spray) continue;
    active ? spray->Play() : spray->Stop();
  }
  if (MySfx) active ? MySfx->Play() : MySfx->Stop();
}

void Eo_Pipe::OnFrame() {
  currentTime += Time::Delta();
  if (currentTime >= Timer) SetActive(!isActive);
}

void Eo_Pipe::OnTriggerEnter(Collider& other) {
  if (!IsTaxi(other)) return;
  GamePlay* run = GamePlay::Instance;
  const Lines* lines = RunLines();
  if (!run || !run->MyCar || !lines || lines->Count() == 0) return;
  const int last = lines->Count() - 1;
  run->MyCar->ChangeLine(last, lines->GetLineZ(last), kShoveRatio);
}

}  // namespace kolvar
