/*
 * Drives the event store, the triggers that show or hide nodes by it, and the story position, all
 * on one scene built in the fixture's constructor. Events added to the store reach triggers
 * through its delegates, while StoryData moves the position, writes it to the prefs and refills
 * the store from recorded events. Both are reached through their static Instance, so the scene has
 * to be built before either accessor is used. Order matters within a test: an event added before a
 * trigger starts is read at its start, and one added later arrives as a notification.
 */
#include <gmock/gmock.h>

#include "core/storage/user_data.h"
#include "engine/base/format.h"
#include "engine/platform/prefs.h"
#include "engine/ui/text.h"
#include "story/events/event_manager.h"
#include "story/events/event_triggers.h"
#include "story/events/story_data.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

using GameEvents::EventManager;
using GameEvents::EventTrigger;
using testing::ElementsAre;
using Heard = std::vector<std::pair<std::string, bool>>;

// Tests that touch Prefs directly must use the same key mapping as the saves, or they would read
// and write a different entry.
std::string UserDataKey(std::string_view name) { return UserData::Key(name); }

/// The store and a story of two episodes, the first of three checkpoints and the second of two.
class StoryEvents : public WorldTest {
 protected:
  // Episode Two lists its records out of order, index 1 before index 0, so a replay has to choose
  // them by CheckPointIndex and not by place in the list. Both of its checkpoints carry the same
  // task, so moving between them changes the position but not the task.
  StoryEvents() {
    Build(R"({'name': 'Story', 'children': [
      {'name': 'Events', 'EventManager': {}},
      {'name': 'Progress', 'StoryData': {'Episodes': [
        {'Name': 'One', 'CheckPoints': [{'Name': 'a'}, {'Name': 'b'}, {'Name': 'c'}],
         'Data': {'Name': 'One', 'Datas': [
           {'Name': 'One_C_0', 'CheckPointIndex': 0, 'Events': ['Met', 'Lent']},
           {'Name': 'One_C_1', 'CheckPointIndex': 1, 'Events': ['Bought']}]}},
        {'Name': 'Two', 'CheckPoints': [{'Name': 'd', 'InGameTask': 'first'},
                                        {'Name': 'e', 'InGameTask': 'first'}],
         'Data': {'Name': 'Two', 'Datas': [
           {'Name': 'Two_C_1', 'CheckPointIndex': 1, 'Events': ['Late']},
           {'Name': 'Two_C_0', 'CheckPointIndex': 0, 'Events': ['Early']}]}}]}}]})");
    Step();
  }

  EventManager& store() { return *EventManager::Instance; }
  StoryData& story() { return *StoryData::Instance; }

  /// Records every notification of one kind.
  void Listen(EventManager::TriggerEventDelegate& event, Heard& heard) {
    // The vector is captured by reference, so it must stay alive for as long as the test goes on
    // raising events.
    event.Add(&listener_, [&heard](const std::string& name, bool is_auto) {
      heard.emplace_back(name, is_auto);
    });
  }

  // Stands as the owner of the callbacks that tests add, since a test has no component of its own
  // to register.
  Object listener_;
};

TEST_F(StoryEvents, NamesAreKeptAsWrittenButLookedUpTrimmedAndInAnyCase) {
  Heard added, again;
  Listen(store().OnAddNewTriggerEvent, added);
  Listen(store().OnUpdateTriggerEvent, again);

  // Whether an event is new is decided by exact spelling: the second call adds another entry and
  // counts as new, and only the third is a repeat. Listeners get the name in lower case in all
  // three calls.
  store().AddEvent("Met_Ghader");
  store().AddEvent("met_ghader");
  store().AddEvent("Met_Ghader");
  EXPECT_THAT(store().Events, ElementsAre("Met_Ghader", "met_ghader"));
  EXPECT_EQ(added, (Heard{{"met_ghader", false}, {"met_ghader", false}}));
  EXPECT_EQ(again, (Heard{{"met_ghader", false}}));
  EXPECT_TRUE(store().IsExistEvent("MET_GHADER "));
  // Both stored spellings match this lookup, and the one added first is returned.
  EXPECT_EQ(store().GetEvent(" met_GHADER"), "Met_Ghader");
  EXPECT_EQ(store().GetEvent("nobody"), "");

  store().AddEvent("");
  EXPECT_FALSE(store().IsExistEvent("")) << "an empty name never exists";
}

