/*
 * Checks the notice that announces a finished quest and the row where a player pays to skip one,
 * both in the booted game. Notices queue up and are shown one after another. A quest is finished
 * either by a game hook or by Skip, and the tests follow each way to what is shown or saved.
 */
#include <gmock/gmock.h>

#include "core/quests/quest_manager.h"
#include "core/quests/quest_notices.h"
#include "core/storage/coin_system.h"
#include "engine/animation/animator.h"
#include "engine/platform/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "support/core_test.h"

namespace kolvar {
namespace {

class QuestNotices : public CoreTest {
 protected:
  QuestNotices() { Boot(); }
  // at(0) throws when the world has no notifier, so a missing one fails the test at once.
  QuestDoneNotifier& notifier() { return *World::FindAll<QuestDoneNotifier>().at(0); }
};

TEST_F(QuestNotices, ShowEachFinishedQuestInTurn) {
  QuestDoneNotifier& notice = notifier();
  notice.Activate("one");
  notice.Activate("two");
  EXPECT_EQ(notice.descText->text, "one");
  StepSeconds(notice.stayTime + 0.36f);
  EXPECT_FALSE(notice.IsActive()) << "gone, and the next waits 0.1 s";
  StepSeconds(0.1f);
  EXPECT_TRUE(notice.IsActive());
  EXPECT_EQ(notice.descText->text, "two");
}

TEST_F(QuestNotices, AppearWhenAHookFinishesAQuest) {
  QuestManager& quests = *QuestManager::Instance;
  const int slot = 2;
  ASSERT_EQ(quests.Item(slot).type, QuestType::Horn) << "the content changed; so must this test";
  for (int i = 0; i < quests.Item(slot).Target(); ++i) quests.Horn();
  EXPECT_TRUE(notifier().IsActive());
  EXPECT_EQ(notifier().descText->text, quests.Item(slot).GetDescriptionText());
}

TEST_F(QuestNotices, SkipAQuestForCoinsAndKeepItAtOnce) {
  Node* row = Build("{'use': 'core/quest_row', 'index': 1}");
  Step();
  QuestSlut& slut = *row->Get<QuestSlut>();
  EXPECT_TRUE(slut.MyButton->interactable);

  slut.Skip();  // Too poor.
  EXPECT_FALSE(QuestManager::Instance->Item(1).Finished());

  CoinSystem::Instance->AddCoin(6000);
  // Adding coins may be reported too, so the list is emptied and the single entry expected below
  // is the skip's.
  analytics_.clear();
  slut.Skip();
  EXPECT_EQ(Prefs::GetInt("-Coin"), 1000);
  EXPECT_TRUE(QuestManager::Instance->Item(1).Finished());
  // The full progress is in the prefs already, without waiting for the end of a run.
  EXPECT_FLOAT_EQ(Prefs::GetFloat("qv1"), QuestManager::Instance->Item(1).Target());
  EXPECT_FALSE(slut.MyButton->interactable);
  EXPECT_FALSE(slut.MyGoText->GetNode()->IsActive());
  ASSERT_EQ(analytics_.size(), 1u);
  EXPECT_EQ(analytics_[0].texts, (std::vector<std::string>{"Sink", "Coin", "SkipQuest", "none"}));
}

}  // namespace
}  // namespace kolvar
