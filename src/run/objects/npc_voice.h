#pragma once

#include <string>
#include <vector>

#include "run/input/audio_manager.h"

namespace kolvar {

/// The lines of one kind of pedestrian, which every figure of that kind speaks through.
class NpcVoice : public Component {
 public:
  enum class VoiceType {
    bar,              ///< Asks for a parcel to be fetched.
    darbast,          ///< Wants the cab to themselves.
    hol_dadan,        ///< Asks for a push.
    hol_tashakor,     ///< Thanks for the push.
    mahdode_ghermez,  ///< Set down with a normal or angry meter.
    mahdode_sabz,     ///< Set down with a happy meter.
    moe,              ///< A near miss.
    piade_shodan,     ///< Reached the place.
    savar_nashodan,   ///< Will not get in.
    savar_taxi,       ///< Has got in.
    tarsidan,         ///< Frightened by the taxi.
    komak,            ///< Asks for help.
    komak_tashakor,   ///< Thanks for the help.
  };

  struct DialoguesClass {
    std::string Name;  ///< A note for whoever edits the list.
    VoiceType Type = VoiceType::bar;
    AudioManager::AudioPart AudioPart;
    int MaxWait = -1;
    bool Instant = false;

    KOLVAR_FIELDS(Name, Type, AudioPart, MaxWait, Instant)
  };

  /// No pedestrian's line waits in the queue longer than this.
  static constexpr float kMaxWait = 2;

  std::vector<DialoguesClass> Dialogues;

  /// Queues the first line of that type; a type without a line is silent.
  void Play(VoiceType type);

  KOLVAR_FIELDS(Dialogues)
};

}  // namespace kolvar
