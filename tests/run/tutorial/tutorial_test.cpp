/*
 * Walks through the driving lesson and checks its steps, its freezing of time and whether quests
 * count. Start boots the game, opens the tutorial and waits for the car and then for the welcome
 * box. The tests then move the lesson on through message box clicks, pedals and swipes, or jump
 * straight to a step. Time scale and the tutorial flag are global state, so TearDown has to
 * restore them.
 */
#include <gtest/gtest.h>

#include "car/drive/car_movement.h"
#include "core/quests/quest_manager.h"
#include "core/ui/message_box.h"
#include "engine/scene/game_time.h"
#include "run/input/input_manager.h"
#include "run/objects/eo_passenger.h"
#include "run/run_test.h"
#include "run/tutorial/tutorial_class.h"

namespace kolvar {
namespace {

using State = TutorialClass::State;

/// The lesson run on its map, set up and showing its welcome box.
class TutorialTest : public RunTest {
 protected:
  void SetUp() override { Start(false); }

  // Runs from SetUp for a new player, and a test may call it again to boot afresh as one who has
  // played. The flag has to be set between Boot and PlayTutorial, so that the lesson finds it when
  // it is set up.
  void Start(bool played_before) {
    Boot();
    MainManager& game = *MainManager::Instance;
    game.TutorialPlayed = played_before;
    game.PlayTutorial();
    // Allows up to 5 seconds of frames for the scene to load and leaves as soon as the car exists.
    for (int frame = 0; frame < 5 * Time::kFramesPerSecond; ++frame) {
      Step();
      if (GamePlay::Instance && GamePlay::Instance->MyCar) break;
    }
    run_ = GamePlay::Instance;
    ASSERT_TRUE(run_ && run_->MyCar && run_->MyTutorialClass);
    lesson_ = run_->MyTutorialClass;
    // The welcome waits for the loading page to fade away.
    EXPECT_FALSE(MessageBox::Instance->IsOpen());
    for (int frame = 0; frame < 3 * Time::kFramesPerSecond && !MessageBox::Instance->IsOpen();
         ++frame) {
      Step();
    }
  }

  void TearDown() override {
    // Cleared first, while the base class then puts the time scale back to 1.
    MainManager::Instance->IsToturial = false;
    RunTest::TearDown();
  }

  static bool Counting() { return QuestManager::Instance->IsCounting; }
  // Moves the car along the road only; its height and lane stay as they are.
  void PutCarAt(float x) {
    Node& car = *run_->MyCar->GetNode();
    car.SetPosition({x, car.Position().y, car.Position().z});
  }

  TutorialClass* lesson_ = nullptr;
};

TEST_F(TutorialTest, StartsWithQuestsOffAndNoWayOutForANewPlayer) {
  EXPECT_EQ(lesson_->CurrentState, State::WellCome);
  EXPECT_FALSE(Counting());
  EXPECT_FALSE(lesson_->TutorialCloseObject->IsActive());
  EXPECT_TRUE(MessageBox::Instance->IsOpen());
  MessageBox::Instance->OnOkClick();
  // The lesson moves on from the welcome in the frame after the click.
  Step();
  EXPECT_EQ(lesson_->CurrentState, State::Start);
  ASSERT_TRUE(lesson_->MyPassenger);
  EXPECT_TRUE(lesson_->MyPassenger->TutorialPassenger);
  EXPECT_TRUE(lesson_->StartingHint->IsActive());
}

TEST_F(TutorialTest, APlayerWhoFinishedItOnceMayLeave) {
  Start(true);
  EXPECT_TRUE(lesson_->TutorialCloseObject->IsActive());
}

// Whether the player stays or leaves, time runs again; only leaving starts a normal run, and from
// there on quests count.
TEST_F(TutorialTest, LeavingEarlyCountsQuestsAgain) {
  // Staying is tried first, since leaving ends the lesson and there would be nothing left to exit
  // from.
  for (const bool leave : {false, true}) {
    SCOPED_TRACE(leave);
    lesson_->OnExitClick();
    EXPECT_EQ(Time::Scale(), 0);
    if (leave) {
      MessageBox::Instance->OnYesClick();
    } else {
      MessageBox::Instance->OnNoClick();
    }
    Step();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Counting(), leave);
    EXPECT_EQ(MainManager::Instance->IsToturial, !leave);
  }
  // Leaving early does not mark the tutorial as played.
  EXPECT_FALSE(MainManager::Instance->TutorialPlayed);
}

TEST_F(TutorialTest, TheAcceleratorHintCountsOnlyHeldSeconds) {
  InputManager& input = *run_->_InputManager;
  // The hint freezes time, and only holding the pedal lets it run.
  lesson_->GoToAcc();
  EXPECT_EQ(Time::Scale(), 0);
  input.OnClickDown_Acc();
  StepSeconds(2);
  input.OnClickUp_Acc();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(lesson_->AccHint->IsActive());
  StepSeconds(5);  // Frozen: nothing moves on.
  EXPECT_EQ(lesson_->CurrentState, State::Acc);
  input.OnClickDown_Acc();
  // Together with the first 2 seconds this makes 4.2 held, which completes the step. The 5 seconds
  // in between, with the pedal up, add nothing.
  StepSeconds(2.2f);
  EXPECT_EQ(lesson_->CurrentState, State::WaitChangeLine);
  input.OnClickUp_Acc();
  EXPECT_EQ(Time::Scale(), 1);  // Outside the hint the pedal leaves time alone.
}

// The car may cross the mark 5 before the passenger between two frames.
TEST_F(TutorialTest, TheBrakeHintComesOnPassingItsMark) {
  struct Case {
    float x;
    bool hint;
  };
  // The mark lies at about 295. Half a unit short shows nothing, 0.05 short already counts, and a
  // car found 0.3 past it still gets the hint.
  for (const Case& c : {Case{294.5f, false}, Case{294.95f, true}, Case{295.3f, true}}) {
    SCOPED_TRACE(c.x);
    // A case that shows the hint leaves time frozen and the lesson in Brake, so state, time and
    // hint are set back before each one.
    lesson_->CurrentState = State::WaitForPassengerArea;
    Time::SetScale(1);
    lesson_->BrakeHint->SetActive(false);
    PutCarAt(c.x);
    Step();
    EXPECT_EQ(lesson_->CurrentState == State::Brake, c.hint);
    EXPECT_EQ(lesson_->BrakeHint->IsActive(), c.hint);
    EXPECT_EQ(Time::Scale() == 0, c.hint);
  }
}

TEST_F(TutorialTest, SwipesAndPedalsOutsideTheirStepsChangeNothing) {
  InputManager& input = *run_->_InputManager;
  lesson_->GoToFirstChangeLine();
  // This step waits for a swipe to the right. A left swipe leaves the state alone and the brake
  // does not unfreeze time; the right swipe does both at once.
  input.OnMouseSwipe.Raise(SwipeDirection::Left);
  EXPECT_EQ(lesson_->CurrentState, State::ChangeLine);
  input.OnClickDown_Brake();
  EXPECT_EQ(Time::Scale(), 0);
  input.OnMouseSwipe.Raise(SwipeDirection::Right);
  EXPECT_EQ(lesson_->CurrentState, State::WaitForPassengerArea);
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace kolvar
