/*
 * Checks the wallet that spends and adds coins and gems, and the boards that show the balances.
 * Each test starts with 100 coins and 3 gems and a fake shop that records which tabs were asked
 * for. Balances are read from Prefs, answers from callbacks, and the display from board texts and
 * active pop-ups after time has been stepped.
 */
#include <gmock/gmock.h>

#include "core/online/server_system.h"
#include "core/ports.h"
#include "core/storage/coin_system.h"
#include "engine/platform/prefs.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "support/core_test.h"

namespace kolvar {
namespace {

class FakeShop : public Object, public CurrencyShopPort {
 public:
  void ShowTab(CurrencyShopTab tab) override { tabs.push_back(tab); }
  std::vector<CurrencyShopTab> tabs;
};

class Wallet : public CoreTest {
 protected:
  Wallet() {
    // Stored before Boot, so the game comes up with these balances.
    Prefs::SetInt("-Coin", 100);
    Prefs::SetInt("-Gem", 3);
    Boot();
    CurrencyShopPort::Attached = &shop_;
  }

  CoinSystem& wallet() { return *CoinSystem::Instance; }
  void ShowBoards() { wallet().SetState(CoinSystem::VisibilityState::IsShowen); }
  std::vector<std::string> PopUps() {
    std::vector<std::string> shown;
    // The pop-ups are kept and reused, so an inactive one may hold an old text and is skipped.
    for (const auto& pop_up : wallet().AddNumbers) {
      if (pop_up->GetNode()->IsActive()) shown.push_back(pop_up->MyText->text);
    }
    return shown;
  }

  FakeShop shop_;
};

TEST_F(Wallet, SpendsWhatItHasAndOffersTheShopWhenAsked) {
  std::vector<bool> results;
  const auto note = [&](bool paid) { results.push_back(paid); };

  wallet().UseCoin(100, true, note);
  ASSERT_EQ(results, std::vector{true}) << "the answer comes before UseCoin returns";
  EXPECT_EQ(Prefs::GetInt("-Coin"), 0);

  // The wallet has 0 coins and 3 gems, so these three calls all fail. The second does not ask for
  // the shop and the third passes no callback, which gives two new answers and two tabs.
  wallet().UseCoin(1, true, note);
  wallet().UseGem(4, false, note);
  wallet().UseGem(4, true, nullptr);
  EXPECT_EQ(results, (std::vector{true, false, false}));
  EXPECT_EQ(Prefs::GetInt("-Coin"), 0);
  EXPECT_EQ(Prefs::GetInt("-Gem"), 3);
  EXPECT_EQ(shop_.tabs, (std::vector{CurrencyShopTab::Coin, CurrencyShopTab::Gem}));
}

TEST_F(Wallet, ReportsEveryGainAndOnlyRewritesHiddenBoards) {
  // Drops what was reported during the boot, so the counts below cover this test's gains alone.
  analytics_.clear();
  // A gain of 0 is reported too, which is why two events are expected.
  wallet().AddCoin(0);
  wallet().AddGem(7);
  EXPECT_EQ(Prefs::GetInt("-Gem"), 10);
  EXPECT_EQ(wallet().GemText->text, "10");
  EXPECT_THAT(PopUps(), testing::IsEmpty());
  ASSERT_EQ(analytics_.size(), 2u);
  EXPECT_EQ(analytics_[0].texts, (std::vector<std::string>{"Source", "Coin", "Reward", "none"}));
  EXPECT_EQ(analytics_[1].amount, 7);

  wallet().UseCoin(10, false, nullptr);
  EXPECT_EQ(analytics_.size(), 2u) << "a spend is reported by whoever sells";
}

TEST_F(Wallet, CountsOnFromTheNewestBalanceAndMergesChangesOfAKind) {
  ShowBoards();
  StepSeconds(0.5f);
  wallet().AddCoin(50);
  StepSeconds(0.5f);
  // This arrives while the board is counting from 100 to 150. The count starts again from 150
  // towards 180, and the two gains share one pop-up of +80.
  wallet().AddCoin(30);
  Step();
  EXPECT_EQ(wallet().CoinText->text, "150");
  EXPECT_THAT(PopUps(), testing::ElementsAre("+80"));

  StepSeconds(1.1f);
  EXPECT_EQ(wallet().CoinText->text, "180");

  // By now the earlier pop-up has gone. A spend and a gain then get one pop-up each, though they
  // cancel out.
  StepSeconds(1);
  wallet().UseCoin(20, false, nullptr);
  wallet().AddCoin(20);
  EXPECT_THAT(PopUps(), testing::UnorderedElementsAre("-20", "+20"));
}

TEST_F(Wallet, ShowsANewBalanceAtOnceWhileTheGameIsPaused) {
  ShowBoards();
  StepSeconds(0.5f);
  // With time stopped a count would never move, so the board must jump to 100 + 1234567 = 1234667.
  Time::SetScale(0);
  wallet().AddCoin(1234567);
  EXPECT_EQ(wallet().CoinText->text, "1,234,667");
  EXPECT_THAT(PopUps(), testing::ElementsAre("+1,234,567"));

  // Nine characters want 270, more than the widest board.
  Time::SetScale(1);
  StepSeconds(2);
  // The width stops at the board's maximum; the margin lets it be a little short of that after two
  // seconds.
  EXPECT_NEAR(wallet().CoinBoardTransform->size.x, wallet().BoardMaxSize, 1.5f);
}

TEST_F(Wallet, ShowsTheBackendsDiscount) {
  ServerSystem::Instance->OnDiscountPrice.Raise(0.5f);
  EXPECT_TRUE(wallet().DiscountBoard->IsActive());
  EXPECT_THAT(wallet().DiscountBoardText->text, testing::EndsWith("50"));
  // A factor of 1 leaves the price as it is, so the board hides.
  wallet().Instance_OnDiscountPrice(1);
  EXPECT_FALSE(wallet().DiscountBoard->IsActive());
}

TEST_F(Wallet, OpensTheShopFromItsBoards) {
  wallet().OnClickGemBoard();
  wallet().OnClickCoinBoard();
  EXPECT_EQ(shop_.tabs, (std::vector{CurrencyShopTab::Gem, CurrencyShopTab::Coin}));
}

}  // namespace
}  // namespace kolvar