TEST_F(StoryEvents, ATriggerShowsWhatItsEventsSayAtStartAndAsTheyCome) {
  store().AddEvent("Opened");
  // The entry 'opened' has to match the stored 'Opened' in spite of its case, and the null among
  // the objects of 'Closed' has to be passed over. Only 'Lit' sets EvenInUpdate, so it alone
  // reacts to a repeat.
  Node* trigger = Build(R"({'name': 'Shop', 'children': [
      {'name': 'Door'}, {'name': 'Sign'}, {'name': 'Lamp', 'active': false}],
    'EventTrigger': {'Events': [
      {'Name': 'opened', 'Objects': ['Door'], 'GoActive': false},
      {'Name': 'Closed', 'Objects': ['Sign', null], 'GoActive': true},
      {'Name': 'Lit', 'EvenInUpdate': true, 'Objects': ['Lamp'], 'GoActive': true},
      {'Name': 'Opened', 'Type': 'CustomEvent', 'CustomEvent': 'Lamp@Node::SetActive(true)'}]}})");
  Step();
  Node& door = *trigger->Find("Door");
  Node& sign = *trigger->Find("Sign");
  Node& lamp = *trigger->Find("Lamp");
  EXPECT_FALSE(door.IsActive()) << "its event was there before the scene";
  EXPECT_FALSE(sign.IsActive()) << "an absent event shows the opposite of GoActive";
  EXPECT_TRUE(lamp.IsActive()) << "the custom actions run at start while the event exists";

  lamp.SetActive(false);
  // The same spelling is stored already, so this goes out as an update. The custom entry does not
  // set EvenInUpdate, and its SetActive(true) is not run again.
  store().AddEvent("Opened");
  EXPECT_FALSE(lamp.IsActive()) << "a repeated event reaches only entries that ask for it";
  store().AddEvent(" CLOSED ");
  EXPECT_TRUE(sign.IsActive());
  store().AddEvent("Lit");
  EXPECT_TRUE(lamp.IsActive());
  lamp.SetActive(false);
  store().AddEvent("Lit");
  EXPECT_TRUE(lamp.IsActive());
}

TEST_F(StoryEvents, ATriggerThatHidesItsOwnObjectListensOnceAndStopsWhenDestroyed) {
  // The path '.' makes the node its own target, so applying the event switches off the very node
  // that carries the trigger.
  Node* point = Build(R"({'name': 'Point', 'EventTrigger': {'Events': [
      {'Name': 'Done', 'EvenInUpdate': true, 'Objects': ['.'], 'GoActive': false}]}})");
  Step();
  EXPECT_TRUE(point->IsActive());
  store().AddEvent("Done");
  EXPECT_FALSE(point->IsActive());
  point->SetActive(true);
  point->SetActive(false);
  point->SetActive(true);
  Step();
  // The node has been hidden twice and shown twice by now; subscribing anew at each enable would
  // have left more than one listener.
  EXPECT_EQ(store().OnAddNewTriggerEvent.ListenerCount(), 1);
  EXPECT_EQ(store().OnUpdateTriggerEvent.ListenerCount(), 1);
  // "Done" is stored by now, so this arrives as an update and works only because the entry sets
  // EvenInUpdate.
  store().AddEvent("Done");
  EXPECT_FALSE(point->IsActive());

  point->Destroy();
  Step();
  EXPECT_EQ(store().OnAddNewTriggerEvent.ListenerCount(), 0);
  EXPECT_EQ(store().OnUpdateTriggerEvent.ListenerCount(), 0);

  // One that hides itself as it starts, because its event is already there.
  Node* gone = Build(R"({'name': 'Gone', 'EventTrigger': {'Events': [
      {'Name': 'Done', 'EvenInUpdate': true, 'Objects': ['.'], 'GoActive': false}]}})");
  Step();
  EXPECT_FALSE(gone->IsActive());
  // Showing a node that hid itself during its start must still end with a single subscription on
  // each delegate.
  gone->SetActive(true);
  Step();
  EXPECT_EQ(store().OnAddNewTriggerEvent.ListenerCount(), 1);
  EXPECT_EQ(store().OnUpdateTriggerEvent.ListenerCount(), 1);
}

TEST_F(StoryEvents, ABetweenTriggerIsPositiveFromItsStartToItsEnd) {
  // Object paths start at the root of the built tree and not at the node that holds the trigger,
  // hence 'Live/Mark' rather than 'Mark'.
  Node* holder = Build(R"({'name': 'Holder', 'children': [
      {'name': 'Live', 'EventTriggerBetween': {'Event':
        {'StartName': 'Open', 'EndName': 'Shut', 'Objects': ['Live/Mark'], 'GoActive': true}},
       'children': [{'name': 'Mark'}]},
      {'name': 'Later', 'EventTriggerBetween': {'Event':
        {'StartName': 'Open', 'EndName': 'Shut', 'Start_JustCheckInStart': true,
         'Objects': ['Later/Mark'], 'GoActive': true}},
       'children': [{'name': 'Mark'}]}]})");
  Step();
  Node& live = *holder->Find("Live/Mark");
  Node& later = *holder->Find("Later/Mark");
  EXPECT_FALSE(live.IsActive());
  store().AddEvent("Open");
  EXPECT_TRUE(live.IsActive());
  EXPECT_FALSE(later.IsActive()) << "a live start waits for the next enable";
  // Hiding and showing the node gives it a fresh enable, at which it finds "Open" stored and
  // "Shut" not, and so turns positive.
  holder->Find("Later")->SetActive(false);
  holder->Find("Later")->SetActive(true);
  EXPECT_TRUE(later.IsActive());
  // Start_JustCheckInStart holds back only the start. The end is taken live by both triggers, so
  // both marks go off without another enable.
  store().AddEvent("Shut");
  EXPECT_FALSE(live.IsActive());
  EXPECT_FALSE(later.IsActive());
}

