/*
 * Loads the tracks and horns, names them by position and keeps what the player owns in the save
 * under those names. `Validate` therefore has to run before any ownership call, which `LoadTable`
 * sees to.
 */
#include "core/tables/audio_db.h"

#include <algorithm>

#include "core/storage/user_data.h"
#include "core/tables/load_table.h"
#include "core/text/display_text.h"
#include "engine/audio/sound_clip.h"
#include "engine/base/format.h"
#include "engine/render/sprite.h"

namespace kolvar {
namespace {

// Part of the saved key, as in "Music 1IsBuyyed": with another spelling, owned items would read as
// not owned.
constexpr char kOwned[] = "IsBuyyed";

}  // namespace

WorldLocal<AudioDB> AudioDB::Instance([] { return LoadTable<AudioDB>("DataBases/AudiosDB"); });

bool AudioDB::MusicItem::IsBuyyed() const { return UserData::GetBool(Name + kOwned); }

void AudioDB::MusicItem::SetIsBuyyed(bool owned) const { UserData::SetBool(Name + kOwned, owned); }

void AudioDB::Validate() {
  for (int number = 0; MusicItem & track : Musics) {
    track.Name = Format("Music {}", ++number);
    if (track.FarsiName.empty()) track.FarsiName = ToDisplayText(Format("آهنگ {}", number));
  }
  for (int number = 0; MusicItem & horn : Horns) horn.Name = Format("Horn {}", ++number);
}

// Tracks of equal priority keep their order. Names move with their tracks until the next
// `Validate` numbers them afresh.
void AudioDB::SortCarsByPriority() { std::ranges::stable_sort(Musics, {}, &MusicItem::Priority); }

}  // namespace kolvar
