/*
 * Runs house adverts through the advert manager in a booted game and checks what the caller is
 * told, what is counted and what is reported. A request goes to the manager, which shows the house
 * card or refuses at once; the card counts down in game time, and its end or early close brings
 * the answer. The daily count lives in AdTiming, while the cool-down shows through the manager's
 * IsAdAvailable.
 */
#include "core/online/house_ad_system.h"

#include "core/online/interestial_ad_manager.h"
#include "engine/platform/clock.h"
#include "engine/platform/prefs.h"
#include "engine/ui/text.h"
#include "support/core_test.h"

namespace kolvar {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Result = AdShowResult;

class AdvertsTest : public CoreTest {
 protected:
  void SetUp() override { Boot(); }

  InterestialAdManager& Manager() { return *InterestialAdManager::Instance; }
  // The cast is unchecked, so the house adapter has to stay first in the manager's list.
  HouseAdSystem& House() { return *static_cast<HouseAdSystem*>(Manager().adSystems.at(0).Get()); }
  bool CardShown() { return House().Card->IsActive(); }

  /// Asks for an advert; its answers are noted in `answers`.
  void Ask(std::vector<std::pair<Result, std::string>>& answers, bool forced = false) {
    Manager().ShowAd(
        [&](Result result, const std::string& network) { answers.emplace_back(result, network); },
        "TryAgain", forced);
  }
  /// Shows one advert to its end and gives what the caller heard.
  Result WatchOne() {
    // The callback refers to this local list, so the 3.2 seconds must outlast the 3-second advert
    // for the answer to arrive before the list is gone. The request is forced so that no cool-down
    // starts and adverts can be watched back to back.
    std::vector<std::pair<Result, std::string>> answers;
    Ask(answers, true);
    StepSeconds(3.2f);
    EXPECT_EQ(answers.size(), 1u);
    return answers.empty() ? Result::Failed : answers[0].first;
  }
};

TEST_F(AdvertsTest, ThePosterCountsDownAndIsWatched) {
  std::vector<std::pair<Result, std::string>> answers;
  Ask(answers);
  EXPECT_TRUE(CardShown());
  EXPECT_EQ(House().CountdownText->text, "3");
  StepSeconds(1.5f);
  // After 1.5 of 3 seconds, 1.5 remain, and the countdown shows them rounded up as 2.
  EXPECT_EQ(House().CountdownText->text, "2");
  EXPECT_THAT(answers, ElementsAre());
  // 1.5 and 1.6 seconds make 3.1, just past the end.
  StepSeconds(1.6f);
  EXPECT_THAT(answers, ElementsAre(Pair(Result::Showed, "Kolvar")));
  EXPECT_FALSE(CardShown());
  EXPECT_EQ(AdTiming::Instance->AdCount, 1);
  ASSERT_EQ(analytics_.size(), 2u);
  EXPECT_THAT(analytics_[0].texts, ElementsAre("Request", "Interstitial", "Kolvar", "TryAgain"));
  EXPECT_THAT(analytics_[1].texts,
              ElementsAre("RewardReceived", "Interstitial", "Kolvar", "TryAgain"));
}

TEST_F(AdvertsTest, ClosedEarlyItIsNotCounted) {
  std::vector<std::pair<Result, std::string>> answers;
  Ask(answers);
  StepSeconds(1);
  House().Close();
  // Three more seconds pass the point where the countdown would have ended, so a late second
  // answer would be caught.
  StepSeconds(3);
  EXPECT_THAT(answers, ElementsAre(Pair(Result::CancelledByUser, "Kolvar")));
  EXPECT_EQ(AdTiming::Instance->AdCount, 0);
  EXPECT_FALSE(CardShown());
}

// A second caller does not take over the first one's answer: each hears once.
TEST_F(AdvertsTest, ARequestDuringAnAdvertIsRefusedAndTheFirstCallerStillHears) {
  std::vector<std::pair<Result, std::string>> first, second;
  Ask(first, true);
  Ask(second, true);
  // The refusal comes inside the call, before another frame runs, and names no network.
  EXPECT_THAT(second, ElementsAre(Pair(Result::Failed, "")));
  StepSeconds(3.2f);
  EXPECT_THAT(first, ElementsAre(Pair(Result::Showed, "Kolvar")));
  EXPECT_THAT(second, ElementsAre(Pair(Result::Failed, "")));
}

TEST_F(AdvertsTest, TenADayThenTheCapHoldsUntilTomorrow) {
  for (int advert = 0; advert < 10; ++advert) ASSERT_EQ(WatchOne(), Result::Showed) << advert;
  EXPECT_FALSE(AdTiming::Instance->CanPlay());
  std::vector<std::pair<Result, std::string>> answers;
  Ask(answers, true);
  // Forcing a request does not get past the daily cap, and the answer is ReachLimit rather than
  // Failed.
  EXPECT_THAT(answers, ElementsAre(Pair(Result::ReachLimit, "")));
  EXPECT_FALSE(CardShown());

  Clock::Advance(TimeSpan::FromDays(1));
  EXPECT_TRUE(AdTiming::Instance->CanPlay());
  EXPECT_EQ(WatchOne(), Result::Showed);
}

TEST_F(AdvertsTest, OnlyAdvertsThatAreNotForcedStartTheCoolDown) {
  EXPECT_EQ(WatchOne(), Result::Showed);
  EXPECT_TRUE(Manager().IsAdAvailable());
  std::vector<std::pair<Result, std::string>> answers;
  Ask(answers, false);
  StepSeconds(3.2f);
  EXPECT_FALSE(Manager().IsAdAvailable());
  // The cool-down was already running at the check above, so a full TimeToShow is enough to end
  // it.
  StepSeconds(Manager().TimeToShow);
  EXPECT_TRUE(Manager().IsAdAvailable());
}

TEST_F(AdvertsTest, ASwitchedOffAdapterShowsNothing) {
  Manager().SetDisabledSystems(1);
  // The key is stored with this spelling; changing it would lose the setting already saved on a
  // device.
  EXPECT_EQ(Prefs::GetInt("adsdisbled"), 1);
  EXPECT_FALSE(Manager().IsAdAvailable());
  std::vector<std::pair<Result, std::string>> answers;
  Ask(answers);
  EXPECT_THAT(answers, ElementsAre(Pair(Result::Failed, "")));
  Manager().SetDisabledSystems(0);
  EXPECT_TRUE(Manager().IsAdAvailable());
}

}  // namespace
}  // namespace kolvar
