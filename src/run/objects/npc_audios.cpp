/*
 * Looks a voice up by kind and, on a miss, makes it under this node and remembers it, so later
 * calls for that kind ignore `v`.
 */
#include "run/objects/npc_audios.h"

#include <algorithm>

#include "engine/audio/sound_clip.h"
#include "engine/content/register.h"
#include "run/objects/npc_voice.h"

namespace kolvar {

KOLVAR_COMPONENT(NpcAudios)

NpcVoice* NpcAudios::GetVoice(NpcAvatarType t, const Template<NpcVoice>& v) {
  auto found = std::ranges::find(Voices, t, &AC::Type);
  if (found != Voices.end()) return found->Voice;
  NpcVoice* voice = v.Instantiate(GetNode());
  Voices.push_back({t, voice});
  return voice;
}

}  // namespace kolvar
