/*
 * Takes the taxi out of a running road game into a mini-game and back, checking each stage of the
 * trip. StartMiniGame may refuse; otherwise it saves the taxi's place, freezes the camera and
 * loads a scene through AdditiveSystem. The scene is shown once both it and the intro are ready,
 * in either order. EndAdditive or a click on the end page leads back to the road, where the taxi
 * gets its place and speed again.
 */
#include "car/drive/car_movement.h"
#include "core/storage/player_info.h"
#include "core/tables/drivers_db.h"
#include "engine/platform/prefs.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "run/input/camera_system.h"
#include "run/minigames/additive_system.h"
#include "run/minigames/mini_game_push_car.h"
#include "run/minigames/mini_games_intro.h"
#include "run/objects/driver.h"
#include "run/objects/eo_base.h"
#include "run/objects/eo_manager.h"
#include "run/objects/eo_police.h"
#include "run/objects/pool.h"
#include "run/run_test.h"
#include "run/world/lines.h"

namespace kolvar {
namespace {

using Additive::AdditiveBase;
using Additive::AdditiveSystem;

/// The run on its map with the taxi rolling and nothing else on the road.
class MiniGameHostTest : public RoadRunTest {
 protected:
  void SetUp() override {
    RoadRunTest::SetUp();
    // An ASSERT that fails in the base SetUp returns only from that function, so without this
    // check the lines below would go on with a run that may not be set up.
    if (HasFatalFailure()) return;
    StepSeconds(1);
    // The limit of 1e6 lies far ahead of the taxi, so every object counts as behind it. DontMakeEO
    // then keeps the road empty.
    run_->MyEoManager->DeativeAllBehindThis(1e6f, {});
    run_->MyEoManager->DontMakeEO = true;
    car_ = run_->MyCar;
    car_->SetCurrentState(CarState::Moving);
    car_->SetCurrentSpeed(8);
    StepSeconds(1);
  }

  // Null until a scene has started, and again once its mini-game has ended.
  AdditiveBase* MiniGame() const { return AdditiveSystem::Instance->CurrentObject.Get(); }

  /// Until the mini-game has been put on and its intro has ended.
  void UntilShown() {
    // Gives up after ten seconds of frames, so an intro that never ends fails the check below and
    // does not hang.
    for (int i = 0; i < 10 * Time::kFramesPerSecond && !AdditiveSystem::Instance->IsShowing; ++i) {
      Step();
    }
    ASSERT_TRUE(AdditiveSystem::Instance->IsShowing);
  }

