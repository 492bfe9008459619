/*
 * Checks the two ways the game speaks to the player: the modal MessageBox, which holds one message
 * at a time, and the toasts of AlertMessage, shown from a pool. Boot makes both singletons. Most
 * of the box tests concern what happens to a callback when its box is closed or replaced; rewards
 * follow a stricter rule than plain messages, because coins depend on them.
 */
#include <gmock/gmock.h>

#include "core/boot/main_manager.h"
#include "core/boot/necessary_info.h"
#include "core/quests/quest_manager.h"
#include "core/storage/coin_system.h"
#include "core/text/math_helper.h"
#include "core/ui/alert_message.h"
#include "core/ui/message_box.h"
#include "engine/platform/clock.h"
#include "engine/platform/prefs.h"
#include "engine/ui/text.h"
#include "support/core_test.h"

namespace kolvar {
namespace {

class Messages : public CoreTest {
 protected:
  Messages() { Boot(); }
  MessageBox& box() { return *MessageBox::Instance; }
  AlertMessage& toasts() { return *AlertMessage::Instance; }
  // The toasts now visible, in pool order rather than in the order they were shown.
  std::vector<AlertMessage_Box*> Showing() {
    std::vector<AlertMessage_Box*> shown;
    for (const auto& toast : toasts().Boxes) {
      if (toast->GetNode()->IsActive()) shown.push_back(toast);
    }
    return shown;
  }
};

TEST_F(Messages, PutOneLineInTheMiddleAndTwoAboveAndBelow) {
  // An empty second line moves the first one to the centre. With both filled, the centre is
  // cleared, so text from the last message cannot remain behind the new one.
  box().ShowMessage("one", "");
  EXPECT_EQ(box().CenterLineText->text, "one");
  EXPECT_EQ(box().UpLineText->text, "");
  EXPECT_TRUE(box().OkButtonObj->IsActive());
  EXPECT_FALSE(box().YesButtonObj->IsActive());

  box().AskMeessage("up", "down", nullptr);
  EXPECT_EQ(box().CenterLineText->text, "");
  EXPECT_EQ(box().UpLineText->text, "up");
  EXPECT_EQ(box().DownLineText->text, "down");
  EXPECT_FALSE(box().OkButtonObj->IsActive());
  EXPECT_TRUE(box().NoButtonObj->IsActive());
}

TEST_F(Messages, CallBackOnceTheBoxIsClosed) {
  std::vector<std::string> calls;
  box().ShowMessage("first", "", [&] { calls.push_back("first"); });
  // Showing a second message replaces the first, whose callback is dropped. The callback also
  // records whether the box is still open, since a handler must be able to open the next box
  // without it being closed under it.
  box().ShowMessage("second", "",
                    [&] { calls.push_back(box().IsOpen() ? "second, open" : "second"); });
  box().OnOkClick();
  EXPECT_THAT(calls, testing::ElementsAre("second"));

  box().AskMeessage("?", "", [&](bool yes) { calls.push_back(yes ? "yes" : "no"); });
  box().OnNoClick();
  EXPECT_FALSE(box().IsOpen());
  EXPECT_THAT(calls, testing::ElementsAre("second", "no"));
}

TEST_F(Messages, PayARewardOnceHoweverItsBoxGoes) {
  int paid = 0;
  box().ShowReward("gift", "", [&] { ++paid; });
  // Unlike a plain message, a reward that is replaced runs its callback at that moment. The click
  // that follows belongs to the news and must not pay again.
  box().ShowMessage("news", "");
  EXPECT_EQ(paid, 1) << "a box that replaces it still pays";
  box().OnOkClick();
  EXPECT_EQ(paid, 1);

  box().ShowReward("gift", "", [&] { ++paid; });
  box().OnOkClick();
  // The box is already closed by the click, so closing it once more must not pay a third time.
  box().Deactive();
  EXPECT_EQ(paid, 2);
}

TEST_F(Messages, PaysYesterdaysDailyRewardEvenWhenAnotherBoxComesFirst) {
  const int reward = NecessaryInfo::Instance->DailyQuestCoinReward;
  // Yesterday's quest is finished but not yet claimed when the clock moves on a day. The refresh
  // then opens the reward box, and the coins arrive only when that box goes.
  QuestManager::Instance->DailyQuest().Finish();
  Clock::Set(Clock::Now() + TimeSpan::FromDays(1));
  MainManager::Instance->RefreshDailyQuest();
  EXPECT_TRUE(box().IsOpen());
  EXPECT_EQ(Prefs::GetInt("-Coin"), 0) << "paid as the box closes";

  // The question replaces the reward box, and this is what pays. The null callback is accepted,
  // also by the click on Yes below.
  box().AskMeessage("?", "", nullptr);
  EXPECT_EQ(Prefs::GetInt("-Coin"), reward);
  box().OnYesClick();
  EXPECT_EQ(Prefs::GetInt("-Coin"), reward);
  // The flag is false although yesterday's reward has been paid.
  EXPECT_FALSE(MainManager::Instance->DailyQuestRewardClaimed);
}

TEST_F(Messages, ShowToastsFromAPoolForTheirTime) {
  const auto* message = toasts().GetMessageByType(AlertMessage::MessageType::NotSameClass);
  // FillIn needs a star in the template; without one the next check would prove little.
  ASSERT_NE(message->Text.find('*'), std::string::npos);
  toasts().ShowMessage(AlertMessage::MessageType::NotSameClass, "B");
  EXPECT_EQ(Showing().at(0)->Texts[0]->text, FillIn(message->Text, "B"));
  toasts().ShowMessage(AlertMessage::MessageType::NotSameClass);
  EXPECT_EQ(Showing().at(1)->Texts[0]->text, message->Text) << "an empty value leaves the star";

  const int pool = static_cast<int>(toasts().Boxes.size());
  // Two toasts are already up, so the last two of these calls find none free. The pool does not
  // grow, and the two earlier messages keep their places, as the count after MessageTime shows.
  for (int i = 0; i < pool; ++i) toasts().ShowMessage(AlertMessage::MessageType::CarIsFull);
  EXPECT_EQ(static_cast<int>(Showing().size()), pool);

  // CustomTime 5 for the class message; the usual time for the others.
  ASSERT_EQ(message->CustomTime, 5);
  ASSERT_LT(toasts().MessageTime, 5);
  // The two class messages outlast the others. The next step brings the total to 5.1 s, just past
  // their own time.
  StepSeconds(toasts().MessageTime + 0.1f);
  EXPECT_EQ(Showing().size(), 2u);
  StepSeconds(5 - toasts().MessageTime);
  EXPECT_THAT(Showing(), testing::IsEmpty());
}

TEST_F(Messages, FadeAToastInHoldItAndFadeItOut) {
  toasts().ShowMessage(AlertMessage::MessageType::CarIsFull);
  AlertMessage_Box& toast = *Showing().at(0);
  const float time = toasts().MessageTime;
  const auto alpha = [&] { return toast.Texts[0]->color.a; };
  // Alpha is zero before the first step, so a toast does not flash at full strength for one frame.
  EXPECT_EQ(alpha(), 0);
  StepSeconds(time * 0.45f);
  EXPECT_GT(alpha(), 0.9f);
  // At 0.45 of its time the toast is nearly opaque; at 0.45 + 0.3 = 0.75 it is partway through
  // fading out.
  StepSeconds(time * 0.3f);
  EXPECT_LT(alpha(), 0.75f);
  EXPECT_GT(alpha(), 0.2f);
}

}  // namespace
}  // namespace kolvar
