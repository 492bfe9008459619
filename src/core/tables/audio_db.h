#pragma once

#include <string>
#include <vector>

#include "core/storage/saved.h"
#include "engine/content/asset.h"
#include "engine/content/declare.h"
#include "engine/scene/world_local.h"

namespace kolvar {

class SoundClip;
class Sprite;

/// Radio tracks and horns: content/DataBases/AudiosDB.yaml.
class AudioDB {
 public:
  struct MusicItem {
    std::string Name;  ///< "Music 1", "Horn 1" and so on, by position.
    std::string FarsiName;
    Asset<SoundClip> Clip;
    int Priority = 0;
    float Price = 0;  ///< Coins; 0 is free.
    Asset<Sprite> Avatar;

    bool IsBuyyed() const;
    void SetIsBuyyed(bool owned) const;

    KOLVAR_FIELDS(FarsiName, Clip, Priority, Price, Optional(Avatar))
  };

  static WorldLocal<AudioDB> Instance;

  /// A position in `Musics`; -1 until one is chosen.
  static inline Saved<int> CurrentSelectedMusic{"CurrentSelectedMusic", -1};
  static inline Saved<bool> IsShuffleMusics{"IsShuffleMusics", true};
  /// A position in `Horns`.
  static inline Saved<int> CurrentSelectedHorn{"CurrentSelectedHorn"};

  std::vector<MusicItem> Musics;
  std::vector<MusicItem> Horns;

  /// Names the items by position, and numbers a track that has no title of its own.
  void Validate();
  /// An authoring tool: sorts the tracks.
  void SortCarsByPriority();

  KOLVAR_FIELDS(Musics, Horns)
};

}  // namespace kolvar
