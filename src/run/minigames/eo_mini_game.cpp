/*
 * Sends the player into a randomly drawn mini-game when a collider tagged Player enters the gate,
 * and switches the gate off.
 */
#include "run/minigames/eo_mini_game.h"

#include "engine/base/json.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/scene/world_local.h"
#include "run/control/game_play.h"

namespace kolvar {

KOLVAR_COMPONENT(EoMiniGame, EoBase)

namespace {

WorldLocal<int> last_mini_game([] { return -1; });

}  // namespace

int EoMiniGame::LastMiniGame() { return *last_mini_game; }

void EoMiniGame::CheckContent() {
  if (MiniGamesName.empty()) throw DataError("MiniGamesName needs at least one scene");
}

int EoMiniGame::GetRandomMinigame() {
  const int count = static_cast<int>(MiniGamesName.size());
  if (count <= 1) return 0;
  int index = Random::Range(0, count);
  // The cap keeps the loop finite. With two scenes a repeat needs 22 equal draws in a row.
  for (int i = 0; i < kRedraws && index == *last_mini_game; ++i) index = Random::Range(0, count);
  *last_mini_game = index;
  return index;
}

void EoMiniGame::OnTriggerEnter(Collider& other) {
  if (other.GetNode()->Tag() != "Player") return;
  const std::string name = MiniGamesName.at(GetRandomMinigame());
  Deactive();
  // Without a run in progress the gate still goes, but no mini-game starts.
  if (GamePlay* run = GamePlay::Instance) run->StartMiniGame(name);
}

}  // namespace kolvar
