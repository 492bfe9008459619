/*
 * Launches the whole game, goes through the menu into the walking street, and works it by play
 * scripts and direct calls. Several tests put an InteractivePoint of their own on the street and
 * choose it with SetCurrentZone, which runs its jobs in turn. They then check what has to stay in
 * step: the stored events, the story's checkpoint and the character's state. Enter has to come
 * first, because the accessors read the static Instance of objects that live in the running game.
 */
#include <gmock/gmock.h>

#include "core/boot/scenes.h"
#include "core/storage/user_data.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/content/tree_builder.h"
#include "engine/scene/world.h"
#include "run/control/story_database.h"
#include "run/objects/driver.h"
#include "story/events/event_manager.h"
#include "story/events/story_data.h"
#include "story/scripts/street_scripts.h"
#include "story/street/interactive_point.h"
#include "story/street/story_additive.h"
#include "story/street/story_character_move.h"
#include "story/street/story_game_play.h"
#include "story/street/story_walk_ui.h"
#include "support/game_test.h"

namespace kolvar {
namespace {

using GameEvents::EventManager;
using State = Story_GamePlay::CharacterState;

/// Babak's real street, with two short conversations of one line each for the tests' own points.
class WalkingScene : public GameTest {
 protected:
  // Prepares a save at the given episode and checkpoint, then opens the street by the same buttons
  // a player would tap. `saved` takes further set commands. With until_free false it returns as
  // soon as the scene is reached, for visits where talk begins before the walk buttons are ready.
  void Enter(int episode = 0, int check_point = 0, std::string_view saved = "",
             bool until_free = true) {
    // Has to be in place before Launch, so that the two conversations exist by the time a point
    // asks for them.
    options_.game.on_launch = [] {
      for (const char* name : {"T_One", "T_Two"}) {
        Content::Provide(std::string("story/conversations/") + name,
                         *Json::Parse(R"({"Avatars": [], "Dialogues": [{"WithoutAvatar": true,
                             "IsAudible": false, "DialogueID": "سلام"}]})"));
      }
    };
    Launch("Menu");
    // The set commands follow the include so that they have the last word on the save.
    Play(
        Format("include meta/_returning_player.play \n set -Story_CurrentEpisode {} \n"
               "set -Story_CurrentCheckPoint {} \n set -Coin 1000 \n {} \n"
               "until ready @Menu::OnStoryClick \n tap @Menu::OnStoryClick \n"
               "until ready @Menu_Stories::OnBabakStoryClick \n"
               "tap @Menu_Stories::OnBabakStoryClick \n until scene Story_GamePlay",
               episode, check_point, saved));
    if (until_free) Play("until ready Walk/Right");
  }

  // The accessors follow Instance at each call, so they don't hold on to an object from a scene
  // that has since been left.
  Story_GamePlay& street() { return *Story_GamePlay::Instance; }
  Story_CharacterMove& babak() { return *street().MyCharacter; }
  float BabakX() { return babak().X(); }
  EventManager& events() { return *EventManager::Instance; }
  StoryData& story() { return *StoryData::Instance; }

  /// A point of the test's own, on the street's walking line.
  InteractivePoint& AddPoint(std::string_view point) {
    // Single quotes keep the JSON readable in the tests. All of them are replaced, so no text
    // inside a point may contain an apostrophe.
    Node* root = BuildTree(*Json::Parse(ReplaceAll(point, "'", "\"")), "test");
    World::Current().BringOnStage(*root, street().GetNode()->Root());
    // Gives the new point time to start before a test chooses it.
    Play("wait 0.1");
    return *root->Get<InteractivePoint>();
  }

  void TapThroughTalk() { Play("include story/_talk.play"); }
};

TEST_F(WalkingScene, FreezesStackAndTheWalkButtonsComeBackWithTheLast) {
  Enter();
  // Two freezes need two releases: after the first the state is still Freeze and the buttons stay
  // hidden, and only the second brings back Free.
  street().FreezeCharacter();
  street().FreezeCharacter();
  street().UnFreeze();
  Play("wait 0.5 \n expect hidden Walk/Right");
  EXPECT_EQ(street().CurrentChracterState, State::Freeze);
  street().UnFreeze();
  Play("until ready Walk/Right within 1");
  EXPECT_EQ(street().CurrentChracterState, State::Free);
  street().UnFreeze();  // An empty stack: the buttons stay, and so does the state.
  EXPECT_EQ(street().CurrentChracterState, State::Free);
  EXPECT_TRUE(street().lastCharacterState.empty());
}

