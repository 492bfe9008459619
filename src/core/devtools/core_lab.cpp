/*
 * Drives the coin, quest and message services from buttons and shows the player's profile, the
 * daily quest and the quest rows. Refresh rebuilds those texts from the services, so whatever
 * changes quest progress has to call it afterwards. A make-believe run ends in EndRun, either with
 * a plain Refresh or through the panel, whose closing leads back to Refresh. The services'
 * singletons must exist before OnStart.
 */
#include "core/devtools/core_lab.h"

#include "core/boot/black_page.h"
#include "core/boot/core.h"
#include "core/quests/nick_name_settings.h"
#include "core/quests/quest_manager.h"
#include "core/quests/quest_notices.h"
#include "core/quests/quests_done_panel.h"
#include "core/storage/coin_system.h"
#include "core/storage/player_info.h"
#include "core/text/display_text.h"
#include "core/text/math_helper.h"
#include "core/ui/alert_message.h"
#include "core/ui/message_box.h"
#include "engine/content/register.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(CoreLab)

void CoreLab::OnStart() {
  CoinSystem::Instance->SetState(CoinSystem::VisibilityState::IsShowen);
  // A run that goes through the panel is refreshed here, on closing, and not in EndRun.
  // GameFinished is then called a second time, after the one in EndRun.
  Panel->OnClose.Add(this, [this] {
    QuestManager::Instance->GameFinished();
    Refresh();
  });
  Refresh();
}

void CoreLab::Refresh() {
  const PlayerInfo& profile = *PlayerInfo::Instance;
  // Each piece is shaped already, so they are joined in the order they are seen: the first read
  // stands on the right.
  std::string cars;
  for (const PlayerInfo::CarData& car : profile.Cars) {
    // Each new name goes in front of the text so far: cars A, B and C give C, B, A from left to
    // right, which reads A, B, C from the right. The separator is left out for the first car, when
    // the text is still empty.
    cars = car.GetDatabaseClass().FarsiName + (cars.empty() ? "" : " ،" + cars);
  }
  ProfileText->text = NickNameSettings::Instance->CurrentNickname().title + ToDisplayText("لقب: ") +
                      "\n" + FillIn(ToDisplayText("امتیاز تجربه: *"), profile.MyUser.Xp.Get()) +
                      "\n" + cars + ToDisplayText("ماشین‌ها: ");
  DailyText->text = QuestManager::Instance->DailyQuest().GetDescriptionText();
  for (const Ref<QuestSlut>& row : Rows) row->Refresh();
}

void CoreLab::ShowOk() {
  MessageBox::Instance->ShowMessage(
      ToDisplayText("سلام! این یک پیام آزمایشی است."),
      ToDisplayText("با دکمه باشه بسته می‌شود."));
}

void CoreLab::Ask() {
  MessageBox::Instance->AskMeessage(ToDisplayText("یک دور دیگر رانندگی کنیم؟"), "", [](bool yes) {
    if (yes) CoinSystem::Instance->AddCoin(50);
  });
}

void CoreLab::Toast(int type) {
  // The number comes from the button and is cast unchecked, so it must be one of the MessageType
  // values.
  AlertMessage::Instance->ShowMessage(static_cast<AlertMessage::MessageType>(type), "B");
}

// Refresh shows neither coins nor gems, so Earn, Spend and EarnGems do not call it.
void CoreLab::Earn() { CoinSystem::Instance->AddCoin(250); }

void CoreLab::Spend() { CoinSystem::Instance->UseCoin(400, true, nullptr); }

void CoreLab::EarnGems() { CoinSystem::Instance->AddGem(5); }

void CoreLab::Honk() {
  QuestManager::Instance->Horn();
  Refresh();
}

void CoreLab::EndRun() {
  QuestManager& quests = *QuestManager::Instance;
  quests.GameFinished();
  // With no finished quest the panel stays closed and its OnClose never comes, so the page is
  // refreshed directly.
  if (!quests.HasCompletedQuest()) return Refresh();
  Panel->Activate(quests.Item(0).Finished(), quests.Item(1).Finished(), quests.Item(2).Finished());
}

void CoreLab::LeaveAndComeBack() {
  // As a switch of the main scene goes, behind the black page, but back to this page.
  Core::Instance->BlackPageRefrence->Show([] { SceneLoader::Load("CoreLab"); });
}

}  // namespace kolvar
