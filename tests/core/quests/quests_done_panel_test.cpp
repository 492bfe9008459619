/*
 * Checks the panel that, after a run, pays for finished quests, counts the experience up, opens
 * the level window when a title is reached and then shows the new quests. The fixture saves a
 * player, boots the game and finishes slot 2 before placing the panel, so a test starts with one
 * reward to settle. Frames are played until a state is reached, and the level window has to be
 * closed before the panel goes on to its end.
 */
#include <gmock/gmock.h>

#include "core/quests/nick_name_settings.h"
#include "core/quests/quest_manager.h"
#include "core/quests/quest_notices.h"
#include "core/quests/quests_done_panel.h"
#include "core/storage/coin_system.h"
#include "core/storage/player_info.h"
#include "engine/platform/prefs.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "support/core_test.h"

namespace kolvar {
namespace {

/// A player with 80 experience, one title short of the next, who has just finished slot 2.
class QuestsDone : public CoreTest {
 protected:
  QuestsDone() {
    // The save has to be in place before Boot, so that the player starts with it.
    Prefs::SetInt("-UserXp", 80);
    Prefs::SetInt("-Coin", 1000);
    Boot();
    Quest& quest = QuestManager::Instance->Item(2);
    // A copy, since the slot holds another quest by the time the rewards are compared.
    finished_ = quest;
    quest.Finish();
    QuestManager::Instance->GameFinished();
    Place();
  }

  void Place() {
    root_ = Build("{'use': 'core/quests_done'}");
    Step();
    panel_ = root_->Get<QuestsDonePanel>();
  }
  bool Shown(const char* path) { return root_->Find(path)->IsActiveInWorld(); }
  NewNicknameWindow& LevelUp() { return *root_->Find("LevelUp")->Get<NewNicknameWindow>(); }
  bool StepUntil(const std::function<bool()>& done, float seconds = 10) {
    for (int frame = 0; frame < seconds * Time::kFramesPerSecond; ++frame) {
      if (done()) return true;
      Step();
    }
    // The state may have been reached in the last step, after the loop's own check.
    return done();
  }

