/*
 * Shows quest notices one at a time and draws a quest's row with its button to skip it for coins.
 * Both notice classes work alike: `Activate` shows a text, or queues it while another is up, and
 * `Deactivate` hides the notice and lets the next through. The notifier is fed by `OnQuestDone`,
 * while the row reads its quest from the manager by slot.
 */
#include "core/quests/quest_notices.h"

#include "core/boot/necessary_info.h"
#include "core/online/event_collector.h"
#include "core/quests/quest_manager.h"
#include "core/storage/coin_system.h"
#include "core/text/math_helper.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/content/register.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(QuestDoneNotifier)
KOLVAR_COMPONENT(QuestCompleteWindow)
KOLVAR_COMPONENT(QuestSlut)

namespace {

constexpr float kQueueGap = 0.1f;  // Seconds between one notice leaving and the next.

}  // namespace

void QuestDoneNotifier::OnStart() {
  // The manager's `Instance` is set in its `OnCreate`, so it must exist before this start runs.
  QuestManager::Instance->OnQuestDone.Add(
      this, [this](const Quest& quest) { QuestManager_OnQuestDone(quest); });
  Deactivate();
}

void QuestDoneNotifier::QuestManager_OnQuestDone(const Quest& quest) {
  Activate(quest.GetDescriptionText());
}

bool QuestDoneNotifier::IsActive() const { return notice->IsActiveInWorld(); }

void QuestDoneNotifier::Activate(const std::string& text) {
  // The visible notice acts as the lock: while it is up, new texts wait in order of arrival.
  if (notice->IsActive()) return queue.push_back(text);
  descText->text = text;
  notice->SetActive(true);
  // This only starts the leaving animation; the notice counts as active until `Deactivate` runs.
  Delay("goout", stayTime, [this] { myAnimator->SetTrigger("goout"); });
}

void QuestDoneNotifier::Deactivate() {
  notice->SetActive(false);
  Delay("_CheckQueue", kQueueGap, [this] { CheckQueue(); });
}

void QuestDoneNotifier::CheckQueue() {
  if (queue.empty()) return;
  std::string next = std::move(queue.front());
  queue.pop_front();
  // If another notice appeared during the gap, `Activate` puts this text at the back of the queue,
  // so it is delayed but not lost.
  Activate(next);
}

void QuestDoneNotifier::PlaySound() {
  if (MyAuidoSource) MyAuidoSource->Play();
}

bool QuestCompleteWindow::IsActive() const { return notice->IsActiveInWorld(); }

void QuestCompleteWindow::Activate(const std::string& text) {
  if (notice->IsActive()) return queue.push_back(text);
  descText->text = text;
  notice->SetActive(true);
  Delay("goout", waitTime, [this] { myAnimator->SetTrigger("goout"); });
}

void QuestCompleteWindow::Deactivate() {
  // Hiding has to come first, or `Activate` would find the notice still up and queue the text
  // again. Here the next text follows without a gap.
  notice->SetActive(false);
  if (queue.empty()) return;
  std::string next = std::move(queue.front());
  queue.pop_front();
  Activate(next);
}

void QuestSlut::Refresh() {
  const Quest& quest = QuestManager::Instance->Item(Index);
  // `MyText` is required; the other widgets are optional and tested before use.
  MyText->text = MathHelper::BreakIntoLines(quest.GetDescriptionText(), Line);
  const std::string to_go = quest.GetToGoText();
  if (MyDescription) MyDescription->text = to_go;
  if (quest.Finished() && MyAnimator) MyAnimator->SetTrigger("Finished");
  if (MyGoText) MyGoText->text = to_go;
  if (MyPrice)
    MyPrice->text = MathHelper::GetStringWithComma(NecessaryInfo::Instance->SkipGameQuestCoin);
  ShowFinished(quest.Finished());
}

void QuestSlut::ShowFinished(bool finished) {
  if (MyToggle) MyToggle->SetOn(finished);
  // The text is hidden here but not shown again when `finished` is false.
  if (finished && MyGoText) MyGoText->GetNode()->SetActive(false);
  if (MyButton) MyButton->interactable = !finished;
}

void QuestSlut::Skip() {
  // Read once and captured, so the amount charged and the amount reported agree even if the
  // setting changes before the answer comes.
  const int price = NecessaryInfo::Instance->SkipGameQuestCoin;
  CoinSystem::Instance->UseCoin(price, true, Guard(this, [this, price](bool paid) {
                                  // Without payment the quest, the saved data and the row stay as
                                  // they were.
                                  if (!paid) return;
                                  EventCollector::UseCurrency(
                                      CurrencyType::Coin, EventCollector::ResourceItem::SkipQuest,
                                      price, "none");
                                  // Finishing this way raises no `OnQuestDone`, so the notifier
                                  // stays silent and the row is updated directly below.
                                  QuestManager::Instance->Item(Index).Finish();
                                  // Kept at once with the price, so a game closed now neither loses
                                  // the quest nor the coins.
                                  QuestManager::Instance->Save();
                                  if (MyAnimator) MyAnimator->SetTrigger("Finish");
                                  ShowFinished(true);
                                }));
}

}  // namespace kolvar
