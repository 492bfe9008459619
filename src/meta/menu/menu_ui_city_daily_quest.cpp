/*
 * Fills the daily quest panel from QuestManager, MainManager and NecessaryInfo; a claim or a skip
 * changes that shared state first and then calls Refresh, which reads it all anew.
 */
#include "meta/menu/menu_ui_city_daily_quest.h"

#include "core/boot/main_manager.h"
#include "core/boot/necessary_info.h"
#include "core/quests/quest_manager.h"
#include "core/storage/coin_system.h"
#include "core/text/math_helper.h"
#include "core/text/persian_lang.h"
#include "engine/content/register.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(Menu_UI_City_DailyQuest)

namespace {

constexpr int kQuestLineLength = 30;

}  // namespace

void Menu_UI_City_DailyQuest::OnStart() {
  started_ = true;
  MainManager::Instance->RefreshDailyQuest();
  Refresh();
}

// OnStart brings the daily quest up to date before the first Refresh; until it has run, enabling
// the panel draws nothing, and each later enabling draws it again.
void Menu_UI_City_DailyQuest::OnEnable() {
  if (started_) Refresh();
}

void Menu_UI_City_DailyQuest::Refresh() {
  const Quest& quest = QuestManager::Instance->DailyQuest();
  const NecessaryInfo& info = *NecessaryInfo::Instance;
  QuestTitleText->text = MathHelper::BreakIntoLines(quest.GetDescriptionText(), kQuestLineLength) +
                         "<color=#9A9A9A>" + quest.GetToGoText() + "</color>";
  RewardCoinText->text = FillIn(PersianLang::GetText("جایزه * سکه"), info.DailyQuestCoinReward);

  // A finished quest shows the claim button, or the tick once claimed; an unfinished one shows
  // only the skip button, whatever the claim flag says.
  const bool finished = quest.Finished();
  const bool claimed = MainManager::Instance->DailyQuestRewardClaimed;
  TickObj->SetActive(finished && claimed);
  TommorowObj->SetActive(finished && claimed);
  ClaimButtonObj->SetActive(finished && !claimed);
  SkipButtonObj->SetActive(!finished);
  if (!finished) {
    SkipText->text = FillIn(PersianLang::GetText("رد کردن با * الماس"), info.DailyQuestGemToNext);
  }
}

void Menu_UI_City_DailyQuest::ClaimCoin() {
  CoinSystem::Instance->AddCoin(NecessaryInfo::Instance->DailyQuestCoinReward);
  MainManager::Instance->DailyQuestRewardClaimed = true;
  Refresh();
}

void Menu_UI_City_DailyQuest::OnSkipClick() {
  MainManager::Instance->SkipDailyQuest();
  Refresh();
}

}  // namespace kolvar
