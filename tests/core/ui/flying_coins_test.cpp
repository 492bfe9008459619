/*
 * Flies coin icons from a payment to the coin counter and checks when the payer is called back.
 * Fly starts a flight, stepping the world launches icons from a fixed pool, and an icon's active
 * node marks it as in the air. Each flight calls back once, into arrivals, whatever becomes of its
 * icons.
 */
#include <gmock/gmock.h>

#include "core/storage/coin_system.h"
#include "core/ui/coin_visualizer.h"
#include "engine/base/math.h"
#include "engine/ui/canvas.h"
#include "support/core_test.h"

namespace kolvar {
namespace {

/// The flying coins with a spawn delay of 0.1 s and flights of 1 s.
class FlyingCoins : public CoreTest {
 protected:
  // The short, round times let the tests below count launches by hand: coin n leaves n * 0.1 s
  // after Fly.
  FlyingCoins() {
    Boot();
    root_ = Build("{'use': 'core/flying_coins'}");
    Step();
    coins().SpawnDelay = 0.1f;
    coins().MoveDuration = 1;
  }
  CoinVisualizer& coins() { return *root_->Get<CoinVisualizer>(); }
  /// Flies `count` coins, and counts the calls back in `arrivals`.
  void Fly(const std::string& id, int count) {
    coins().ShowCoin(id, Vec3(100, 100, 0), CoinSystem::Instance->GetWorldCoinPos(), count,
                     [this, id] { arrivals.push_back(id); });
  }
  int Flying() {
    return static_cast<int>(std::ranges::count_if(
        coins().Coins, [](const auto& coin) { return coin->GetNode()->IsActive(); }));
  }

  Node* root_ = nullptr;
  std::vector<std::string> arrivals;
};

TEST_F(FlyingCoins, CallBackWhenTheFirstCoinLands) {
  Fly("fare", 5);
  // At 0.35 s the coins of 0.1, 0.2 and 0.3 s are up. The first lands at 1.1 s, so nothing has
  // arrived at 1.05 s and the call has come by 1.15 s. The last lands at 1.5 s.
  StepSeconds(0.35f);
  EXPECT_EQ(Flying(), 3);
  StepSeconds(0.7f);
  EXPECT_THAT(arrivals, testing::IsEmpty());
  StepSeconds(0.1f);
  EXPECT_THAT(arrivals, testing::ElementsAre("fare"));
  StepSeconds(1);
  EXPECT_EQ(arrivals.size(), 1u);
  EXPECT_EQ(Flying(), 0);
}

TEST_F(FlyingCoins, KeepTheirPaceInSlowMotion) {
  Time::SetScale(0.1f);
  Fly("fare", 2);
  // At a tenth of the speed, 1.05 real seconds are 0.105 s of game time, enough for one launch.
  // The flight itself runs in real time, so that coin lands at about 2 s, not 11 s.
  StepSeconds(1.05f);
  EXPECT_EQ(Flying(), 1) << "launched after 0.1 s of game time";
  StepSeconds(1);
  EXPECT_THAT(arrivals, testing::ElementsAre("fare"));
}

// Earned coins are paid however the flight goes.
TEST_F(FlyingCoins, CallBackExactlyOnceWhateverHappens) {
  // Two flights under the same id must not merge into one call, and a flight of no coins still has
  // to call back.
  Fly("same", 1);
  Fly("same", 1);
  Fly("none", 0);
  StepSeconds(1.5f);
  EXPECT_THAT(arrivals, testing::UnorderedElementsAre("same", "same", "none"));

  // Slow coins take every icon of the pool, so the next flight has none.
  arrivals.clear();
  coins().SpawnDelay = 0.01f;
  coins().MoveDuration = 100;
  Fly("slow", static_cast<int>(coins().Coins.size()));
  StepSeconds(1);
  // The next check means something only if the pool is really used up.
  ASSERT_EQ(Flying(), std::ssize(coins().Coins));
  Fly("crowded", 2);
  StepSeconds(0.1f);
  // A flight that gets no icon does not wait for one; its call comes almost at once.
  EXPECT_THAT(arrivals, testing::ElementsAre("crowded"));

  // Destroying the visualizer settles the flights still in the air. coins() reads through root_,
  // so it must not be used after this.
  World::Current().DestroyNow({root_});
  EXPECT_THAT(arrivals, testing::ElementsAre("crowded", "slow")) << "the scene closed first";
  // The 90 frames show that a flight settled early does not call a second time.
  Step(90);
  EXPECT_EQ(arrivals.size(), 2u);
}

TEST_F(FlyingCoins, SetOffFromWhereTheCameraSeesThePayment) {
  Build("{'name': 'Eye', 'Camera': {}}");
  Step();
  const Vec3 middle = coins().MyCanvas->GetNode()->Position();
  // A point straight ahead of the camera must land on the canvas node's position.
  const Vec3 ahead = CoinVisualizer::worldToUISpace(*coins().MyCanvas, Vec3(0, 0, 10));
  EXPECT_NEAR(ahead.x, middle.x, 0.5f) << "the middle of the screen is the middle of the canvas";
  EXPECT_NEAR(ahead.y, middle.y, 0.5f);
  const Vec3 right = CoinVisualizer::worldToUISpace(*coins().MyCanvas, Vec3(1, 0, 10));
  EXPECT_GT(right.x, middle.x + 1);
  EXPECT_LT(right.x, middle.x + 640);
}

}  // namespace
}  // namespace kolvar