TEST_F(WalkingScene, AHeldDirectionWalksOnThroughAFreezeAndAReleaseMeanwhileIsIgnored) {
  Enter();
  const float start = BabakX();
  Play("press key Right \n wait 0.2");
  street().FreezeCharacter();
  // The release comes while the buttons are away, so it does not reach them and the direction
  // still counts as held.
  Play("release key Right \n wait 0.5");
  EXPECT_GT(BabakX(), start + 1.5f) << "the freeze only takes the buttons away";
  street().UnFreeze();
  Play("wait 0.5");
  EXPECT_GT(BabakX(), start + 3) << "still walking until the button is pressed and let go again";
  // With the buttons back, a complete press and release is what ends the held direction.
  Play("press key Right \n release key Right \n wait 0.2");
  const float stopped = BabakX();
  Play("wait 0.3");
  EXPECT_FLOAT_EQ(BabakX(), stopped);
}

TEST_F(WalkingScene, AWalkOnItsOwnEndsWhereAStreetEndStopsItAndWhenAFrameStepsOverIt) {
  Enter();
  struct Case {
    float target;
    float step;      // Walking speed, in units a second.
    float end_near;  // Where it ends, give or take `within`.
    float within;
  };
  // 100 and -100 lie beyond the street, so those walks end at its limits, 60 and -16, and must
  // still report arrival. The target 7 is reached in small steps. At 200 units a second one frame
  // covers about 3.3 units and can jump over 12.3, so the walk may end up to one frame's distance
  // away.
  for (const Case& test : std::vector<Case>{{100, 3, 60, 0.1f},
                                            {-100, 3, -16, 0.1f},
                                            {7, 3, 7, 0.05f},
                                            {12.3f, 200, 12.3f, 200.f / 60}}) {
    babak().MyDriver->StepValue = test.step;
    bool arrived = false;
    street().PlayerGoToPos(Vec3(test.target, 0, 0), [&] { arrived = true; });
    // The bound keeps a walk that never arrives from hanging the test. The longest one, from 60
    // back to -16 at 3 units a second, needs about 25 seconds.
    for (int second = 0; second < 60 && !arrived; ++second) Play("wait 1");
    EXPECT_TRUE(arrived) << test.target;
    EXPECT_FALSE(street().PlayerGoingToPos);
    EXPECT_NEAR(BabakX(), test.end_near, test.within) << test.target;
  }
}

TEST_F(WalkingScene, ChoosingAPointForgetsTheWalkToAnother) {
  Enter();
  const float x = BabakX();
  // FAR and NEAR are filled in from where Babak stands, 6 units ahead and half a unit behind, so
  // the test does not depend on where the street starts him.
  InteractivePoint& far = AddPoint(ReplaceAll(R"({'name': 'Far', 'position': [FAR, 0, 0],
      'InteractivePoint': {'ForceToWalkNear': true, 'NearPos': [1, 0, 0],
        'Jobs': [{'Name': 'Talk', 'Type': 'Conversation', 'Conversation': 'T_One',
                  'EndTrigger': 'T_Far_End'}]}})",
                                              "FAR", std::to_string(x + 6)));
  InteractivePoint& near = AddPoint(ReplaceAll(R"({'name': 'Near', 'position': [NEAR, 0, 0],
      'InteractivePoint': {'Jobs': [{'Name': 'Talk', 'Type': 'Conversation',
        'Conversation': 'T_Two', 'EndTrigger': 'T_Near_End'}]}})",
                                               "NEAR", std::to_string(x - 0.5f)));
  street().SetCurrentZone(&far, false);
  EXPECT_TRUE(street().PlayerGoingToPos);
  // The second choice comes while the first walk is still going. It has to drop that walk together
  // with what was to happen on arrival, or the far point's talk would open later and store
  // T_Far_End.
  street().SetCurrentZone(&near, false);
  TapThroughTalk();
  Play("wait 3");
  EXPECT_TRUE(events().IsExistEvent("T_Near_End"));
  EXPECT_FALSE(events().IsExistEvent("T_Far_End")) << "the walk to the far one was called off";
  EXPECT_FALSE(far.IsSelected);
}

