/*
 * Tests the daily wheel: how slots are drawn, how the wheel turns, and when prizes, prices and
 * attempts are recorded. A click on spin picks the slot and saves the outcome at once; the turning
 * that follows is for show and blocks further clicks until it ends. The first spin of a day is
 * free and later ones cost 5 gems.
 */
#include "meta/rewards/daily_wheel.h"

#include "core/storage/coin_system.h"
#include "core/storage/user_data.h"
#include "engine/platform/clock.h"
#include "engine/ui/text.h"
#include "support/core_test.h"

namespace kolvar {
namespace {

class DailyWheelTest : public CoreTest {
 protected:
  DailyWheelTest() {
    Boot();
    root_ = Build("{'name': 'Ui', 'Canvas': {}, 'children': [{'use': 'meta/rewards/wheel_page'}]}");
    Step();
  }
  MenuDailyReward& Page() { return *root_->FindBelow("WheelPage")->Get<MenuDailyReward>(); }
  SpinWheel& Wheel() { return *Page().MyWheel; }
  int Gems() { return UserData::GetInt("Gem"); }

  Node* root_ = nullptr;
};

TEST_F(DailyWheelTest, TheDrawFollowsTheWeightsAndKeepsPaidSlotsForPaidSpins) {
  auto& slots = Wheel().Slots;
  slots.resize(3);
  slots[0].Chance = 3;
  slots[1].Chance = 1;
  slots[2].Chance = 5;
  slots[2].JustPayMode = true;
  std::array<int, 3> free{}, paid{};
  for (int i = 0; i < 4000; ++i) {
    free.at(Wheel().GetRandomSlot(false)) += 1;
    paid.at(Wheel().GetRandomSlot(true)) += 1;
  }
  EXPECT_EQ(free[2], 0);
  // Weights 3 and 1 give about 3,000 and 1,000 of the 4,000 draws. The tolerance is over three
  // standard deviations of that ratio, so chance alone should rarely fail it.
  EXPECT_NEAR(static_cast<float>(free[0]) / free[1], 3, 0.4);
  // With the paid slot let in the weights sum to 3 + 1 + 5 = 9, and it should win 5 of 9.
  EXPECT_NEAR(paid[2] / 4000.f, 5 / 9.f, 0.04);
}

// The wheel eases out: half its time covers seven eighths of the turn.
TEST_F(DailyWheelTest, AFreeSpinEasesOutPaysOnceAndTheNextCostsGems) {
  UserData::SetInt("Gem", 20);
  Wheel().SpinDuration = 4;
  Page().Active(MenuDailyReward::Type::SpinWheel);
  Step(5);
  ASSERT_EQ(Page().TodayAttemptsCount, 0);
  const float start = Wheel().Angle();
  Page().OnClickSpin();
  StepSeconds(2);
  const auto& slot = Wheel().Slots[Wheel().TargetSlotIndex];
  const float end = Wheel().ExtraDegree + static_cast<float>(slot.Degree);
  // A cubic ease-out gives 1 - (1 - 0.5)^3 = 0.875 at half time. The end angle includes
  // ExtraDegree, the turns made beyond the slot's own angle.
  EXPECT_NEAR((Wheel().Angle() - start) / (end - start), 0.875f, 0.01f);

  // Spinning again, or closing, while it turns does nothing, and takes no gems.
  Page().OnClickSpin();
  Page().OnCloseClick();
  EXPECT_TRUE(Page().Page->IsActive());
  // Together with the 2 seconds above this passes the duration of 4, so the wheel has stopped.
  StepSeconds(2.2f);
  EXPECT_FALSE(Wheel().IsSpining);
  EXPECT_EQ(Page().TodayAttemptsCount, 1);
  EXPECT_EQ(Page().LastDayGetWheel, Clock::Now().DayOfYear());
  const int after_free = Gems();
  EXPECT_EQ(after_free, 20 + (slot.MyType == SpinWheel::ItemType::Gem ? slot.Value : 0));

  Page().OnClickSpin();
  Page().OnClickSpin();
  StepSeconds(5);
  EXPECT_EQ(Page().TodayAttemptsCount, 2) << "one paid spin, however often it is pressed";
  // The prize is drawn at random, so this is an upper bound: the price of 5 is taken and up to 15
  // gems may come back.
  EXPECT_LE(Gems(), after_free - 5 + 15);
}

// Whoever leaves while the wheel turns finds the prize in the save beside the price.
TEST_F(DailyWheelTest, ThePrizeIsSavedWithItsPriceAndShownWhenTheWheelStops) {
  UserData::SetInt("Gem", 20);
  UserData::SetInt("Coin", 0);
  // One attempt already made means this spin is paid. The page is shown directly, not through
  // Active, so the count set here is the one the click sees.
  Page().TodayAttemptsCount = 1;
  Page().Page->SetActive(true);
  Page().OnClickSpin();
  Step();
  ASSERT_TRUE(Wheel().IsSpining);
  const auto& slot = Wheel().Slots[Wheel().TargetSlotIndex];
  const bool gems = slot.MyType == SpinWheel::ItemType::Gem;
  // Read while the wheel still turns: the price is gone and a gem prize is already added.
  EXPECT_EQ(Gems(), 20 - 5 + (gems ? slot.Value : 0));
  EXPECT_EQ(UserData::GetInt("Coin"), gems ? 0 : slot.Value);
  EXPECT_EQ(Page().TodayAttemptsCount, 2);
  const std::string board = CoinSystem::Instance->CoinText->text;

  StepSeconds(Wheel().SpinDuration + 2);
  EXPECT_FALSE(Wheel().IsSpining);
  EXPECT_EQ(Gems(), 20 - 5 + (gems ? slot.Value : 0)) << "given once";
  if (!gems) {
    // A coin prize was in the save before, but the text copied in mid-spin must have changed by
    // the time the wheel has stopped.
    EXPECT_NE(CoinSystem::Instance->CoinText->text, board);
  }
}

TEST_F(DailyWheelTest, AFreeSpinWithoutADayCheckStillSpendsTheDay) {
  Page().Page->SetActive(true);
  Page().OnClickSpin();
  StepSeconds(Wheel().SpinDuration + 0.5f);
  EXPECT_EQ(Page().LastDayGetWheel, Clock::Now().DayOfYear());
}

}  // namespace
}  // namespace kolvar
