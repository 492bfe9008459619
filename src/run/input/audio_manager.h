#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace kolvar {

class SoundClip;
class SoundSource;

/// The run's voice queue: everyone who speaks waits for the line before.
class AudioManager : public Component {
 public:
  enum class PlayerState { Stop, Play };

  /// One line, in one or more takes. It belongs to whoever speaks it.
  struct AudioPart {
    static constexpr float kForever = -1;

    std::string Name;  ///< A note for whoever edits the list.
    std::vector<Asset<SoundClip>> Clip;
    float MaxWait = kForever;  ///< Seconds of game time in the queue after which it is dropped.
    bool Instant = false;      ///< For its owner to hand to `Play`.
    double AddTime = 0;        ///< When it was last queued.
    int LastClip = 0;

    KOLVAR_FIELDS(Name, Clip, MaxWait, Instant)
  };

  /// A part in the queue, and the object that holds it.
  struct Entry {
    AudioPart* part;
    Ref<const Object> owner;
  };

  static inline Ref<AudioManager> Instance;

  Ref<SoundSource> Player;
  std::deque<Entry> PlayList;  ///< The first is playing.
  PlayerState CurrentPlayerState = PlayerState::Stop;

  /// An instant line cuts off the one playing and all that wait. `part` must live as long as
  /// `owner`, whose end takes it out of the queue.
  void Play(const Object* owner, AudioPart& part, bool instant);

  KOLVAR_FIELDS(Player)

 private:
  void OnCreate() override { Instance = this; }
  void OnDisable() override;
  void OnFrame() override;

  void PlayNext();
};

}  // namespace kolvar