TEST_F(WalkingScene, ASecondPlaceIsRefusedBeforeAnythingIsCoveredAndOneOpenedOnTheWayOutWorks) {
  Enter(0, 1);  // Nothing happens in the factory yet: each visit closes by itself.
  int closed = 0;
  // The first visit's closing callback opens the second visit, so closed reaches 2 only if a place
  // can be opened while the one before it is still on its way out.
  ASSERT_TRUE(street().PlayAdditive("Story_Factory", [&] {
    closed += 1;
    if (closed == 1) {
      EXPECT_TRUE(street().PlayAdditive("Story_Factory", [&] { closed += 1; }));
    }
  }));
  // A refused visit has nothing that would later release a freeze, so it must not add one; an
  // extra entry would leave Babak frozen after the others had closed.
  const size_t frozen = street().lastCharacterState.size();
  EXPECT_FALSE(street().PlayAdditive("Story_Hospital", nullptr));
  EXPECT_EQ(street().lastCharacterState.size(), frozen);
  Play("until scene Story_Factory within 3");
  EXPECT_FALSE(street().PlayAdditive("Story_Hospital", nullptr));
  Play("until ready Walk/Right within 10");
  EXPECT_EQ(closed, 2);
  EXPECT_TRUE(street().lastCharacterState.empty());
  EXPECT_FALSE(StoryAdditive::AdditiveSystem::Instance->IsShowing);
  EXPECT_EQ(story().CurrentCheckPoint(), 1) << "a visit with nothing to do moves nothing on";
}

TEST_F(WalkingScene, AStepLeftInTheMiddleKeepsNothingAndAFinishedOneKeepsAll) {
  Enter();
  const std::string point = R"({'name': 'Step', 'position': [6, 0, 0],
      'InteractivePoint': {'Jobs': [
        {'Name': 'Hello', 'Type': 'Conversation', 'Conversation': 'T_One', 'EndTrigger': 'T_Hello_End'},
        {'Name': 'Deal', 'Type': 'Conversation', 'Conversation': 'T_Two', 'EndTrigger': 'T_Deal_End',
         'ReachCheckPoint': true}]}})";
  InteractivePoint* step = &AddPoint(point);
  street().SetCurrentZone(step, false);
  // Taps one at a time so as to stop right where the second job begins. Forty taps without
  // progress end the loop, and the assertion below then fails.
  for (int tap = 0; tap < 40 && step->Counter() == 0; ++tap) Play("tap at 640 300");
  ASSERT_EQ(step->Counter(), 1) << "the step's last conversation has begun";
  // The first conversation is over by now, but its event is still held back. Breaking off here
  // must leave neither T_Hello_End nor a new checkpoint, so that the step can be played again from
  // its beginning.
  step->GetNode()->Destroy();  // The street goes, as when the menu is opened mid-talk.
  Play("wait 0.1");
  TapThroughTalk();
  EXPECT_FALSE(events().IsExistEvent("T_Hello_End"));
  EXPECT_EQ(story().CurrentCheckPoint(), 0);

  // The earlier node has been destroyed, so step must point at a new one before it is used again.
  step = &AddPoint(point);
  street().SetCurrentZone(step, false);
  TapThroughTalk();  // Both of them: the layer stays up from one to the next.
  EXPECT_TRUE(events().IsExistEvent("T_Hello_End"));
  EXPECT_TRUE(events().IsExistEvent("T_Deal_End"));
  EXPECT_EQ(story().CurrentCheckPoint(), 1);
}