  CarMovement* car_ = nullptr;
};

TEST_F(MiniGameHostTest, TheTaxiCannotLeaveTheRoadWhileOffCrashedSpinningOrFlying) {
  for (CarState state : {CarState::Off, CarState::Crash, CarState::RotateSlide, CarState::Fly}) {
    SCOPED_TRACE(static_cast<int>(state));
    // Set right before the request, with no step between, so the taxi cannot drift into another
    // state first.
    car_->SetCurrentState(state);
    run_->StartMiniGame("MiniGame_PushCar");
    Step(3);
    EXPECT_EQ(run_->CurrentState(), GamePlay::GameState::GamePlay);
    EXPECT_FALSE(AdditiveSystem::Instance->IsLaoded);
  }
}

TEST_F(MiniGameHostTest, NorWhileAPoliceCarChasesIt) {
  EoManager& spawner = *run_->MyEoManager;
  auto kind = std::ranges::find(spawner.Eos, EoType::Police, &EoManager::Eo::Type);
  ASSERT_NE(kind, spawner.Eos.end());
  auto* police = dynamic_cast<EoPolice*>(kind->MyPool->GetFree());
  ASSERT_TRUE(police);
  const Vec3 at = car_->GetNode()->Position();
  police->Spawn("police", Vec3(at.x + 40, 0, run_->_lines->GetLineZ(3)), 3);
  // Spawned by hand and not by the spawner, so the chasing car has to be registered here as well.
  spawner.CurrentPolice = police;
  police->CurrentState = EoPolice::PoliceState::Chase;
  run_->StartMiniGame("MiniGame_PushCar");
  Step(3);
  EXPECT_EQ(run_->CurrentState(), GamePlay::GameState::GamePlay);
  EXPECT_FALSE(AdditiveSystem::Instance->IsLaoded);

  police->CurrentState = EoPolice::PoliceState::Camp;
  // Put back to Moving so that the police car's state alone decides this second request.
  car_->SetCurrentState(CarState::Moving);
  run_->StartMiniGame("MiniGame_PushCar");
  EXPECT_EQ(run_->CurrentState(), GamePlay::GameState::MiniGame) << "a waiting one is no bar";
}

TEST_F(MiniGameHostTest, AGateTouchedIsGoneAndItsMiniGameStartsOnlyOnce) {
  EoManager& spawner = *run_->MyEoManager;
  auto kind = std::ranges::find(spawner.Eos, EoType::MiniGames, &EoManager::Eo::Type);
  ASSERT_NE(kind, spawner.Eos.end());
  EoBase* gate = kind->MyPool->GetFree();
  ASSERT_TRUE(gate);
  const Vec3 at = car_->GetNode()->Position();
  gate->Spawn("gate", Vec3(at.x + 6, 0, at.z), car_->CurrentLine);
  spawner.ActiveObjects.push_back(gate);
  // At a speed near 8 the 6 units to the gate take about 0.75 seconds; the rest of the time lets
  // the scene load.
  StepSeconds(1.5f);
  EXPECT_FALSE(gate->GetNode()->IsActive());
  EXPECT_EQ(run_->CurrentState(), GamePlay::GameState::MiniGame);
  EXPECT_TRUE(AdditiveSystem::Instance->IsLaoded);

  // A second request while one is on changes nothing.
  const Vec3 saved = run_->mg_carLastPos;
  // The taxi may already have been moved off the road, so a second start that got through would
  // overwrite the place it must return to.
  run_->StartMiniGame("MiniGame_ElderWalk");
  Step(3);
  EXPECT_EQ(run_->mg_carLastPos, saved);
  int loaded = 0;
  for (Node* root : World::Roots()) loaded += root->Name().starts_with("MiniGame_") ? 1 : 0;
  EXPECT_EQ(loaded, 1);
}

TEST_F(MiniGameHostTest, TheSceneThatStartsBeforeTheIntroEndsWaitsForItWithItsCanvasOff) {
  run_->StartMiniGame("MiniGame_PushCar");
  // Three frames are enough for the scene to start but not for the intro to end.
  Step(3);
  ASSERT_TRUE(MiniGame());
  EXPECT_FALSE(AdditiveSystem::Instance->IsShowing);
  EXPECT_FALSE(MiniGame()->MyCanvas->IsEnabled());
  EXPECT_FALSE(MiniGame()->MyCameraObj->IsActive());
  UntilShown();
  EXPECT_TRUE(MiniGame()->MyCanvas->IsEnabled());
}

TEST_F(MiniGameHostTest, AnIntroThatEndsFirstShowsTheSceneAsSoonAsItStarts) {
  // The intro's end reserves the showing before the scene has loaded.
  AdditiveSystem::Instance->Show();
  EXPECT_TRUE(AdditiveSystem::Instance->showReserved);
  // Loading directly, without StartMiniGame, keeps the intro out, so only the reservation made
  // above can show the scene.
  AdditiveSystem::Instance->Load("MiniGame_PushCar", nullptr);
  Step(3);
  ASSERT_TRUE(MiniGame());
  EXPECT_TRUE(AdditiveSystem::Instance->IsShowing);
  // Left set, the reservation would show the next scene before its intro had ended.
  EXPECT_FALSE(AdditiveSystem::Instance->showReserved);
  EXPECT_TRUE(MiniGame()->MyCanvas->IsEnabled()) << "the canvas must not be switched off after";
}

TEST_F(MiniGameHostTest, GivingUpPaysNothingAndTheTaxiComesBackWhereItLeftRolling) {
  const int wallet = Wallet();
  const Vec3 left_at = car_->GetNode()->Position();
  const Quat facing = car_->GetNode()->Rotation();
  run_->StartMiniGame("MiniGame_PushCar");
  // Checked without a step between: the place is saved and the taxi switched off within the call
  // itself.
  EXPECT_EQ(run_->mg_carLastPos, left_at);
  EXPECT_EQ(car_->CurrentState(), CarState::Off);
  EXPECT_TRUE(run_->_Camera->IsFreeze);
  UntilShown();
  EXPECT_NE(car_->GetNode()->Position(), left_at) << "the taxi stands on the intro's set";

  int ended = 0;
  MiniGame()->EndAdditive();
  // Stops on the very first frame back on the road. The taxi is rolling again, so further frames
  // would carry it away from left_at and spoil the exact comparison.
  for (int i = 0; i < 5 * Time::kFramesPerSecond; ++i) {
    Step();
    if (run_->CurrentState() == GamePlay::GameState::GamePlay) {
      ++ended;
      break;
    }
  }
  ASSERT_EQ(ended, 1);
  EXPECT_FALSE(MiniGame());
  EXPECT_EQ(Wallet(), wallet);
  EXPECT_EQ(car_->GetNode()->Position(), left_at);
  EXPECT_EQ(car_->GetNode()->Rotation(), facing);
  EXPECT_EQ(car_->CurrentState(), CarState::Moving);
  // SetUp gave the taxi 8, so the 7 is a speed set on return and not the old one restored.
  EXPECT_FLOAT_EQ(car_->CurrentSpeed(), 7);
  EXPECT_FALSE(run_->_Camera->IsFreeze);
}

TEST_F(MiniGameHostTest, AWinPaysWhenThePrizeIsTakenNotWhenItIsShown) {
  const int wallet = Wallet();
  run_->StartMiniGame("MiniGame_PushCar");
  UntilShown();
  AdditiveBase& game = *MiniGame();
  // Only brings up the end page with the amounts; the coins reach the wallet in OnEndClick.
  game.ShowEnd(game.WinCoin, game.WinHonor);
  Step();
  ASSERT_TRUE(game.EndPage);
  EXPECT_TRUE(game.CameraParticleObj->IsActive());
  EXPECT_EQ(Wallet(), wallet);
  game.EndPage->OnEndClick();
  EXPECT_EQ(Wallet(), wallet + game.WinCoin);
  EXPECT_EQ(run_->GetAllCoin(), 0) << "mini-game money is not the road's nor a fare";
  // The page's button cannot pay twice.
  StepSeconds(4);
  // The literal also pins the prize itself: together with the check above, it requires WinCoin to
  // be 120.
  EXPECT_EQ(Wallet(), wallet + 120);
  EXPECT_EQ(run_->CurrentState(), GamePlay::GameState::GamePlay);
}

TEST_F(MiniGameHostTest, OnAStoryDayTheStorysDriverDoesThePushing) {
  const auto& drivers = DriversDB::Instance->Drivers;
  const int own = PlayerInfo::Instance->CurrentDriver;
  // Picks the next driver and wraps at the end: with three drivers and own at 2, story is 0. With
  // a single driver both would be 0 and the ASSERT stops the test.
  const int story = (own + 1) % static_cast<int>(drivers.size());
  ASSERT_NE(story, own);
  struct Case {
    bool story_day;
    int driver;
  };
  for (const Case c : {Case{false, own}, Case{true, story}}) {
    SCOPED_TRACE(c.story_day);
    MainManager::Instance->IsStoryGame = c.story_day;
    // Set in both rounds, so the first one shows that the story's driver is ignored while
    // IsStoryGame is false.
    Story_Database::Instance->CurrentDriver = story;
    car_->SetCurrentState(CarState::Moving);
    run_->StartMiniGame("MiniGame_PushCar");
    UntilShown();
    auto& push = dynamic_cast<MiniGame_PushCar&>(*MiniGame());
    ASSERT_TRUE(push.MyDriver);
    EXPECT_EQ(push.MyDriver->Name(), drivers.at(c.driver).Prefab.Original().Name());
    push.EndAdditive();
    // The next round's request would be ignored while this mini-game is still on, so wait for the
    // road to come back.
    for (int i = 0; i < 5 * Time::kFramesPerSecond; ++i) {
      Step();
      if (run_->CurrentState() == GamePlay::GameState::GamePlay) break;
    }
  }
}

TEST_F(MiniGameHostTest, TheIntroRunsEachOfItsEndsOnce) {
  int shown = 0, hidden = 0;
  MiniGames_Intro& intro = *run_->MiniGamesIntro;
  // The ends are called by hand with no step between, so each callback's count depends on these
  // calls alone. The second call of each must find its callback already used up.
  intro.Show(*car_->GetNode(), *run_->MyDriver->GetNode(), [&] { ++shown; });
  intro.OnShowEnd();
  intro.OnShowEnd();
  intro.Hide([&] { ++hidden; });
  intro.OnHideEnd();
  intro.OnHideEnd();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(intro.GetNode()->IsActive());
}

}  // namespace
}  // namespace kolvar