TEST_F(StoryEvents, AMultiTriggerNeedsEveryStartAndNotEveryEnd) {
  struct Case {
    const char* lists;
    std::vector<const char*> added;
    bool positive;
  };
  // Positive means that all the start names exist and not all the end names do. With no start
  // names the start side holds, so C alone of ['C', 'D'] is positive and both together are not.
  // With no end names the end side counts as complete at once, so the fourth case is negative even
  // though A exists. An empty name never exists, so a start list of [''] can't be met.
  const std::vector<Case> cases = {
      {"'StartName': ['A', 'B'], 'EndName': ['C']", {"A"}, false},
      {"'StartName': ['A', 'B'], 'EndName': ['C']", {"A", "B"}, true},
      {"'StartName': ['A', 'B'], 'EndName': ['C']", {"A", "B", "C"}, false},
      {"'StartName': ['A'], 'EndName': []", {"A"}, false},
      {"'StartName': [], 'EndName': ['C', 'D']", {"C"}, true},
      {"'StartName': [], 'EndName': ['C', 'D']", {"C", "D"}, false},
      {"'StartName': [''], 'EndName': ['C']", {"A"}, false},
  };
  for (const Case& test : cases) {
    // The first position has no earlier records to replay, so this empties the store and keeps one
    // case's events out of the next.
    story().Play(0, 0);
    // Doubled braces come out of Format as single ones; the lone pair takes the lists of the case.
    Node* node = Build(Format(R"({{'name': 'M', 'children': [{{'name': 'Mark'}}],
        'EventTrigger_Multi': {{'Event': {{{}, 'Objects': ['Mark'], 'GoActive': true}}}}}})",
                              test.lists));
    Step();
    for (const char* name : test.added) store().AddEvent(name);
    EXPECT_EQ(node->Find("Mark")->IsActive(), test.positive)
        << test.lists << " " << test.added.size();
    node->Destroy();
    Step();
  }
}

TEST_F(StoryEvents, AFirstLaunchStartsAtTheBeginningWithNothingRemembered) {
  EXPECT_EQ(story().CurrentEpisode(), 0);
  EXPECT_EQ(story().CurrentCheckPoint(), 0);
  EXPECT_TRUE(store().Events.empty());
}

TEST_F(StoryEvents, APositionIsRebuiltFromTheRecordsOfEveryCheckpointBeforeIt) {
  Heard replayed;
  Listen(store().OnStartTriggerEvent, replayed);
  // For (1, 1) the replay takes the whole first episode, then the second episode's records below
  // index 1. "Late" belongs to checkpoint 1 itself and is left out, which makes four events.
  story().Play(1, 1);
  EXPECT_THAT(store().Events, ElementsAre("Met", "Lent", "Bought", "Early"));
  EXPECT_EQ(replayed.size(), 4u);
  EXPECT_TRUE(replayed[0].second) << "a replay is automatic";
  EXPECT_EQ(Prefs::GetInt(UserDataKey("Story_CurrentEpisode")), 1);
  EXPECT_EQ(Prefs::GetInt(UserDataKey("Story_CurrentCheckPoint")), 1);

  // Going back clears the store before replaying, so only the record of index 0 remains.
  story().Play(0, 1);
  EXPECT_THAT(store().Events, ElementsAre("Met", "Lent"));
}

