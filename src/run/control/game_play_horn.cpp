/*
 * Gives the horn's sound source its clip when the component is created.
 */
#include "run/control/game_play_horn.h"

#include "core/tables/audio_db.h"
#include "engine/audio/sound_source.h"
#include "engine/content/register.h"

namespace kolvar {

KOLVAR_COMPONENT(GamePlay_Horn)

void GamePlay_Horn::OnCreate() {
  const auto& horns = AudioDB::Instance->Horns;
  const int chosen = AudioDB::CurrentSelectedHorn;
  // With 3 horns, a choice of 5 or -1 falls back to horn 0; an empty table leaves the clip alone.
  if (chosen >= 0 && chosen < static_cast<int>(horns.size())) {
    MyAudio->clip = horns[chosen].Clip;
  } else if (!horns.empty()) {
    MyAudio->clip = horns.front().Clip;
  }
}

}  // namespace kolvar
