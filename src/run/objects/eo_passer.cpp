/*
 * Walks a borrowed figure back and forth in local x until the taxi touches its trigger. WalkTo
 * sets up one leg, OnFrame plays it and starts the opposite one. Escape ends the pacing for the
 * rest of the placement, and the next Spawn clears the fright.
 */
#include "run/objects/eo_passer.h"

#include <cmath>

#include "core/boot/necessary_info.h"
#include "core/quests/honor.h"
#include "core/quests/quest_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "run/control/game_play.h"
#include "run/input/driver_voice.h"
#include "run/objects/npc_avatar.h"

namespace kolvar {

KOLVAR_COMPONENT(EoPasser, EoBase)
KOLVAR_COMPONENT(EoPasserTrigger)

void EoPasser::Spawn(const std::string& id, Vec3 pos, int line_index) {
  EoBase::Spawn(id, pos, line_index);
  MyAvatar = NpcAvatarManager::Instance ? NpcAvatarManager::Instance->GetFree() : nullptr;
  if (!MyAvatar) {
    Deactive();
    return;
  }
  MyAvatar->Borrow(VisualTransform);
  frightened_ = false;
  SetFigureBool("Fosh", false);
  WalkTo(WalkX);
}

void EoPasser::Deactive() {
  if (MyAvatar) MyAvatar->GiveBack();
  MyAvatar = nullptr;
  // WalkTo reads the figure without a check, so pacing has to stop when the figure is given back.
  walking_ = false;
  EoBase::Deactive();
}

void EoPasser::WalkTo(float x) {
  from_x_ = VisualTransform->LocalPosition().x;
  to_x_ = x;
  clock_ = 0;
  // At 0.5 s a unit, a first leg from 0 to 3 takes 1.5 s. The later legs between 3 and -3 cover 6
  // units and take 3 s.
  seconds_ = MyAvatar->WalkTimeMeter * std::abs(x - from_x_);
  walking_ = true;
  SetFigureBool("Walk", true);
  MyAvatar->GetNode()->SetLocalScale(1);
  const Vec3 scale = VisualTransform->LocalScale();
  VisualTransform->SetLocalScale(Vec3(x > from_x_ ? 1.f : -1.f, scale.y, scale.z));
}

void EoPasser::OnFrame() {
  if (!walking_ || frightened_) return;
  clock_ += Time::Delta();
  const float t = seconds_ > 0 ? clock_ / seconds_ : 1.f;
  Vec3 local = VisualTransform->LocalPosition();
  local.x = Lerp(from_x_, to_x_, t);
  VisualTransform->SetLocalPosition(local);
  if (t >= 1) WalkTo(-to_x_);
}

void EoPasser::EnterTrigger(Collider& other) {
  if (other.GetNode()->Tag() == "Player") Escape();
}

void EoPasser::Escape() {
  // The trigger can fire again while the taxi passes, and honor must be taken only once.
  if (frightened_ || !MyAvatar) return;
  frightened_ = true;
  walking_ = false;
  if (NecessaryInfo::Instance && Honor::Instance) {
    Honor::Instance->Decrease(NecessaryInfo::Instance->PasserHonorDecrease);
  }
  GamePlay* run = GamePlay::Instance;
  // When the driver is drawn but has no voice, the pedestrian's own cry is used instead.
  if (Random::Value() < kDriverSwearChance && run && run->MyDriverVoice) {
    run->MyDriverVoice->Play(DriverVoice::VoiceType::aber_fosh);
  } else if (MyAvatar->MyVoiceInstance) {
    MyAvatar->MyVoiceInstance->Play(NpcVoice::VoiceType::tarsidan);
  }
  if (QuestManager::Instance) QuestManager::Instance->ScaredPeople(MyAvatar->MyType);
  SetFigureBool("Walk", false);
  SetFigureBool("Fosh", true);
}

void EoPasser::SetFigureBool(std::string_view name, bool value) {
  if (MyAvatar && MyAvatar->MyAnimator) MyAvatar->MyAnimator->SetBool(name, value);
}

void EoPasserTrigger::OnTriggerEnter(Collider& other) {
  // The volume sits on its own component, so the contact is handed to the pedestrian, who checks
  // the tag.
  if (Parent) Parent->EnterTrigger(other);
}

}  // namespace kolvar
