#pragma once

#include "run/input/audio_manager.h"
#include "run/traffic/car_npc.h"

namespace kolvar {

/// A wedding car, dressed in ribbons and flowers, that drives the lanes as traffic does. Honk
/// beside it and the wedding throws the taxi a coin, up to its gifts; a thank-you comes with
/// every fifth, and once nothing is left a honk only makes them cross.
class EoBrideCar : public CarNPC {
 public:
  int GiftCoinCount = 12;      ///< Coins a placement.
  float GiftCoinMinRatio = 8;  ///< A honk counts from this far along the road, or nearer.
  AudioManager::AudioPart ThanksAudio;
  AudioManager::AudioPart AngryAudio;

  int currentGaveCoinCount = 0;

  void Spawn(const std::string& id, Vec3 pos, int line_index) override;
  void Instance_OnCarHorn(float x, int lane);

  KOLVAR_FIELDS(GiftCoinCount, GiftCoinMinRatio, ThanksAudio, AngryAudio)

 protected:
  void OnHorn(float x, int lane) override { Instance_OnCarHorn(x, lane); }

 private:
  /// A thank-you with every this many coins.
  static constexpr int kThanksEvery = 5;
};

}  // namespace kolvar
