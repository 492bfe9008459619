/*
 * Checks the menu that offers conversation topics: how its buttons appear, which are greyed, and
 * when it closes and with what result. Choosing a topic plays its conversation through the
 * conversation system, after which the menu returns until no topic is left. What has been asked is
 * kept in UserData under keys made of the menu's ID and the topic's index, so tests write those
 * keys to set up a state and read them to check it.
 */
#include <gmock/gmock.h>

#include "core/storage/user_data.h"
#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "story/conversation/conversation_system.h"
#include "story/conversation/multi_question.h"
#include "support/core_test.h"

namespace kolvar::MultiQuestion {
namespace {

using testing::ElementsAre;

/// A booted game with the conversation layer and the question menu of the street, and a menu of
/// three topics about the weather.
class QuestionMenus : public CoreTest {
 protected:
  QuestionMenus() {
    Boot();
    Build("{'name': 'Talk', 'use': 'story/conversation'}");
    Build("{'name': 'Questions', 'use': 'story/question_menu'}");
    Content::Provide("story/conversations/weather",
                     ParseJson("{'Avatars': [], 'Dialogues': [{'WithoutAvatar': true, "
                               "'DialogueID': 'آفتابیه'}]}"));
    Provide("weather", "Q", false);
    Step();
  }

  // Registers a menu of three topics that share one conversation. The id decides which stored keys
  // the topics look at; the name is just where the content is found.
  static void Provide(const std::string& name, const std::string& id, bool with_close) {
    Content::Provide(
        "story/questions/" + name,
        ParseJson(Format("{{'ID': '{}', 'WithCloseQuestions': {}, 'Questions': ["
                         "{{'QuestionTitleCode': 'امروز', 'Data': 'weather'}},"
                         "{{'QuestionTitleCode': 'فردا', 'Data': 'weather'}},"
                         "{{'QuestionTitleCode': 'پس‌فردا', 'Data': 'weather'}}]}}",
                         id, with_close ? "true" : "false")));
  }

  MultiQuestionSystem& menu() { return *MultiQuestionSystem::Instance; }
  Conversation::ConversationSystem& talk() { return *Conversation::ConversationSystem::Instance; }

  std::vector<bool> Enabled() {
    std::vector<bool> enabled;
    for (const auto& button : menu().Buttons()) enabled.push_back(button->IsEnabled);
    return enabled;
  }
  /// Chooses a topic and listens to its conversation to the end.
  void Ask(int index) {
    // The first second lets the short line type out, so that the tap ends the conversation instead
    // of completing the line. The next second gives the menu time to return.
    menu().Buttons().at(index)->OnClick();
    StepSeconds(1);
    talk().OnClickOnScreen();
    StepSeconds(1);
  }
};

TEST_F(QuestionMenus, BringTheTopicsInOneAfterTheOtherWithTheAskedOnesGreyed) {
  // Stored before the menu opens, so that the topic at index 1 comes up greyed.
  UserData::SetBool("Q-1-Used", true);
  menu().PlayMultiQuestion(Asset<MultiQuestionData>("weather"), nullptr);
  EXPECT_TRUE(menu().Menu->IsActive());
  EXPECT_THAT(Enabled(), ElementsAre(true, false, true));

  const auto states = [&] {
    std::vector<std::string> names;
    for (const auto& button : menu().Buttons()) names.push_back(button->MyAnimator->CurrentState());
    return names;
  };
  // Buttons follow each other at intervals: at 0.1 s the first is coming in, at 0.3 s it is in and
  // the second has begun, and at 0.5 s the third has.
  StepSeconds(0.1f);
  EXPECT_THAT(states(), ElementsAre("Showing", "Hidden", "Hidden"));
  StepSeconds(0.2f);
  EXPECT_THAT(states(), ElementsAre("Shown", "Showing", "Hidden"));
  StepSeconds(0.2f);
  EXPECT_EQ(states().back(), "Showing");

  menu().Buttons()[1]->OnClick();
  EXPECT_FALSE(talk().IsPlaying) << "an asked topic cannot be chosen again";
}

TEST_F(QuestionMenus, CloseOnceWhenTheLastTopicHasBeenAsked) {
  int ends = 0;
  int end_events = 0;
  std::vector<bool> results;
  menu().OnEndMultiQuestion.Add(&menu(), [&] { ++end_events; });
  menu().PlayMultiQuestion(Asset<MultiQuestionData>("weather"), [&](bool all) {
    ++ends;
    results.push_back(all);
  });
  StepSeconds(1);
  Ask(0);
  EXPECT_TRUE(menu().IsOpen()) << "the menu comes back after a topic";
  EXPECT_THAT(Enabled(), ElementsAre(false, true, true));
  // Asked out of order, so that closing depends on how many topics are left and not on the last in
  // the list being chosen.
  Ask(2);
  Ask(1);
  EXPECT_FALSE(menu().IsOpen());
  EXPECT_FALSE(menu().Menu->IsActive());
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_EQ(end_events, 1);
  EXPECT_TRUE(UserData::GetBool("Q-0-Used") && UserData::GetBool("Q-2-Used"));
}

TEST_F(QuestionMenus, CloseAtOnceFromTheDotsAndTellWhatIsLeft) {
  Provide("weather_closable", "W", true);
  std::vector<bool> results;
  menu().PlayMultiQuestion(Asset<MultiQuestionData>("weather_closable"),
                           [&](bool all) { results.push_back(all); });
  // Three topics and, at index 3, the button that closes the menu.
  ASSERT_EQ(menu().Buttons().size(), 4u);
  StepSeconds(1);
  menu().Buttons()[3]->OnClick();
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_FALSE(talk().IsPlaying);

  // Everything asked, and the dots again: it closes once and says so.
  for (const char* id : {"W-0-Used", "W-1-Used", "W-2-Used"}) UserData::SetBool(id, true);
  // Even with nothing left to ask, the menu opens and waits for the dots. The callback then gives
  // true once, where the first visit gave false.
  menu().PlayMultiQuestion(Asset<MultiQuestionData>("weather_closable"),
                           [&](bool all) { results.push_back(all); });
  StepSeconds(1);
  menu().Buttons()[3]->OnClick();
  EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(QuestionMenus, CountTopicsAsNewUnderANewID) {
  UserData::SetBool("Q-0-Used", true);
  // The same topics under the ID R look up keys that start with R, so the mark stored for Q-0 does
  // not reach them.
  Provide("weather_renamed", "R", false);
  EXPECT_TRUE(Asset<MultiQuestionData>("weather")->Questions[0].Used());
  const auto renamed = Asset<MultiQuestionData>("weather_renamed");
  EXPECT_EQ(renamed->Questions[2].id, "R-2");
  EXPECT_FALSE(renamed->Questions[0].Used());
}

}  // namespace
}  // namespace kolvar::MultiQuestion
