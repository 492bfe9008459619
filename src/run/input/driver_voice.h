#pragma once

#include <string>
#include <vector>

#include "run/input/audio_manager.h"

namespace kolvar {

/// Everything that one driver says.
class DriverVoice : public Component {
 public:
  enum class VoiceType {
    aber_fosh,     ///< At a frightened pedestrian.
    bar,           ///< Going for a parcel.
    benzin,        ///< Refuelling from the can.
    benzin_kam,    ///< Stalling for lack of fuel.
    benzin_tamam,  ///< Out of fuel.
    chale,         ///< Over a bump.
    dozd,          ///< This and the next three are about a thief.
    dozd_gereftan,
    dozd_nagereftan,
    dozd_taghib,
    geda,       ///< Paying a beggar.
    hava_barf,  ///< Snow, rain and sunshine.
    hava_baron,
    hava_saf,
    holdadan,  ///< Pushing a car: before and after.
    holdadan_tamam,
    jarime,         ///< A ticket.
    komak_salmand,  ///< Helping an elder across: before and after.
    komak_salmand_tamam,
    mashin_kharab,    ///< Stalling for wear.
    moe,              ///< A near miss.
    mosabeghe,        ///< A race.
    mosafer_pol_kam,  ///< A normal, an angry and a happy fare.
    mosafer_pol_no,
    mosafer_pol_ok,
    mosafer_savar,      ///< A passenger has boarded.
    piadeshodan,        ///< Getting out.
    polic_didan,        ///< Seeing the police.
    polic_donbal,       ///< Chased by them.
    posht_cheragh,      ///< Waiting at a red light.
    radkardan_cheragh,  ///< Running one.
    shishe_kasif,       ///< Mud on the windscreen.
    start_no,           ///< The engine caught after a very long, a short and a long time.
    start_ok,
    start_sakht,
    tasadof_mane,    ///< After hitting an obstacle.
    tasadof_mashin,  ///< After hitting a car.
  };

  struct DialoguesClass {
    std::string Name;  ///< A note for whoever edits the list.
    VoiceType Type = VoiceType::aber_fosh;
    AudioManager::AudioPart Good, Normal, Bad;  ///< By mood; only `Normal` is ever played.
    int MaxWait = -1;                           ///< Seconds; -1 waits for ever.
    bool Instant = false;

    KOLVAR_FIELDS(Name, Type, Good, Normal, Bad, MaxWait, Instant)
  };

  std::vector<DialoguesClass> Dialogues;

  /// A driver who has no such line says nothing.
  void Play(VoiceType type);
  /// An authoring tool.
  void DeleteGoodAndBad();

  KOLVAR_FIELDS(Dialogues)
};

}  // namespace kolvar
