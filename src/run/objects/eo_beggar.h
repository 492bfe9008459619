#pragma once

#include "engine/physics/contact.h"
#include "run/input/audio_manager.h"
#include "run/objects/eo_base.h"

namespace kolvar {

/// A beggar at the kerb beside lane 0. A taxi that drives past him in that lane pays him.
class EoBeggar : public EoBase, public ContactListener {
 public:
  Ref<Node> CoinFall;  ///< Coins dropping into his bowl.
  AudioManager::AudioPart Audios;

  bool MoneyTaked = false;

  void Spawn(const std::string& id, Vec3 pos, int line_index) override;
  /// Once a placement.
  void TakeMoney();

  KOLVAR_FIELDS(CoinFall, Audios)

 private:
  /// Half the time the driver speaks as he pays, and otherwise the beggar thanks him.
  static constexpr float kDriverSpeaksChance = 0.5f;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace kolvar
