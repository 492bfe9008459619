/*
 * Follows a crossroad's light through a full cycle and checks its ticket and stop-reward flags.
 * Light builds the crossroad from JSON that links blocks and lamps by node name, and the tests
 * then read the outcome from which of those nodes are active.
 */
#include "run/objects/cross_road.h"

#include "support/world_test.h"

namespace kolvar {
namespace {

using State = CrossRoad::State;

/// A crossroad's light alone, with one cross block and the lamps of both heads.
class CrossRoadLightTest : public WorldTest {
 protected:
  CrossRoad& Light() {
    Node* node = Build(
        "{'name': 'Crossroad', 'children': [{'name': 'Block'}, {'name': 'Red'},"
        " {'name': 'Yellow'}, {'name': 'Green'}, {'name': 'CrossRed'}, {'name': 'CrossGreen'}],"
        " 'CrossRoad': {'StartArea': '.', 'EndArea': '.', 'CrossBlocks': ['Block'],"
        " 'RedLamps': ['Red'], 'YellowLamps': ['Yellow'], 'GreenLamps': ['Green'],"
        " 'CrossRedLamps': ['CrossRed'], 'CrossGreenLamps': ['CrossGreen']}}");
    Step();
    return *node->Get<CrossRoad>();
  }

  // The name must be one of the nodes built in Light, as the result of the search is dereferenced
  // unchecked.
  static bool Shown(CrossRoad& crossroad, const char* name) {
    return crossroad.GetNode()->FindBelow(name)->IsActive();
  }
};

TEST_F(CrossRoadLightTest, TheLightCyclesAndTheCrossStreetGetsItsRedASecondEarly) {
  CrossRoad& crossroad = Light();
  crossroad.SetState(State::Red);
  struct Moment {
    float at;  ///< Seconds since red.
    State light;
    bool blocked;  ///< The cross street waits.
  };
  // Each row sits just beside a change: the cross street is stopped at 7 s, green comes at 8,
  // yellow at 16 and red at 18, which also frees the cross street.
  const Moment moments[] = {
      {0.5f, State::Red, false},  {6.9f, State::Red, false},    {7.1f, State::Red, true},
      {8.1f, State::Green, true}, {16.1f, State::Yellow, true}, {18.1f, State::Red, false},
  };
  float now = 0;
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.at);
    // Times count from the start of red, so only the difference to the previous row is stepped.
    StepSeconds(m.at - now);
    now = m.at;
    EXPECT_EQ(crossroad.CurrentState, m.light);
    EXPECT_EQ(Shown(crossroad, "Block"), m.blocked);
    EXPECT_EQ(Shown(crossroad, "CrossRed"), m.blocked);
    EXPECT_EQ(Shown(crossroad, "CrossGreen"), !m.blocked);
    EXPECT_EQ(Shown(crossroad, "Red"), m.light == State::Red);
    EXPECT_EQ(Shown(crossroad, "Yellow"), m.light == State::Yellow);
    EXPECT_EQ(Shown(crossroad, "Green"), m.light == State::Green);
  }
}

TEST_F(CrossRoadLightTest, AnotherStartForgetsTheTicketAndTheRewardAndDrawsAnyLight) {
  CrossRoad& crossroad = Light();
  crossroad.SendTicket();
  crossroad.PlayerIsStopedBeforeCrossRoad();
  EXPECT_TRUE(crossroad.TicketSent());
  EXPECT_FALSE(crossroad.StopRewarded()) << "no reward after a ticket";
  // One slot per light, indexed by the value of State. Sixty restarts leave little chance of
  // missing one of the three.
  bool seen[3] = {};
  for (int i = 0; i < 60; ++i) {
    crossroad.InitTrafficSystem();
    seen[static_cast<int>(crossroad.CurrentState)] = true;
    EXPECT_EQ(crossroad.CurrentTimer, 0);
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
  EXPECT_FALSE(crossroad.TicketSent());
  crossroad.PlayerIsStopedBeforeCrossRoad();
  EXPECT_TRUE(crossroad.StopRewarded());
}

}  // namespace
}  // namespace kolvar
