/*
 * Looks up the first dialogue of the asked type and hands its Normal part to the shared voice
 * queue.
 */
#include "run/input/driver_voice.h"

#include "engine/audio/sound_clip.h"
#include "engine/content/register.h"

namespace kolvar {

KOLVAR_COMPONENT(DriverVoice)

void DriverVoice::Play(VoiceType type) {
  for (DialoguesClass& dialogue : Dialogues) {
    if (dialogue.Type != type) continue;
    dialogue.Normal.Instant = dialogue.Instant;
    // The queue reads the wait from the part, and -1 converts to exactly kForever.
    dialogue.Normal.MaxWait = static_cast<float>(dialogue.MaxWait);
    if (AudioManager* queue = AudioManager::Instance) {
      queue->Play(this, dialogue.Normal, dialogue.Instant);
    }
    return;
  }
}

void DriverVoice::DeleteGoodAndBad() {
  for (DialoguesClass& dialogue : Dialogues) {
    dialogue.Good = {};
    dialogue.Bad = {};
  }
}

}  // namespace kolvar
