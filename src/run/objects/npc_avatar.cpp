/*
 * Keeps a fixed set of pedestrian figures and lends them out by moving their nodes. OnStart makes
 * ItemCount hidden figures, GetFree finds one, Borrow puts it under a holder and shows it, and
 * GiveBack reverses that. Being inactive is the sole mark of a free figure, so Borrow must follow
 * GetFree before the next request, or both requests get the same one.
 */
#include "run/objects/npc_avatar.h"

#include "core/boot/main_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/render/sprite.h"
#include "run/objects/npc_audios.h"

namespace kolvar {

KOLVAR_COMPONENT(NpcAvatar)
KOLVAR_COMPONENT(NpcAvatarManager)

void NpcAvatar::OnCreate() {
  if (MyVoice && NpcAudios::Instance) {
    MyVoiceInstance = NpcAudios::Instance->GetVoice(MyType, MyVoice);
  }
}

void NpcAvatar::GetRefrences() { MyAnimator = GetNode()->Get<Animator>(); }

void NpcAvatar::Borrow(Node* holder) {
  GetNode()->SetParent(holder, Node::Keep::LocalPose);
  GetNode()->SetLocalPosition(Vec3(0));
  GetNode()->SetLocalRotation(kNoRotation);
  GetNode()->SetActive(true);
}

void NpcAvatar::GiveBack() {
  Node* pool = NpcAvatarManager::Instance ? NpcAvatarManager::Instance->GetNode() : nullptr;
  GetNode()->SetActive(false);
  GetNode()->SetParent(pool);
}

void NpcAvatarManager::OnStart() {
  std::vector<Template<>> figures =
      MainManager::Instance ? MainManager::Instance->GetAvailbleNpcs() : std::vector<Template<>>();
  // The local list also serves when the manager names no figures; if both are empty, the pool
  // stays empty and GetFree returns null.
  if (figures.empty()) figures = Prefab;
  if (figures.empty()) return;
  for (int i = 0; i < ItemCount; ++i) {
    Node* figure = Random::Pick(figures).Instantiate(GetNode());
    figure->SetActive(false);
    Items.emplace_back(figure->Get<NpcAvatar>());
  }
}

NpcAvatar* NpcAvatarManager::GetFree() {
  for (const Ref<NpcAvatar>& item : Items) {
    if (item && !item->GetNode()->IsActive()) return item;
  }
  Log::Warning("Pool:{}, not have enough fish.", GetNode()->Name());
  return nullptr;
}

}  // namespace kolvar