TEST_F(WalkingScene, NoToTheDaysDrivingStillFinishesTheJob) {
  Enter();
  InteractivePoint& drive = AddPoint(R"({'name': 'Wheel', 'position': [5, 0, 0],
      'InteractivePoint': {'Jobs': [{'Name': 'Drive', 'Type': 'GoCarGamePlay',
        'EndTrigger': 'T_Drove', 'ReachCheckPoint': true}]}})");
  street().SetCurrentZone(&drive, false);
  // Answering no completes the job as far as the story goes: the checkpoint moves from 0 to 1 and
  // the character is set free, without the job's event.
  Play("until ready @MessageBox::OnNoClick within 2 \n tap @MessageBox::OnNoClick \n wait 0.2");
  EXPECT_EQ(story().CurrentCheckPoint(), 1);
  EXPECT_FALSE(events().IsExistEvent("T_Drove")) << "only a day that was driven raises it";
  EXPECT_EQ(street().CurrentChracterState, State::Free);
}

TEST_F(WalkingScene, ARefusedPurchaseEndsThePointWithoutItsEventOrItsCheckpoint) {
  Enter();
  InteractivePoint& stall = AddPoint(R"({'name': 'Stall', 'position': [5, 0, 0],
      'InteractivePoint': {'Jobs': [
        {'Name': 'Hello', 'Type': 'Conversation', 'Conversation': 'T_One', 'EndTrigger': 'T_Hi'},
        {'Name': 'Buy', 'Type': 'Buy', 'EndTrigger': 'Buy_Thing', 'ReachCheckPoint': true,
         'Item': {'Name': 'Thing', 'FarsiName': 'چیز', 'CoinPrice': 400,
                  'SuccessConversation': 'T_Two'}}]}})");
  street().SetCurrentZone(&stall, false);
  TapThroughTalk();
  // Cancelling ends the point at its second job. The first job's event is stored, while the
  // purchase leaves no event and no checkpoint.
  Play("until ready @Story_ShopPage::OnCancelClick within 2 \n tap @Story_ShopPage::OnCancelClick");
  EXPECT_TRUE(events().IsExistEvent("T_Hi")) << "what went before stays, as at any point";
  EXPECT_FALSE(events().IsExistEvent("Buy_Thing"));
  EXPECT_EQ(story().CurrentCheckPoint(), 0);
  EXPECT_EQ(street().CurrentChracterState, State::Free);

  // A refusal does not use the point up: choosing it again plays the greeting once more and then
  // opens the shop.
  street().SetCurrentZone(&stall, false);
  TapThroughTalk();
  // Stops as soon as the thanks, T_Two, are on screen, so the event and the checkpoint are checked
  // while that conversation is still open.
  Play(
      "until ready @Story_ShopPage::OnBuyClick within 2 \n tap @Story_ShopPage::OnBuyClick \n"
      "until shown Conversations/Layer within 2");
  EXPECT_TRUE(events().IsExistEvent("Buy_Thing")) << "paid for is kept before the thanks";
  EXPECT_EQ(story().CurrentCheckPoint(), 1);
  TapThroughTalk();
  EXPECT_EQ(story().CurrentCheckPoint(), 1) << "once";
  // 1000 less one price of 400: the cancelled visit cost nothing and the purchase was charged
  // once.
  EXPECT_EQ(UserData::GetInt("Coin"), 600);
}

TEST_F(WalkingScene, AnErrandLeftDuringItsLastWordsIsClosedAgainOnReturnAndAdvancesOnce) {
  // Both purchases are already in the save, so the errand's last words begin by themselves on
  // arrival, before Babak is free to walk.
  Enter(1, 0, "set -Story_Kabab 1 \n set -Story_Compote 1", false);
  Play("until shown Conversations/Layer within 3");
  // Leaves in the middle of the talk. The purchases stay saved and the position stays at (1, 0),
  // so the next visit finds the errand ready to be closed again.
  Scenes::Load(SceneEnum::Menu);
  Play("until scene Menu within 5 \n wait 1");
  EXPECT_FALSE(events().IsExistEvent("E2_Errand_End"));
  EXPECT_EQ(story().CurrentCheckPoint(), 0) << "not its event without its checkpoint";

  Play(
      "until ready @Menu::OnStoryClick \n tap @Menu::OnStoryClick \n"
      "until ready @Menu_Stories::OnBabakStoryClick \n tap @Menu_Stories::OnBabakStoryClick \n"
      "until scene Story_GamePlay");
  TapThroughTalk();
  EXPECT_TRUE(events().IsExistEvent("E2_Errand_End"));
  EXPECT_EQ(story().CurrentCheckPoint(), 1);
  // Gives a repeated closing time to show itself; it would bring the conversation layer back or
  // move the checkpoint to 2.
  Play("wait 1 \n expect hidden Conversations/Layer");
  EXPECT_EQ(story().CurrentCheckPoint(), 1) << "once";
}

