/*
 * Lets the taxi pay the beggar once for each placement, on touching his trigger.
 */
#include "run/objects/eo_beggar.h"

#include "engine/audio/sound_clip.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "run/control/game_play.h"

namespace kolvar {

KOLVAR_COMPONENT(EoBeggar, EoBase)

void EoBeggar::Spawn(const std::string& id, Vec3 pos, int line_index) {
  EoBase::Spawn(id, pos, line_index);
  MoneyTaked = false;
  // A pooled beggar may still show the coins of his last placement.
  CoinFall->SetActive(false);
}

void EoBeggar::OnTriggerEnter(Collider& other) {
  if (other.GetNode()->Tag() == "Player") TakeMoney();
}

void EoBeggar::TakeMoney() {
  if (MoneyTaked) return;
  MoneyTaked = true;
  // One draw settles who speaks: 0.3 gives the line to the driver, 0.7 to the beggar, so never
  // both.
  const bool driver_speaks = Random::Value() < kDriverSpeaksChance;
  if (GamePlay::Instance) GamePlay::Instance->BeggarWantMoney(driver_speaks);
  if (!driver_speaks && AudioManager::Instance) {
    AudioManager::Instance->Play(this, Audios, Audios.Instant);
  }
  CoinFall->SetActive(true);
}

}  // namespace kolvar
