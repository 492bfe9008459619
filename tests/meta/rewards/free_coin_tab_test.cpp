/*
 * Tests two ways to free coins on the currency shop's free tab: visiting a social page and waiting
 * for an advert. A visit is a click followed by time away from the game, which the tests imitate
 * by moving focus and the clock.
 */
#include "meta/rewards/free_coin_tab.h"

#include "core/boot/necessary_info.h"
#include "core/storage/user_data.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/ui/text.h"
#include "meta/store/currency_shop.h"
#include "support/core_test.h"

namespace kolvar {
namespace {

class FreeCoinTabTest : public CoreTest {
 protected:
  FreeCoinTabTest() {
    Boot();
    CurrencyShop::Instance->ShowTab(CurrencyShop::Tab::Free);
    Step(2);
  }
  CurrencyShop_FreeTab& Tab() {
    return *CurrencyShop::Instance->FreeTab->Get<CurrencyShop_FreeTab>();
  }
  int Coins() { return UserData::GetInt("Coin"); }
  /// Leaves the game for `seconds` and comes back.
  void Away(double seconds) {
    Application::SetFocused(false);
    Clock::Advance(TimeSpan::FromSeconds(seconds));
    Application::SetFocused(true);
  }
};

TEST_F(FreeCoinTabTest, ASocialPageVisitPaysOnceAndOnlyAfterStayingAway) {
  Tab().TelegramURL = "https://example.invalid/page";
  NecessaryInfo::Instance->FreeCoin_Telegram = 300;
  const int before = Coins();
  Tab().OnTelegramClick();
  Away(2);
  EXPECT_EQ(Coins(), before) << "back too soon";
  // The short visit earned nothing but did not use up the reward: a new click and a longer stay
  // still pay.
  Tab().OnTelegramClick();
  Away(5);
  EXPECT_EQ(Coins(), before + 300);
  EXPECT_TRUE(Tab().TelegramTick->IsActive());
  Tab().OnTelegramClick();
  Away(5);
  EXPECT_EQ(Coins(), before + 300);
}

TEST_F(FreeCoinTabTest, TheAdvertTimerRoundsHalfToEven) {
  ASSERT_EQ(Tab().CurrentState, CurrencyShop_FreeTab::AdState::Timer);
  for (const auto& [left, shown] : std::vector<std::pair<float, const char*>>{
           {2.5f + 1 / 60.f, "0':02\""}, {3.5f + 1 / 60.f, "0':04\""}}) {
    // The extra sixtieth is used up by the one step, leaving exactly 2.5 or 3.5. Those round to 2
    // and 4, where rounding halves up would show 3 and 4.
    Tab().currentTimer = left;
    Step();
    EXPECT_EQ(Tab().Ad_TimerText->text, shown) << left;
  }
}

}  // namespace
}  // namespace kolvar
