/*
 * Turns rewards into coins in the wallet and into the run's totals. AddCoin takes off the story
 * cut and either pays at once or sends coins flying and pays from their callback. Pay rounds the
 * amount, then tells the wallet and the quests. The run's totals count the full value, before the
 * cut.
 */
#include "core/boot/main_manager.h"
#include "core/boot/necessary_info.h"
#include "core/ports.h"
#include "core/quests/quest_manager.h"
#include "core/storage/coin_system.h"
#include "core/ui/coin_visualizer.h"
#include "engine/base/enum_names.h"
#include "engine/base/format.h"
#include "engine/base/math.h"
#include "run/control/game_play.h"
#include "run/input/driver_voice.h"

namespace kolvar {

namespace {

/// What the owner of a story car leaves of each payment.
float ShareAfterStoryCut() {
  const MainManager* game = MainManager::Instance;
  const StoryDatabasePort* story = StoryDatabasePort::Attached;
  // With no game or no story attached nothing is cut; a cut of 0.2 would leave a share of 0.8.
  if (!game || !story) return 1;
  return 1 - story->GetStoryCut(game->IsStoryGame);
}

}  // namespace

// Payments below one coin are gathered until they pass 1. Three payments of 0.4 give 0, 0 and then
// 1, as the sum reaches 1.2, and the gathering starts again from 0. A payment of 1 or more is
// rounded by itself and leaves the gathered part alone.
int GamePlay::_getFullCoin(float coins) {
  if (coins >= 1) return RoundToInt(coins);
  half_coins_ += coins;
  if (half_coins_ <= 1) return 0;
  const int paid = RoundToInt(half_coins_);
  half_coins_ = 0;
  return paid;
}

void GamePlay::CountEarnings(int value, AddCoinType type) {
  switch (type) {
    case AddCoinType::Passenger:
      PassengerCoin += value;
      break;
    case AddCoinType::Env:
    case AddCoinType::NearMiss:
    case AddCoinType::BrideCoin:
      EnvCoinCount += value;
      break;
    case AddCoinType::None:
    case AddCoinType::MiniGame:
      break;
  }
}

void GamePlay::Pay(float coins, bool mute) {
  const int amount = _getFullCoin(coins);
  if (CoinSystem* wallet = CoinSystem::Instance) wallet->AddCoin(amount, mute);
  if (QuestManager* quests = QuestManager::Instance) quests->EarnedMoney(amount);
}

void GamePlay::AddCoin(int value, AddCoinType type) {
  Pay(ShareAfterStoryCut() * static_cast<float>(value), type == AddCoinType::Env);
  CountEarnings(value, type);
}

void GamePlay::AddCoin(int value, AddCoinType type, Vec3 pos, int count) {
  // The share is fixed when the reward is earned, so coins still in flight are paid at that rate.
  const float share = ShareAfterStoryCut();
  CountEarnings(value, type);
  CoinSystem* wallet = CoinSystem::Instance;
  CoinVisualizer* flights = CoinVisualizer::Instance;
  if (!wallet || !flights) {
    Pay(share * static_cast<float>(value), false);
    return;
  }
  wallet->SetState(CoinSystem::VisibilityState::IsShowen);
  const std::string id = Format("{}{}{}{}", EnumName(type), value, pos.x, count);
  // The coins may land after the run is gone, so the callback checks this reference before paying.
  const Ref<GamePlay> self = this;
  flights->ShowCoin(id, pos, wallet->CoinPos, count, [self, share, value] {
    if (self) self->Pay(share * static_cast<float>(value), false);
  });
}

bool GamePlay::CountsForNearMiss(Node& object) { return IsTrafficOrPolice(object); }

void GamePlay::SetNearMiss(bool /*right*/, Node& object) {
  ++NearMissCount;
  ShowNearMissPopUp(object);
  AddCoin(NecessaryInfo::Instance->NearMissReward, AddCoinType::NearMiss, object.Position(), 1);
  if (QuestManager* quests = QuestManager::Instance) quests->NearMiss();
  if (MyDriverVoice) MyDriverVoice->Play(DriverVoice::VoiceType::moe);
  // Raised directly and not through MakeTrafficTicket, which would also take honor and count a
  // ticket.
  OnPlayerTakeTicketEvent.Raise(Offenses::NearMiss);
}

}  // namespace kolvar