TEST_F(WalkingScene, PassersByMoveOnWithTheStoryAndTheGirlJoinsHerMotherAtTheStalls) {
  Enter();
  Node* boy = World::FindNode("PasserBoy");
  Node* woman = World::FindNode("PasserWoman");
  // She is inactive at the start, so she is reached through her parent node.
  Node* girl = World::FindNode("People")->Find("PasserGirl");
  ASSERT_TRUE(boy && woman && girl);
  EXPECT_FLOAT_EQ(boy->Position().x, -4);
  EXPECT_FALSE(girl->IsActiveInWorld());

  events().AddEvent("E1_Ghader_Lends_End", false);
  events().AddEvent("E1_Hospital_End", false);
  Play("wait 1");
  EXPECT_GT(boy->Position().x, -4) << "on his way";
  // Exact positions are compared only after a wait long enough for both walks to finish; in
  // between, only the direction of travel is certain.
  Play("wait 15");
  EXPECT_FLOAT_EQ(boy->Position().x, 13.5);
  EXPECT_FLOAT_EQ(woman->Position().x, 34);
  EXPECT_LT(woman->LocalScale().x, 0) << "she walked left, and faces that way";
  EXPECT_FALSE(girl->IsActiveInWorld());

  // One event moves all three. The girl appears within the call itself, with no frame in between,
  // while the woman walks from 34 to 22.4 and the boy from 13.5 to 28 over the following seconds.
  events().AddEvent("E2_Errand_End", false);
  EXPECT_TRUE(girl->IsActiveInWorld());
  Play("wait 12");
  EXPECT_FLOAT_EQ(woman->Position().x, 22.4);
  EXPECT_FLOAT_EQ(boy->Position().x, 28);

  events().AddEvent("E2_Hospital_End", false);
  Play("wait 25");
  EXPECT_FLOAT_EQ(woman->Position().x, 55);
  EXPECT_GT(woman->LocalScale().x, 0);
  EXPECT_FALSE(girl->IsActiveInWorld()) << "they have gone home";
  EXPECT_FLOAT_EQ(boy->Position().x, 28) << "his next spot waits for its own event";
}

TEST_F(WalkingScene, AnErrandFinishedWhileSomeoneTalksHasItsLastWordsWhenTheyAreDone) {
  // Only one of the errand's two purchases is saved, so the errand is still open and the street is
  // free on arrival.
  Enter(1, 0, "set -Story_Kabab 1");
  InteractivePoint& chat = AddPoint(R"({'name': 'Chat', 'position': [5, 0, 0],
      'InteractivePoint': {'Jobs': [{'Name': 'Hello', 'Type': 'Conversation',
                                     'Conversation': 'T_One'}]}})");
  street().SetCurrentZone(&chat, false);
  Play("until shown Conversations/Layer within 2");
  // Setting the flag completes the errand without telling it. It notices when the next event
  // comes, whatever that event's name.
  World::FindNode("Errand")->Get<Story_Helper_KababKompot>()->BuyCompote = true;
  events().AddEvent("T_Anything", false);  // The errand looks again while the chat goes on.
  // The chat holds the conversation layer, so the errand's words must wait, and its event and
  // checkpoint wait with them.
  EXPECT_FALSE(events().IsExistEvent("E2_Errand_End"));
  EXPECT_EQ(story().CurrentCheckPoint(), 0) << "not advanced on words nobody heard";

  TapThroughTalk();  // The chat, and then the errand's own last words.
  EXPECT_TRUE(events().IsExistEvent("E2_Errand_End"));
  EXPECT_EQ(story().CurrentCheckPoint(), 1);
}

}  // namespace
}  // namespace kolvar