TEST_F(StoryEvents, CheckpointsLeadIntoTheNextEpisodeAndStopAtTheStorysEnd) {
  std::vector<std::pair<int, int>> reached;
  story().OnReachCheckPoint.Add(&listener_, [&](int e, int c) { reached.emplace_back(e, c); });
  // From the last checkpoint of the first episode the steps lead to (1, 0) and then (1, 1), the
  // end. A third call stays at (1, 1) but still notifies, which is why that pair is expected
  // twice.
  story().Play(0, 2);
  story().ReachCheckPoint(false);
  EXPECT_EQ(reached.back(), std::pair(1, 0));
  EXPECT_FALSE(story().IsEnd());
  story().ReachCheckPoint(false);
  EXPECT_TRUE(story().IsEnd());
  story().ReachCheckPoint(false);
  EXPECT_EQ(reached, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {1, 1}}));
  EXPECT_TRUE(story().IsEnd());
  EXPECT_THAT(store().Events, ElementsAre("Met", "Lent", "Bought"))
      << "without reloading, the events raised on the way stay";

  // With true the store is rebuilt from the records for the position, still (1, 1). That brings in
  // "Early", which passing checkpoint 0 without a reload had not added.
  story().ReachCheckPoint(true);
  EXPECT_THAT(store().Events, ElementsAre("Met", "Lent", "Bought", "Early"));
}

TEST_F(StoryEvents, TheDebugPositionIsReportedWhileTheSaveKeepsEveryWrite) {
  story().IsDebug = true;
  // While IsDebug is set the getters report these D fields. Reaching a checkpoint moves on from
  // (1, 0) to (1, 1), and the saved checkpoint must then read 1 as well.
  story().CurrentEpisodeD = 1;
  story().CurrentCheckPointD = 0;
  EXPECT_EQ(story().CurrentEpisode(), 1);
  story().ReachCheckPoint(false);
  EXPECT_EQ(story().CurrentCheckPoint(), 1);
  EXPECT_EQ(Prefs::GetInt(UserDataKey("Story_CurrentCheckPoint")), 1);
}

TEST_F(StoryEvents, EventsAreRecordedUnderTheCheckpointInWhichTheyWereRaised) {
  // Starting from an empty list means that every record found below was written by this test.
  story().Episodes[0].Data = {.Name = "One", .Recording = true, .Datas = {}};
  story().Play(0, 0);
  store().AddEvent("Talked");
  story().ReachCheckPoint(false);
  store().AddEvent("talked ");  // Known already, under another checkpoint and case.
  store().AddEvent("Paid");
  // A reference into the episode, so the checks made after recording is switched off read the live
  // list and not an earlier copy.
  const auto& records = story().Episodes[0].Data.Datas;
  ASSERT_EQ(records.size(), 2u);
  // A new record is named from the episode's name and the checkpoint index, the same form as the
  // records in the fixture.
  EXPECT_EQ(records[0].Name, "One_C_0");
  EXPECT_THAT(records[0].Events, ElementsAre("Talked"));
  EXPECT_EQ(records[1].CheckPointIndex, 1);
  EXPECT_THAT(records[1].Events, ElementsAre("Paid"));

  story().Episodes[0].Data.Recording = false;
  store().AddEvent("Unwritten");
  EXPECT_EQ(records.size(), 2u);
  EXPECT_THAT(records[1].Events, ElementsAre("Paid"));
}

TEST_F(StoryEvents, ADamagedPositionIsBroughtBackInsideTheStory) {
  // The story built next has one episode of two checkpoints, so 7 lies past its end and -3 before
  // its beginning; both must come back to 0.
  Prefs::SetInt(UserDataKey("Story_CurrentEpisode"), 7);
  Prefs::SetInt(UserDataKey("Story_CurrentCheckPoint"), -3);
  Node* again = Build(R"({'name': 'Progress2', 'StoryData': {'Episodes': [
      {'Name': 'Only', 'CheckPoints': [{'Name': 'a'}, {'Name': 'b'}], 'Data': {'Name': 'Only'}}]}})");
  Step();
  // Two StoryData exist now, so the new node's own component is asked rather than Instance.
  EXPECT_EQ(again->Get<StoryData>()->CurrentEpisode(), 0);
  EXPECT_EQ(again->Get<StoryData>()->CurrentCheckPoint(), 0);
  TakeErrors();
}

TEST_F(StoryEvents, TheTaskBoardDancesOnlyWhenTheTaskChanges) {
  story().Play(1, 0);
  Node* board =
      Build(R"({'name': 'Board', 'Canvas': {}, 'Animator': {'animation': 'story/task_board'},
      'Story_TaskBoard': {'_baseAnimator': '.', '_taskText': 'Task'},
      'children': [{'name': 'Task', 'Rect': {}, 'Text': {}}]})");
  Step();
  auto* text = board->Find("Task")->Get<Text>();
  StepSeconds(1);
  EXPECT_EQ(text->text, "first");
  // A marker that any further write by the board would replace. Both checkpoints of the second
  // episode carry 'first', so the step from (1, 0) to (1, 1) must leave it alone.
  text->text = "untouched";
  story().ReachCheckPoint(false);  // The same task.
  StepSeconds(1);
  EXPECT_EQ(text->text, "untouched");
}

}  // namespace
}  // namespace kolvar
