/*
 * Checks the push-car and elder-walk mini-games and the gate that picks between them. The arc and
 * content checks run on bare objects; the scene tests load a whole mini-game through Open, call
 * its handlers directly and then step simulated time so that delayed effects land before they are
 * checked. The last choice outlives the object that made it: the gate keeps its own behind a
 * static getter, the elder game keeps its in Prefs.
 */
#include <string>

#include "engine/base/json.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "run/minigames/eo_mini_game.h"
#include "run/minigames/mini_game_elder_walk.h"
#include "run/minigames/mini_game_push_car.h"
#include "support/world_test.h"

namespace kolvar {
namespace {

/// A mini-game's scene opened alone, with no run around it.
class MiniGameSceneTest : public WorldTest {
 protected:
  // The scene's root node must carry the scene's own name and hold T itself, since only roots are
  // searched. The three steps give the scene time to start before a test touches it.
  template <class T>
  T& Open(const std::string& scene) {
    SceneLoader::LoadAdditive(scene);
    Step(3);
    T* game = nullptr;
    for (Node* root : World::Roots()) {
      if (root->Name() == scene) game = root->Get<T>();
    }
    EXPECT_TRUE(game);
    return *game;
  }
};

TEST(MiniGameArc, BothEndsOfTheGreenArcCountAsAHit) {
  MiniGame_PushCar_Meter meter;
  meter.Degree = 40;
  meter.StartAngle = 100;
  // The arc runs down from StartAngle by Degree, here from 100 to 60, both ends included. Needles
  // outside one turn are wrapped first: 420 becomes 60 and -280 becomes 80, so both hit, while 0
  // and 359.9 stay outside.
  const struct {
    float needle;
    bool hit;
  } cases[] = {{60, true},  {100, true},  {80, true}, {59.9f, false}, {100.1f, false},
               {420, true}, {-280, true}, {0, false}, {359.9f, false}};
  for (const auto& c : cases) EXPECT_EQ(meter.IsOnArc(c.needle), c.hit) << c.needle;
}

TEST(MiniGameArc, AnArcPastHalfTheDialOrAPushWithoutStepsIsAContentError) {
  // A width is accepted above 0 and up to 180 inclusive, and at least one step is needed. Each
  // failing row breaks just one of these limits, so a DataError can be traced to it.
  const struct {
    float degree;
    int steps;
    bool sound;
  } cases[] = {{180, 1, true}, {0.5f, 5, true}, {181, 5, false}, {0, 5, false}, {40, 0, false}};
  for (const auto& c : cases) {
    MiniGame_PushCar game;
    game.CurrentDegree = c.degree;
    game.MaxValue = c.steps;
    if (c.sound) {
      EXPECT_NO_THROW(game.CheckContent()) << c.degree << " " << c.steps;
    } else {
      EXPECT_THROW(game.CheckContent(), DataError) << c.degree << " " << c.steps;
    }
  }
}

TEST_F(MiniGameSceneTest, TwoGatesInARowSeldomOpenTheSameGame) {
  EoMiniGame gate;
  gate.MiniGamesName = {"MiniGame_ElderWalk"};
  EXPECT_EQ(gate.GetRandomMinigame(), 0);
  EXPECT_EQ(EoMiniGame::LastMiniGame(), -1) << "one name leaves the last choice alone";

  gate.MiniGamesName = {"MiniGame_ElderWalk", "MiniGame_PushCar"};
  // With two names and no repeats the draws must alternate. The first draw may be either, so it is
  // taken as the reference and not checked.
  int last = gate.GetRandomMinigame();
  for (int i = 0; i < 40; ++i) {
    const int next = gate.GetRandomMinigame();
    EXPECT_NE(next, last);
    EXPECT_EQ(EoMiniGame::LastMiniGame(), next);
    last = next;
  }
}

TEST_F(MiniGameSceneTest, TheElderIsSeldomTheSameTwiceAndTheChoiceIsKept) {
  auto& walk = Open<MiniGame_ElderWalk>("MiniGame_ElderWalk");
  // The -1 is the answer for a missing key, so the assertion demands that a choice is stored by
  // the time the scene is open.
  int last = Prefs::GetInt("MG_EW_LastNpcUsed", -1);
  ASSERT_GE(last, 0);
  for (int i = 0; i < 20; ++i) {
    walk.ChooseNpc();
    const int chosen = Prefs::GetInt("MG_EW_LastNpcUsed", -1);
    EXPECT_NE(chosen, last);
    // Exactly one elder may be visible, and the stored number must be his index in Npcs.
    int shown = 0;
    for (const auto& npc : walk.Npcs) shown += npc->GetNode()->IsActive() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(walk.CurrentNpc.Get(), walk.Npcs.at(chosen).Get());
    last = chosen;
  }
}

TEST_F(MiniGameSceneTest, BothButtonsWalkLeftAndAHitSendsThePairBackForAMoment) {
  auto& walk = Open<MiniGame_ElderWalk>("MiniGame_ElderWalk");
  for (const auto& car : walk.Cars) car->GetNode()->SetActive(false);
  walk.LinesX.clear();  // No traffic in the way.
  walk.Show();
  // The buttons are tried only once the opening is over and the state has reached Controll.
  StepSeconds(1.6f);
  ASSERT_EQ(walk.CurrentState, MiniGame_ElderWalk::State::Controll);
  const Vec3 start = walk.DriverParent->LocalPosition();

  walk.OnRightClick(true);
  StepSeconds(1);
  const float right = walk.DriverParent->LocalPosition().x;
  EXPECT_NEAR(right - start.x, walk.MoveSpeed, 0.1f);
  // Right is still held here, so this shows that left wins when both are down.
  walk.OnLeftClick(true);
  StepSeconds(0.5f);
  EXPECT_LT(walk.DriverParent->LocalPosition().x, right);
  EXPECT_LT(walk.DriverParent->LocalScale().x, 0) << "he faces the way he walks";
  // Only left is released. Right stays held to the end of the test, which the last expectation
  // needs.
  walk.OnLeftClick(false);

  walk.ResetPos();
  walk.ResetPos();  // A second touch on the way back changes nothing.
  // Time since the hit: at 0.5 s the pair is back at the start in Escape, at 0.8 s it still stands
  // there, and at 1.3 s control has returned and the held right button has moved it on.
  StepSeconds(0.5f);
  EXPECT_EQ(walk.CurrentState, MiniGame_ElderWalk::State::Escape);
  EXPECT_EQ(walk.DriverParent->LocalPosition(), start);
  StepSeconds(0.3f);
  EXPECT_EQ(walk.DriverParent->LocalPosition(), start) << "the held button waits";
  StepSeconds(0.5f);
  EXPECT_EQ(walk.CurrentState, MiniGame_ElderWalk::State::Controll);
  EXPECT_GT(walk.DriverParent->LocalPosition().x, start.x);
}

TEST_F(MiniGameSceneTest, NoTwoCarsInARowShareALaneAndNoneComesWhenAllAreOut) {
  auto& walk = Open<MiniGame_ElderWalk>("MiniGame_ElderWalk");
  for (const auto& car : walk.Cars) car->GetNode()->SetActive(false);
  // A value no lane uses, so the first car passes the comparison.
  float last_x = 1e6f;
  for (size_t i = 0; i < walk.Cars.size(); ++i) {
    walk.MakeCar();
    const Node& car = *walk.Cars[i]->GetNode();
    ASSERT_TRUE(car.IsActive()) << i;
    EXPECT_NE(car.LocalPosition().x, last_x) << i;
    EXPECT_FLOAT_EQ(car.LocalPosition().z, walk.CarSpawnZ);
    last_x = car.LocalPosition().x;
  }
  // No time is stepped between the two readings, so a changed position could only come from
  // MakeCar reusing a car that is still out.
  const Vec3 first = walk.Cars[0]->GetNode()->LocalPosition();
  walk.MakeCar();
  EXPECT_EQ(walk.Cars[0]->GetNode()->LocalPosition(), first) << "no car was free";
}

TEST_F(MiniGameSceneTest, TheElderCarsLeaveTheRoadBehindTheCamera) {
  auto& walk = Open<MiniGame_ElderWalk>("MiniGame_ElderWalk");
  for (const auto& car : walk.Cars) car->GetNode()->SetActive(false);
  walk.MakeCar();
  const MiniGame_ElderWalk_Car& car = *walk.Cars[0];
  // The car travels along z from CarSpawnZ down to EndX, which is a z limit here despite its name.
  // It must still be active half a second before the computed arrival and gone half a second after
  // it.
  const float seconds = (walk.CarSpawnZ - car.EndX) / car.Speed;
  StepSeconds(seconds - 0.5f);
  EXPECT_TRUE(car.GetNode()->IsActive());
  StepSeconds(1);
  EXPECT_FALSE(car.GetNode()->IsActive());
}

TEST_F(MiniGameSceneTest, AMissAtNothingKeepsTheDriverStandingAndFiveHitsStartTheCar) {
  auto& push = Open<MiniGame_PushCar>("MiniGame_PushCar");
  ASSERT_EQ(push.MaxValue, 5);
  // A miss at zero must neither push the value below 0 nor raise the speed to MinSpeed.
  push.OnMeterClick(false);
  EXPECT_EQ(push.CurrentValue, 0);
  EXPECT_EQ(push.currentRoadSpeed, 0);

  for (int hit = 1; hit <= 4; ++hit) {
    push.OnMeterClick(true);
    EXPECT_EQ(push.CurrentValue, hit);
    EXPECT_GT(push.currentRoadSpeed, push.MinSpeed - 1e-4f);
  }
  // Four hits of five give 4 / 5 = 0.8 of the way from MinSpeed to MaxSpeed.
  EXPECT_FLOAT_EQ(push.currentRoadSpeed, push.MinSpeed + (push.MaxSpeed - push.MinSpeed) * 0.8f);
  // A miss costs one step, 4 to 3, so two more hits are needed to reach 5.
  push.OnMeterClick(false);
  EXPECT_EQ(push.CurrentValue, 3);
  push.OnMeterClick(true);
  push.OnMeterClick(true);
  EXPECT_FALSE(push.isWin) << "the engine catches a second after the last push";
  StepSeconds(1.2f);
  EXPECT_TRUE(push.isWin);
  EXPECT_EQ(push.currentRoadSpeed, 0);
  EXPECT_FALSE(push.MyMeter->GetNode()->IsActive());
}

TEST_F(MiniGameSceneTest, ASecondTapBeforeTheDialReArmsIsIgnored) {
  auto& push = Open<MiniGame_PushCar>("MiniGame_PushCar");
  int clicks = 0;
  Object listener;
  push.MyMeter->OnClick.Add(&listener, [&](bool) { ++clicks; });
  push.MyMeter->Click();
  push.MyMeter->Click();
  EXPECT_EQ(clicks, 1);
  StepSeconds(1.1f);
  EXPECT_FALSE(push.MyMeter->isClicked) << "re-armed a second after the answer";
  push.MyMeter->Click();
  EXPECT_EQ(clicks, 2);
}

TEST_F(MiniGameSceneTest, EveryNewArcLiesWhollyOnTheDial) {
  auto& push = Open<MiniGame_PushCar>("MiniGame_PushCar");
  MiniGame_PushCar_Meter& meter = *push.MyMeter;
  for (float degree : {25.f, 42.f, 180.f}) {
    for (int i = 0; i < 50; ++i) {
      meter.Active(degree, 100);
      // The arc extends downwards from StartAngle, so it fits only if StartAngle lies between its
      // width and 360. At 180, the widest accepted, that leaves 180 to 360.
      EXPECT_GE(meter.StartAngle - degree, 0) << degree;
      EXPECT_LE(meter.StartAngle, 360) << degree;
    }
  }
}

TEST_F(MiniGameSceneTest, ThePushBarShowsTheChangeFirstAndTheRestFollows) {
  auto& push = Open<MiniGame_PushCar>("MiniGame_PushCar");
  MiniGame_PushCar_BarDController& bar = *push.MyBar;
  // On growth the back bar takes the new target at once and the front bar follows after a delay.
  bar.SetValue(0.6f);
  EXPECT_FLOAT_EQ(bar.BackBar->Target, 0.6f);
  EXPECT_FLOAT_EQ(bar.FrontBar->Target, 0);
  EXPECT_EQ(bar.BackBar->myImage->color, bar.GrowColor);
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(bar.FrontBar->Target, 0.6f);

  // On a drop the roles swap: the front bar falls at once while the back bar holds 0.6 in
  // ShrinkColor. Target is only the goal, so Length is checked separately after time to catch up.
  bar.SetValue(0.2f);
  EXPECT_FLOAT_EQ(bar.FrontBar->Target, 0.2f);
  EXPECT_FLOAT_EQ(bar.BackBar->Target, 0.6f);
  EXPECT_EQ(bar.BackBar->myImage->color, bar.ShrinkColor);
  StepSeconds(2);
  EXPECT_FLOAT_EQ(bar.BackBar->Target, 0.2f);
  EXPECT_NEAR(bar.BackBar->Length(), 0.2f, 0.01f);
}

}  // namespace
}  // namespace kolvar
