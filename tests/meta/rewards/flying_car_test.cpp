/*
 * Covers the countdown on the league button and the claiming of the flying car. The countdown is
 * given its own present time and start day, so its results do not hang on the real date. The claim
 * goes from a completed timed goal, through the page that offers the car, to the player's list of
 * cars.
 */
#include "meta/rewards/flying_car.h"

#include "core/quests/timing_items.h"
#include "core/storage/player_info.h"
#include "core/text/math_helper.h"
#include "engine/ui/text.h"
#include "support/core_test.h"

namespace kolvar {
namespace {

class FlyingCarTest : public CoreTest {
 protected:
  FlyingCarTest() { Boot(); }
};

TEST_F(FlyingCarTest, TheLeagueCountsDownOnlyWhileMoreThanADayIsLeft) {
  Node* root = Build(
      "{'name': 'Ui', 'Canvas': {}, 'children': [{'name': 'League', 'Menu_LeagueButton': "
      "{'ComingSoonObj': 'Soon', 'TimerObj': 'Timer', 'TimerText': 'Timer/Text'}, 'children': "
      "[{'name': 'Soon', 'Rect': {}}, {'name': 'Timer', 'Rect': {}, 'children': [{'name': 'Text', "
      "'Text': {}}]}]}]}");
  Step();
  auto& league = *root->FindBelow("League")->Get<Menu_LeagueButton>();
  const DateTime day190(2026, 7, 9, 10);  // Day 190.
  ASSERT_EQ(day190.DayOfYear(), 190);
  league.CountFrom(day190, 200);
  // Just over a second, so that exactly one second has been counted off the ten days.
  StepSeconds(1.05f);
  EXPECT_EQ(league.TimerText->text, MathHelper::GetLongTimeString(10 * 86400 - 1));
  EXPECT_TRUE(league.TimerObj->IsActive());

  // The target is the same time of day on the start day, so the day before leaves exactly one.
  league.CountFrom(day190.AddDays(9), 200);
  StepSeconds(1.05f);
  EXPECT_FALSE(league.TimerObj->IsActive());
  EXPECT_TRUE(league.ComingSoonObj->IsActive());

  // On the start day itself nothing is left, and counting is off without a step in between.
  league.CountFrom(day190.AddDays(10), 200);
  EXPECT_FALSE(league.IsCounting());
}

TEST_F(FlyingCarTest, ACompletedGoalHandsTheCarOverOnce) {
  Node* root =
      Build("{'name': 'Ui', 'Canvas': {}, 'children': [{'use': 'meta/rewards/flying_car_page'}]}");
  Step();
  auto& page = *root->FindBelow("FlyingCarPage")->Get<Menu_FlayingPeykan>();
  // The goal is completed before the page opens, as Active decides whether the claim button shows.
  TimingItems::Instance->GetItem("FlyingPeykan")->SetIsComplited(true);
  page.Active();
  EXPECT_TRUE(page.ClaimButtonObj->IsActive());
  const size_t cars = PlayerInfo::Instance->Cars.size();
  page.ClaimCar();
  page.ClaimCar();
  EXPECT_EQ(PlayerInfo::Instance->Cars.size(), cars + 1);
  EXPECT_EQ(PlayerInfo::Instance->Cars.back().Type, CarType::FlyingPeykan);
  page.Active();
  EXPECT_FALSE(page.ClaimButtonObj->IsActive());
}

}  // namespace
}  // namespace kolvar
