#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "run/input/swipe_direction.h"

namespace kolvar {

class EoPassenger;
class Text;

/// The first run: hints teach starting the engine, accelerating, changing lanes and braking for a
/// passenger and to let them off, and then the run ends. Most hints stop time until the player
/// does what they ask. The run controller switches it on at the end of its set-up.
class TutorialClass : public Component {
 public:
  enum class State {
    WellCome,
    Start,
    WaitAcc,
    Acc,
    WaitChangeLine,
    ChangeLine,
    WaitForPassengerArea,
    Brake,
    PassengerEntering,
    WaitForWantToExitPassenger,
    PassengerWantExit,
    ExitBraking,
    WaitForEndGame,
    ShowGameStaff,
    EndGame,
  };

  State CurrentState = State::WellCome;
  float MinSpeed =
      5;  ///< The car's normal speed; also how far before the passenger braking starts.
  float MaxSpeed = 16;
  float ReduceBrake = 10;  ///< The car's braking ratio.
  int CarStartingTime = 4;
  float CreatePassengerPosZ = 300;  ///< The x where the passenger waits.
  int TimeToAcc = 3;
  int TimeToWaitChangeLine = 4;  ///< Seconds of holding the accelerator.
  int TimeToFirstChangeLine = 3;
  int HintMirrorTime = 3;
  float TripLength = 50;
  float EndGameTime = 3;
  float GameStaffTime = 10;  ///< Seconds the closing page stays.
  Ref<EoPassenger> MyPassenger;
  bool end = false;
  bool passengerEntering = false;

  Ref<Node> MyGameObject;
  Ref<Node> Tutorial;
  Ref<Node> TutorialCloseObject;
  Ref<Node> TutorialBlackPage;
  Ref<Node> Tick;
  Ref<Text> TickText;
  Ref<Node> TouchPadObj;
  Ref<Node> StartingHint;
  Ref<Node> AccHint;
  Ref<Node> ChangeLineHint;
  Ref<Node> ChangeLineHint2;
  Ref<Node> BrakeHint;
  Ref<Node> BrakeHint2;
  Ref<Node> BrakeHold;
  Ref<Node> MirrorHint;
  Ref<Node> GameStaffObj;
  Ref<Node> KilometerBoardObj;
  Ref<Node> InGameAcc;
  Ref<Node> BrakeTutorial;
  Ref<Node> GetInDriverTutorial;
  Ref<Node> GetOutDriverTutorial;
  Ref<Node> HandBrakeTutorial;
  Ref<Node> RepairTutorial;
  Ref<Node> StartAccTutorial;
  Ref<Node> HornTutorial;
  Ref<Node> PauseButtonTutorial;
  Ref<Node> ExitTutorial;
  std::vector<Ref<Node>> UselessObj;  ///< Parts of the run's interface that the lesson hides.

  // The texts, shaped when shown.
  std::string WelcomeText;
  std::string EndText;
  std::string LeaveQuestion;
  std::string TickStart;
  std::string TickAcc;
  std::string TickChangeLine;
  std::string TickPickUp;
  std::string TickDropOff;

  void Active();
  /// The passenger has reached the end of the trip.
  void ExitPlanActived();
  void OnExitClick();

  // The script's timed steps.
  void GoToAcc();
  void GoToWaitChangeLine();
  void GoToFirstChangeLine();
  void ShowHintMirror();
  void HideHintMirror();
  void ExitBraking();
  void ShowGameStaff();
  void EndShowGameStaff();
  void EndGame();

  void StopTime();
  void PlayTime();
  void ShowMessage(const std::string& message, Callback<bool> positive);
  void ShowTick(const std::string& text);
  void ShowBlackPage();
  void HideBlackPage();

  KOLVAR_FIELDS(CurrentState, MinSpeed, MaxSpeed, ReduceBrake, CarStartingTime, CreatePassengerPosZ,
                TimeToAcc, TimeToWaitChangeLine, TimeToFirstChangeLine, HintMirrorTime, TripLength,
                EndGameTime, GameStaffTime, MyGameObject, Tutorial, TutorialCloseObject,
                TutorialBlackPage, Tick, TickText, TouchPadObj, StartingHint, AccHint,
                ChangeLineHint, ChangeLineHint2, BrakeHint, BrakeHint2, BrakeHold, MirrorHint,
                GameStaffObj, KilometerBoardObj, InGameAcc, BrakeTutorial, GetInDriverTutorial,
                GetOutDriverTutorial, HandBrakeTutorial, RepairTutorial, StartAccTutorial,
                HornTutorial, PauseButtonTutorial, ExitTutorial, UselessObj, WelcomeText, EndText,
                LeaveQuestion, TickStart, TickAcc, TickChangeLine, TickPickUp, TickDropOff)
  KOLVAR_OPERATIONS(Active, OnExitClick, GoToAcc, GoToWaitChangeLine, GoToFirstChangeLine,
                    ShowHintMirror, HideHintMirror, ExitBraking, ShowGameStaff, EndShowGameStaff,
                    StopTime, PlayTime)

 private:
  void OnFrame() override;
  void OnDestroy() override;

  void Welcome();
  void StartingState();
  void OnCarChangeState();
  void OnAccDown();
  void OnAccUp();
  void OnBrakeDown();
  void OnBrakeUp();
  void OnSwipe(SwipeDirection direction);
  void HideDriverHighlights();
  void SetQuestCounting(bool counting);
  static void Show(Node* node, bool shown);

  bool is_active_ = false;
  bool finished_ = false;
  bool welcomed_ = false;
};

}  // namespace kolvar