  Quest finished_;
  Node* root_ = nullptr;
  QuestsDonePanel* panel_ = nullptr;
};

TEST_F(QuestsDone, PaysCountsUpThroughALevelAndShowsNewQuests) {
  ASSERT_EQ(finished_.xp, 30) << "the content changed; so must this test";
  panel_->Activate(false, false, true);
  ASSERT_TRUE(StepUntil([&] { return Shown("LevelUp/Window"); }));
  EXPECT_EQ(PlayerInfo::Instance->MyUser.Level, 1);
  EXPECT_EQ(Prefs::GetInt("-Coin"), 1000 + finished_.rewardCoins);

  LevelUp().CloseButton_Click2();
  ASSERT_TRUE(StepUntil([&] { return panel_->IsEnded(); }));
  EXPECT_NE(QuestManager::Instance->Item(2).type, finished_.type);
  EXPECT_FALSE(QuestManager::Instance->Item(2).Finished());

  panel_->SkipNextButton_Click();
  ASSERT_TRUE(StepUntil([&] { return !Shown("Window"); }, 2));
  // The 80 from the save plus the quest's 30.
  EXPECT_EQ(PlayerInfo::Instance->MyUser.Xp, 110);
  EXPECT_EQ(Prefs::GetInt("-Coin"), 1000 + finished_.rewardCoins) << "paid once";
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(QuestsDone, SpeedsUpAsTheSkipButtonIsPressed) {
  // Each pair is a number of presses and the speed from then on: the first press gives 2, the
  // second changes nothing and the third gives 4.
  panel_->animationSpeeds = {{1, 2}, {3, 4}};
  panel_->Activate(false, false, true);
  const float after[] = {2, 2, 4};
  for (const float speed : after) {
    panel_->SkipNextButton_Click();
    EXPECT_EQ(Time::Scale(), speed);
  }
}

// The game may be closed at any moment of the panel, and comes back neither poorer nor richer.
TEST_F(QuestsDone, SettlesAQuestOnceWhenTheGameClosesDuringThePanel) {
  for (const float closed_after : {0.1f, 1.6f}) {
    const int coins_before = Prefs::GetInt("-Coin");
    const int xp_before = Prefs::GetInt("-UserXp");
    panel_->Activate(false, false, true);
    StepSeconds(closed_after);

    // Booting again stands for closing and reopening the game. The reward must then be in the
    // prefs once, wherever the panel was stopped.
    Boot();
    EXPECT_EQ(Prefs::GetInt("-Coin"), coins_before + finished_.rewardCoins) << closed_after;
    EXPECT_EQ(Prefs::GetInt("-UserXp"), xp_before + finished_.xp) << closed_after;
    EXPECT_FALSE(QuestManager::Instance->HasCompletedQuest()) << closed_after;

    // The next quest is finished for the second round.
    finished_ = QuestManager::Instance->Item(2);
    QuestManager::Instance->Item(2).Finish();
    QuestManager::Instance->GameFinished();
    // panel_ still points to the panel from before the boot, so the next round needs a new one.
    Place();
  }
}

TEST_F(QuestsDone, RaisesTheLevelOnceAWindowAndStopsAtTheLastTitle) {
  NickNameSettings& titles = *NickNameSettings::Instance;
  NewNicknameWindow& window = LevelUp();
  auto& level = PlayerInfo::Instance->MyUser.Level;
  // A list of one, tied to level 2, makes the passenger appear in the first window and stay out of
  // the second, which is past that level.
  window.Passengers = {{"PesarPizza", Asset<Sprite>("people/pesar_pizza"), 2}};
  level = 1;
  window.Activate();
  EXPECT_EQ(level, 2);
  EXPECT_TRUE(window.NewPassengerObj->IsActive()) << "a passenger comes at level 2";
  window.Deactivate();
  window.Activate();
  EXPECT_FALSE(window.NewPassengerObj->IsActive());

  // At the last index there is no further title in the list, so lastNickname stands in and opening
  // the window leaves the level alone.
  const int last = static_cast<int>(titles.nicknames.size()) - 1;
  level = last;
  EXPECT_EQ(&titles.NextNickname(), &titles.lastNickname);
  window.Activate();
  EXPECT_EQ(level, last);
  EXPECT_EQ(window.nicknameText->text, titles.lastNickname.title);

  level = last + 5;  // A save from a longer list of titles.
  EXPECT_EQ(&titles.CurrentNickname(), &titles.nicknames.back());
  window.Activate();
  EXPECT_EQ(level, last) << "brought back into the list";
}

TEST_F(QuestsDone, CloseEventComesEvenFromAClosedWindow) {
  int closes = 0;
  panel_->OnClose.Add(panel_, [&] { ++closes; });
  panel_->Deactivate();
  panel_->Deactivate();
  EXPECT_EQ(closes, 2);
}

TEST_F(QuestsDone, SpacesTitlesOutForTheirAuthor) {
  NickNameSettings& titles = *NickNameSettings::Instance;
  titles.firstLevelUpPoints = 100;
  titles.nicknames.resize(5);
  // Each gap is 2 points wider than the one before: 100, 102, 104 and 106 add up to 100, 202, 306
  // and 412.
  titles.calculate();
  std::vector<int> points;
  for (const NickName& title : titles.nicknames) points.push_back(title.points);
  EXPECT_THAT(points, testing::ElementsAre(0, 100, 202, 306, 412));
}

TEST_F(QuestsDone, GoesOnToTheNewQuestsWithoutItsBars) {
  PlayerInfo::Instance->MyUser.Level = 99;  // Past the last title, so the bars stay hidden.
  panel_->Activate(false, false, true);
  ASSERT_FALSE(Shown("Window/Panel/Body/Xp"));
  // The panel must reach its end without waiting for a count that has no bars to show it.
  EXPECT_TRUE(StepUntil([&] { return panel_->IsEnded(); }));
}

}  // namespace
}  // namespace kolvar
