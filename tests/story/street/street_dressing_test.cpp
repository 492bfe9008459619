/*
 * Puts street figures into a scene with an event store and checks where they stand, which way they
 * face and which events they raise. Movers take their first spot from events already stored and
 * walk on as more arrive, so the order of adding events, building and stepping decides the
 * outcome. The arrow's placement is a plain calculation and is checked without building a node for
 * it.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "story/events/event_manager.h"
#include "story/events/story_data.h"
#include "story/street/story_dressing.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

using GameEvents::EventManager;

/// The event store and a story of one episode, for the people who walk when events come.
class StreetDressing : public WorldTest {
 protected:
  StreetDressing() {
    Build(R"({'name': 'Story', 'children': [{'name': 'Events', 'EventManager': {}},
      {'name': 'Progress', 'StoryData': {'Episodes': [{'Name': 'One',
        'CheckPoints': [{'Name': 'a'}], 'Data': {'Name': 'One'}}]}}]})");
    Step();
  }

  EventManager& events() { return *EventManager::Instance; }
};

TEST_F(StreetDressing, AMoverStandsAtTheLastSpotWhoseEventExistsAndWalksOneSpotAnEvent) {
  // Both are stored before the walker starts, so it stands at D's spot, x = 4, although A and C
  // never came: the last match counts, not an unbroken run.
  events().AddEvent("B");
  events().AddEvent("D");
  Node* person = Build(R"({'name': 'Walker', 'Story_NPC_Move': {'Person': '.', 'Speed': 0.1,
      'Positions': [{'X': 1, 'Event': 'A'}, {'X': 2, 'Event': 'B'}, {'X': 3, 'Event': 'C'},
                    {'X': 4, 'Event': 'D'}, {'X': 5, 'Event': 'E'}, {'X': 6, 'Event': 'F'}]}})");
  Step();
  EXPECT_FLOAT_EQ(person->Position().x, 4);
  events().AddEvent("F");  // Not the next spot's.
  StepSeconds(1);
  EXPECT_FLOAT_EQ(person->Position().x, 4);
  events().AddEvent("E");  // The fifth, then the sixth, whose event came first.
  // No spot names this event, yet it makes the mover look at its next spot again. F is already
  // stored, so it goes on from 5 to 6, which is index 5.
  events().AddEvent("Again");
  StepSeconds(1);
  EXPECT_FLOAT_EQ(person->Position().x, 6);
  EXPECT_EQ(person->Get<Story_NPC_Move>()->Reached(), 5);
}

TEST_F(StreetDressing, AMoverWithArrivalsRaisesEachNewOneOnceAndTurnsTheWayItWalks) {
  // 'Go' both starts the second spot and is the arrival event of the third, so by the last arrival
  // it is already stored.
  Node* person = Build(R"({'name': 'Walker', 'position': [5, 0, 0],
      'Story_NPC_Move2': {'Person': '.', 'Speed': 0.1, 'Positions': [
        {'X': 5, 'Event': 'Start'}, {'X': 2, 'Event': 'Go', 'EndEvent': 'There'},
        {'X': 8, 'Event': 'Back', 'EndEvent': 'Go'}]}})");
  events().AddEvent("Start");
  StepSeconds(0.5f);
  events().AddEvent("Go");
  StepSeconds(1);
  EXPECT_FLOAT_EQ(person->Position().x, 2);
  EXPECT_LT(person->LocalScale().x, 0) << "it walked towards -x";
  EXPECT_TRUE(events().IsExistEvent("There"));
  const size_t before = events().Events.size();
  events().AddEvent("Back");
  StepSeconds(1);
  EXPECT_FLOAT_EQ(person->Position().x, 8);
  EXPECT_GT(person->LocalScale().x, 0);
  EXPECT_EQ(events().Events.size(), before + 1) << "Go was there already: nothing more is raised";
}

TEST_F(StreetDressing, TheArrowToTheCarHidesOnScreenAndKeepsToTheNearerEdgeOffIt) {
  struct Case {
    float viewport_x, angle, x;
    bool hide;
  };
  // A canvas 1280 wide and an arrow 120 wide: it can stand from -580 to 580.
  for (const Case& test : std::vector<Case>{{0.5f, 0, 0, true},
                                            {0.9f, 0, 512, true},
                                            {1.2f, 0, 580, false},
                                            {-0.3f, 0, -580, false},
                                            // Behind the camera: pinned to an edge by the
                                            // side it lies on.
                                            {0.5f, 120, -580, true},
                                            {0.5f, -120, 580, true}}) {
    // On these figures x is (viewport - 0.5) * 1280, held within 580: 0.9 gives 512, 1.2 gives 896
    // and is held at 580, and -0.3 gives -1024 and is held at -580. With an angle of 120 or -120
    // the formula's 0 gives way to an edge, while hide stays true because 0.5 is within the
    // screen.
    const auto placed = Story_CarLocator::Place(test.viewport_x, 1280, 60, test.angle);
    EXPECT_FLOAT_EQ(placed.x, test.x) << test.viewport_x << " " << test.angle;
    EXPECT_EQ(placed.hide, test.hide) << test.viewport_x << " " << test.angle;
  }
}

TEST_F(StreetDressing, TurningToThePlayerAndBackRestoresAMirroredScale) {
  Node* person = Build(R"({'name': 'Seller', 'position': [3, 0, 0], 'scale': [-1, 1, 1],
      'Story_NPC': {'Normal': 1}})");
  Step();
  auto& npc = *person->Get<Story_NPC>();
  // The player's x of 10 is to the right of the seller's 3, so the mirrored scale turns to 1.
  // Turning back must return to the -1 it was built with.
  npc.LookAtPlayer(10);
  EXPECT_FLOAT_EQ(person->LocalScale().x, 1);
  npc.LookNormal();
  EXPECT_FLOAT_EQ(person->LocalScale().x, -1);
}

}  // namespace
}  // namespace kolvar
