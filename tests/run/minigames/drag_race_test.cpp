/*
 * Checks how a gear shift is judged and what each verdict does to the two cars' speeds. Judge
 * turns revs into -1 for early, 0 for in the zone and 1 for late; StartRace and ChangeGear take
 * that number.
 */
#include "run/minigames/drag_racing_car.h"
#include "run/minigames/drag_racing_gear_system.h"
#include "run/minigames/drag_racing_main.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

TEST(DragRaceGears, ZoneEdgesCountAsTooLate) {
  // Revs against a zone from 1000 to 1500.
  const std::pair<float, int> cases[] = {{0, -1},   {999.9f, -1}, {1000, 1}, {1000.1f, 0},
                                         {1499, 0}, {1500, 1},    {9000, 1}};
  for (auto [rpm, result] : cases) {
    // The last argument is the zone's width, not its end: 1000 plus 500 puts the upper edge at
    // 1500.
    EXPECT_EQ(DragRacing_GearSystem::Judge(rpm, 1000, 500), result) << rpm;
  }
}

/// The race's controller with its two cars, not yet on a street.
class DragRaceTest : public WorldTest {
 protected:
  DragRaceTest() {
    race_ = Node::Create("Race")->Add<DragRacing_Main>();
    race_->PlayerCar = Node::Create("PlayerCar")->Add<DragRacing_Car>();
    race_->OpponentCar = Node::Create("OpponentCar")->Add<DragRacing_Car>();
  }

  float Player() const { return race_->PlayerCar->CurrentSpeed; }
  float Opponent() const { return race_->OpponentCar->CurrentSpeed; }

  DragRacing_Main* race_;
};

TEST_F(DragRaceTest, ALaunchInTheZoneGoesTwiceAsFast) {
  race_->StartRace(0);
  EXPECT_EQ(race_->CurrentGameState(), DragRacing_Main::GameState::Gears);
  EXPECT_EQ(Player(), 10);
  // The opponent is held to a range, not to one value, here and after the shift below.
  EXPECT_GE(Opponent(), 9);
  EXPECT_LE(Opponent(), 11);
  for (int result : {-1, 1}) {
    // Each start sets the speed afresh: 5 replaces the 10 of the launch before and is not added to
    // it.
    race_->StartRace(result);
    EXPECT_EQ(Player(), 5) << result;
  }
}

TEST_F(DragRaceTest, ShiftsAddSpeedInTheZoneAndCostItWhenEarly) {
  race_->StartRace(0);
  race_->ChangeGear(0);
  EXPECT_EQ(Player(), 20);
  EXPECT_GE(Opponent(), 16);
  EXPECT_LE(Opponent(), 24);
  race_->ChangeGear(1);
  EXPECT_EQ(Player(), 20);
  race_->ChangeGear(-1);
  EXPECT_EQ(Player(), 15);

  // Too early at a crawl stops both cars for good.
  race_->PlayerCar->CurrentSpeed = 3;
  race_->ChangeGear(-1);
  // An early shift costs 5, more than the 3 left, so the speed ends at 0 and not below.
  EXPECT_EQ(Player(), 0);
  EXPECT_EQ(Opponent(), 0);
}

}  // namespace
}  // namespace kolvar
