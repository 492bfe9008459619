/*
 * Pays coins for a finished daily quest and for a watched advert, and decides when the quest moves
 * on and when an advert is due. Both payments go through `AnnounceCoins`, which hands the message
 * box a callback that adds the coins. `Scenes::SceneLoaded` asks for the advert whenever the
 * normal run's scene starts.
 */
#include "core/boot/main_manager.h"
#include "core/boot/necessary_info.h"
#include "core/online/interestial_ad_manager.h"
#include "core/quests/quest_manager.h"
#include "core/storage/coin_system.h"
#include "core/tables/specials_db.h"
#include "core/text/math_helper.h"
#include "core/ui/message_box.h"
#include "engine/platform/clock.h"

namespace kolvar {
namespace {

// "* coins, the reward for yesterday's daily mission" and "... for the advert video, to you".
constexpr char kDailyRewardText[] = "ﻞﺒﻗ ﺯﻭﺭ ﻪﻧﺍﺯﻭﺭ ﺖﯾﺭﻮﻣﺎﻣ ﻩﺰﯾﺎﺟ ﻪﻜﺳ *";
constexpr char kAdRewardText[] = "ﺎﻤﺷ ﻪﺑ ﯽﺗﺎﻐﯿﻠﺒﺗ ىﻮﯾﺪﯾﻭ ﻩﺰﯾﺎﺟ ﻪﻜﺳ *";

void AnnounceCoins(std::string_view text, int coins) {
  MessageBox::Instance->ShowReward(FillIn(text, coins), "",
                                   [coins] { CoinSystem::Instance->AddCoin(coins); });
}

void MoveToNextDailyQuest() {
  QuestManager::Instance->DailyQuest().Finish();
  QuestManager::Instance->MakeNewDailyQuest();
}

}  // namespace

void MainManager::RefreshDailyQuest() {
  const int today = Clock::Now().DayOfYear() + FakeDailyDayAdd;
  if (LastDaySetDailyQuest == today) return;

  // Settled before `MoveToNextDailyQuest`, which finishes the quest whether or not the player did,
  // so `Finished()` would no longer tell them apart.
  if (QuestManager::Instance->DailyQuest().Finished() && !DailyQuestRewardClaimed) {
    AnnounceCoins(kDailyRewardText, NecessaryInfo::Instance->DailyQuestCoinReward);
  }
  DailyQuestRewardClaimed = false;
  LastDaySetDailyQuest = today;
  MoveToNextDailyQuest();
}

void MainManager::SkipDailyQuest() {
  // `LastDaySetDailyQuest` stays as it was, so the usual change on the next day still happens.
  CoinSystem::Instance->UseGem(NecessaryInfo::Instance->DailyQuestGemToNext, true, [](bool paid) {
    if (paid) MoveToNextDailyQuest();
  });
}

bool MainManager::CanPlayAds() const {
  return ManualCanPlayAds && !SpecialsDB::Instance->IsBought(SpecialsDB::Type::BlockAds);
}

void MainManager::ShowAdBetweenScenes() {
  // With a last time of 100 and a delay of 60, the next advert is due once game time passes 160.
  const bool is_due = !IsToturial && CanPlayAds() && Time::Now() > AdForce_LastTime + AdForce_Delay;
  if (!is_due || !InterestialAdManager::Instance->IsAdAvailable()) return;

  const auto reward = Guard(this, [this](AdShowResult result, const std::string& /*network*/) {
    if (!WasWatched(result)) return;
    // Set only after a watched advert, so one that was closed early leaves the next still due.
    AdForce_LastTime = static_cast<float>(Time::Now());
    AnnounceCoins(kAdRewardText, AdForce_Reward);
  });
  InterestialAdManager::Instance->ShowAd(reward, "between_scenes", true);
}

}  // namespace kolvar
