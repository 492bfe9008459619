#include "run/objects/npc_voice.h"

#include <algorithm>

#include "engine/audio/sound_clip.h"
#include "engine/content/register.h"

namespace kolvar {

KOLVAR_COMPONENT(NpcVoice)

void NpcVoice::Play(VoiceType type) {
  auto line = std::ranges::find(Dialogues, type, &DialoguesClass::Type);
  if (line == Dialogues.end() || !AudioManager::Instance) return;
  line->AudioPart.MaxWait = kMaxWait;
  // Reaching the place always cuts in, since the passenger is leaving.
  const bool instant = type == VoiceType::piade_shodan || line->Instant;
  AudioManager::Instance->Play(this, line->AudioPart, instant);
}

}  // namespace kolvar
