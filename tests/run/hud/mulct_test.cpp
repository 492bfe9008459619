/*
 * Checks the slip that tells the player of a fine. A ticket raised on the run's event is charged
 * and reported at once, while its slip may have to wait in ShowList for the one before it. The
 * tests therefore look at the wallet straight away and at the slip over time.
 */
#include "run/hud/mulct.h"

#include <algorithm>

#include "core/boot/necessary_info.h"
#include "core/storage/coin_system.h"
#include "engine/animation/animator.h"
#include "engine/base/enum_names.h"
#include "engine/ui/text.h"
#include "run/run_test.h"

namespace kolvar {
namespace {

/// The run scene's fine slip, fed tickets through the run's ticket event.
class FineTest : public RunTest {
 protected:
  UI_Mulct& Fine() { return *UI_Mulct::Instance; }
  bool Showing() { return Fine().IsShowing(); }
  void Ticket(Offenses offense) { run_->OnPlayerTakeTicketEvent.Raise(offense); }
};

TEST_F(FineTest, AFineTakesWhatTheWalletHoldsAndShowsItsFullPrice) {
  struct Case {
    Offenses offense;
    int wallet;
    int paid;
    const char* price;
  };
  // In the first row 400 is due and 320 is there, so the wallet ends at 0. In the last there is
  // nothing to take, yet the slip still shows and a payment of 0 is reported.
  const Case cases[] = {
      {Offenses::EscapeFromPolice, 320, 320, "400"},
      {Offenses::Horn, 1000, 60, "60"},
      {Offenses::CrossRoad, 0, 0, "200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.offense));
    CoinSystem::Instance->Coin = c.wallet;
    // Emptied for each case, so that the single entry expected below belongs to this ticket.
    analytics_.clear();
    Ticket(c.offense);
    EXPECT_EQ(Wallet(), c.wallet - c.paid);
    EXPECT_TRUE(Showing());
    // Only the end of the text is compared, which leaves open what stands before the price.
    EXPECT_THAT(Fine().AbusePriceText->text, testing::EndsWith(c.price));
    ASSERT_EQ(analytics_.size(), 1u);
    EXPECT_EQ(analytics_[0].amount, c.paid);
    EXPECT_EQ(analytics_[0].texts.back(), EnumName(c.offense));
    // The slip has to be gone before the next case, whose ticket would otherwise wait behind it.
    StepSeconds(4);
    EXPECT_FALSE(Showing());
  }
}

TEST_F(FineTest, TicketsInARowFollowEachOtherTwoSecondsApart) {
  CoinSystem::Instance->Coin = 5000;
  Ticket(Offenses::Horn);
  Ticket(Offenses::Stop);
  Ticket(Offenses::CrossRoad);
  EXPECT_EQ(Wallet(), 5000 - 60 - 80 - 200) << "each is paid at once";
  // The first slip is already showing, so only the other two are waiting.
  EXPECT_EQ(Fine().ShowList.size(), 2u);
  struct Moment {
    float at;
    bool showing;
    const char* price;
  };
  // Each shows for three seconds, and the next comes two seconds after.
  const Moment moments[] = {{2.9f, true, "60"}, {3.2f, false, ""}, {5.2f, true, "80"},
                            {7.9f, true, "80"}, {8.3f, false, ""}, {10.3f, true, "200"},
                            {13.3f, false, ""}};
  float now = 0;
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.at);
    // The moments count from the first ticket, so only the difference is stepped. The slips come
    // at 0, 5 and 10 seconds and go at 3, 8 and 13, and each moment lies 0.1 to 0.3 seconds beside
    // one of these changes.
    StepSeconds(m.at - now);
    now = m.at;
    EXPECT_EQ(Showing(), m.showing);
    if (m.showing) {
      EXPECT_THAT(Fine().AbusePriceText->text, testing::EndsWith(m.price));
    }
  }
  EXPECT_EQ(Fine().PlayerAbuses.size(), 3u);
}

TEST_F(FineTest, ANearMissAndAnOffenceWithoutAFineCostNothing) {
  CoinSystem::Instance->Coin = 1000;
  auto& table = NecessaryInfo::Instance->TrafficAbused;
  // Stop has a price in the other tests, so its row is taken out here to have an offence without
  // one.
  std::erase_if(table, [](const auto& row) { return row.Type == Offenses::Stop; });
  for (const Offenses offense : {Offenses::NearMiss, Offenses::Stop}) {
    SCOPED_TRACE(static_cast<int>(offense));
    Ticket(offense);
    EXPECT_EQ(Wallet(), 1000);
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(analytics_.empty());
  }
}

}  // namespace
}  // namespace kolvar
