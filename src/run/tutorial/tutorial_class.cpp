/*
 * Leads the player through a first drive as a chain of states, each showing its hint and waiting
 * for one thing. Pedal and swipe events, the car's state changes, delays and the frame step move
 * the chain on, and each handler checks `CurrentState` so that input meant for another step does
 * nothing. Many steps freeze the game through the global time scale until the player does what is
 * asked. Quest counting is off meanwhile, and both it and the time scale have to be restored on
 * the way out.
 */
#include "run/tutorial/tutorial_class.h"

#include "car/drive/car_movement.h"
#include "core/boot/black_page.h"
#include "core/boot/core.h"
#include "core/boot/main_manager.h"
#include "core/boot/scenes.h"
#include "core/quests/quest_manager.h"
#include "core/text/persian_lang.h"
#include "core/ui/message_box.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/content/register.h"
#include "engine/scene/game_time.h"
#include "engine/ui/text.h"
#include "run/control/game_play.h"
#include "run/input/input_manager.h"
#include "run/input/touch_pad.h"
#include "run/objects/eo_manager.h"
#include "run/objects/eo_passenger.h"
#include "run/ports.h"

namespace kolvar {

KOLVAR_COMPONENT(TutorialClass)

namespace {

/// Seconds from boarding to the mirror hint, and from the drop-off to the closing page.
constexpr float kMirrorHintDelay = 0.75f;
constexpr float kClosingPageDelay = 2;
/// The brake hint comes this close before its mark, or on the first frame past it.
constexpr float kBrakeMarkReach = 0.1f;

GamePlay* TheRun() { return GamePlay::Instance; }
// Null without a run or a car, so callers test it each time instead of keeping the pointer.
CarMovement* Car() { return TheRun() ? static_cast<CarMovement*>(TheRun()->MyCar) : nullptr; }

}  // namespace

// Skips a null node, so a piece of the page that is not set needs no check by the caller.
void TutorialClass::Show(Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

void TutorialClass::Active() {
  GamePlay* run = TheRun();
  // A second call would add each listener again, and needs no other guard than this.
  if (!run || is_active_) return;
  is_active_ = true;
  MainManager* game = MainManager::Instance;
  const bool played = game && game->TutorialPlayed;
  Show(MyGameObject, true);
  Show(Tutorial, false);
  Log::Info("Tutorial played before: {}", played);
  // The way out is offered only to someone who has finished the lesson before.
  Show(TutorialCloseObject, played);

  if (CarMovement* car = Car()) car->OnChangeState.Add(this, &TutorialClass::OnCarChangeState);
  if (InputManager* input = run->_InputManager) {
    input->OnGasAccButtonDownEvent.Add(this, &TutorialClass::OnAccDown);
    input->OnGasAccButtonUpEvent.Add(this, &TutorialClass::OnAccUp);
    input->OnBrakeButtonDownEvent.Add(this, &TutorialClass::OnBrakeDown);
    input->OnBrakeButtonUpEvent.Add(this, &TutorialClass::OnBrakeUp);
    input->OnMouseSwipe.Add(this, &TutorialClass::OnSwipe);
    // The lesson's own pad lies over the dark page; its swipes steer as the road's pad does.
    if (TouchPad* pad = TouchPadObj ? TouchPadObj->Get<TouchPad>() : nullptr) {
      pad->OnMouseSwipe.Add(
          this, [input](SwipeDirection direction) { input->OnMouseSwipe.Raise(direction); });
    }
  }
  if (run->MyEoManager) run->MyEoManager->Active_DontMakeState();
  if (CarMovement* car = Car()) {
    car->ActiveTutorialMode(CarStartingTime, MinSpeed, ReduceBrake, MaxSpeed);
  }

  for (Node* node : {static_cast<Node*>(TouchPadObj), static_cast<Node*>(HornTutorial),
                     static_cast<Node*>(PauseButtonTutorial)}) {
    Show(node, false);
  }
  HideDriverHighlights();
  if (DriverCardPort* card = DriverCardPort::Attached) card->Hide();
  for (const Ref<Node>& node : UselessObj) Show(node, false);
  // Stays off until EndGame, a confirmed exit or OnDestroy turns it on again.
  SetQuestCounting(false);

  CurrentState = State::WellCome;
  HideDriverHighlights();
  Show(InGameAcc, false);
  // The welcome waits for the loading page to be gone, fade and all, so that it is read. The page
  // tells when it has gone.
  const BlackPage* loading = Core::Instance ? Core::Instance->BlackPageRefrence.Get() : nullptr;
  if (loading && loading->IsShown()) {
    Scenes::OnLoadSceneEvent.Add(this, [this](SceneEnum) { Welcome(); });
  } else {
    Welcome();
  }
}

void TutorialClass::Welcome() {
  // The load event may fire more than once while the listener is attached, and a second welcome
  // would make a second passenger.
  if (welcomed_) return;
  welcomed_ = true;
  // The lesson goes on only once the message is answered.
  ShowMessage(WelcomeText, [this](bool) { StartingState(); });
}

void TutorialClass::HideDriverHighlights() {
  for (Node* node :
       {static_cast<Node*>(BrakeTutorial), static_cast<Node*>(GetInDriverTutorial),
        static_cast<Node*>(GetOutDriverTutorial), static_cast<Node*>(HandBrakeTutorial),
        static_cast<Node*>(RepairTutorial), static_cast<Node*>(StartAccTutorial)}) {
    Show(node, false);
  }
}

void TutorialClass::SetQuestCounting(bool counting) {
  if (QuestManager* quests = QuestManager::Instance) quests->IsCounting = counting;
}

// The passenger is made here, ahead of the driving steps, because the later braking mark and the
// drop-off depend on it. From here the chain waits for the car to move off, which OnCarChangeState
// notices.
void TutorialClass::StartingState() {
  GamePlay* run = TheRun();
  if (!run) return;
  if (run->MyEoManager) {
    EoBase* made = run->MyEoManager->CreatePassengerForToturial(CreatePassengerPosZ, 0);
    MyPassenger = made ? made->GetNode()->Get<EoPassenger>() : nullptr;
    if (MyPassenger) MyPassenger->DeactiveShipmentBaseForTutorial();
  }
  CurrentState = State::Start;
  HideDriverHighlights();
  Show(StartAccTutorial, true);
  ShowBlackPage();
  Show(StartingHint, true);
}

void TutorialClass::OnCarChangeState() {
  CarMovement* car = Car();
  // The car reports every change of state, so this lets through only the first move off. Later
  // returns to Moving, such as the one after boarding, find the lesson past Start.
  if (!car || CurrentState != State::Start || car->CurrentState() != CarState::Moving) return;
  CurrentState = State::WaitAcc;
  HideBlackPage();
  Show(StartingHint, false);
  Show(StartAccTutorial, false);
  ShowTick(TickStart);
  Delay("GoToAcc", static_cast<float>(TimeToAcc), [this] { GoToAcc(); });
}

// Freezes the game until the pedal goes down: OnAccDown starts time and OnAccUp stops it again
// while this step lasts.
void TutorialClass::GoToAcc() {
  CurrentState = State::Acc;
  StopTime();
  HideDriverHighlights();
  ShowBlackPage();
  Show(AccHint, true);
  Show(InGameAcc, true);
  Delay("GoToWaitChangeLine", static_cast<float>(TimeToWaitChangeLine),
        [this] { GoToWaitChangeLine(); });
}

void TutorialClass::GoToWaitChangeLine() {
  Show(InGameAcc, false);
  // Ends the acceleration here instead of waiting for the player to let go. With the state moved
  // on as well, a later release no longer reaches the branch of OnAccUp that stops time.
  if (CarMovement* car = Car()) car->End_Acc();
  CurrentState = State::WaitChangeLine;
  Show(StartAccTutorial, false);
  Show(AccHint, false);
  HideBlackPage();
  ShowTick(TickAcc);
  Delay("GoToFirstChangeLine", static_cast<float>(TimeToFirstChangeLine),
        [this] { GoToFirstChangeLine(); });
}

// The game stands still until OnSwipe sees a swipe to the right; the pad is shown just for this
// step.
void TutorialClass::GoToFirstChangeLine() {
  CurrentState = State::ChangeLine;
  Show(TouchPadObj, true);
  ShowBlackPage();
  Show(ChangeLineHint, true);
  StopTime();
}

// In the Start step only the page and hint give way, as time was not stopped there. In the Acc
// step the same press also sets the game going.
void TutorialClass::OnAccDown() {
  if (CurrentState == State::Start) {
    Show(StartingHint, false);
    HideBlackPage();
  } else if (CurrentState == State::Acc) {
    PlayTime();
    Show(AccHint, false);
    HideBlackPage();
  }
}

// Mirrors OnAccDown, so letting go too early brings the request back, and in the Acc step freezes
// the game again.
void TutorialClass::OnAccUp() {
  if (CurrentState == State::Start) {
    ShowBlackPage();
    Show(StartingHint, true);
  } else if (CurrentState == State::Acc) {
    StopTime();
    Show(AccHint, true);
    ShowBlackPage();
  }
}

// Serves both stops, for boarding and for the drop-off, which differ only in their first hint.
void TutorialClass::OnBrakeDown() {
  if (CurrentState != State::Brake && CurrentState != State::ExitBraking) return;
  HideBlackPage();
  Show(CurrentState == State::Brake ? BrakeHint : BrakeHint2, false);
  Show(BrakeHold, false);
  PlayTime();
}

// Letting go before the car has done its part freezes the game and asks the player to hold on. The
// first hint does not come back; `BrakeHold` takes its place.
void TutorialClass::OnBrakeUp() {
  if (CurrentState != State::Brake && CurrentState != State::ExitBraking) return;
  ShowBlackPage();
  Show(BrakeHold, true);
  StopTime();
}

void TutorialClass::OnSwipe(SwipeDirection direction) {
  // A swipe to the left is ignored and the game stays frozen, since the lesson needs the car in
  // the lane to the right.
  if (CurrentState != State::ChangeLine || direction != SwipeDirection::Right) return;
  PlayTime();
  Show(TouchPadObj, false);
  ShowTick(TickChangeLine);
  HideBlackPage();
  Show(ChangeLineHint, false);
  CurrentState = State::WaitForPassengerArea;
}

// Watches for what no listener here reports: the car's place, its boarding and stopping, and the
// passenger's exit. States without a case move on through input, delays or ExitPlanActived.
void TutorialClass::OnFrame() {
  CarMovement* car = Car();
  if (!is_active_ || !car) return;
  const float x = car->GetNode()->Position().x;
  switch (CurrentState) {
    case State::WaitForPassengerArea: {
      // A frame can carry the car past the mark: passing it counts as reaching it.
      const float mark = CreatePassengerPosZ - MinSpeed;
      if (x > mark - kBrakeMarkReach) {
        CurrentState = State::Brake;
        ShowBlackPage();
        Show(BrakeHint, true);
        Show(BrakeTutorial, true);
        StopTime();
      }
      break;
    }
    case State::Brake:
      // The car enters this state when boarding begins, so the brake is no longer asked for and
      // releasing it no longer stops time.
      if (car->CurrentState() == CarState::Passenger) {
        Show(BrakeTutorial, false);
        HideBlackPage();
        Show(BrakeHint, false);
        Show(BrakeHold, false);
        CurrentState = State::PassengerEntering;
      }
      break;
    case State::PassengerEntering:
      if (car->CurrentState() != CarState::Passenger) {
        car->SetCurrentState(CarState::Moving);
        Delay("ShowHintMirror", kMirrorHintDelay, [this] { ShowHintMirror(); });
        ShowTick(TickPickUp);
        // Sets the length of the trip only now that the passenger is aboard.
        if (MyPassenger) MyPassenger->TargetDistance = TripLength;
        // Nothing in the frame step leaves this state; ExitPlanActived does, when the drop-off is
        // due.
        CurrentState = State::WaitForWantToExitPassenger;
      }
      break;
    case State::ExitBraking:
      // Waits for a full stop, not just a slow car.
      if (car->CurrentSpeed() == 0) {
        Show(BrakeTutorial, false);
        HideBlackPage();
        Show(BrakeHold, false);
        Show(BrakeHint2, false);
        PlayTime();
        // From here OnBrakeUp does nothing, so the player can release the pedal without freezing
        // the passenger's exit.
        CurrentState = State::WaitForEndGame;
      }
      break;
    case State::WaitForEndGame:
      if (!end && MyPassenger && MyPassenger->IsExited) {
        // The state stays the same until EndGame, so this flag is what keeps the closing page from
        // being scheduled again on every frame.
        end = true;
        car->End_Brake(false);
        ShowTick(TickDropOff);
        Delay("ShowGameStaff", kClosingPageDelay, [this] { ShowGameStaff(); });
      }
      break;
    default:
      break;
  }
}

// The hint and the kilometre board take turns: one is hidden while the other shows.
void TutorialClass::ShowHintMirror() {
  Show(MirrorHint, true);
  Show(KilometerBoardObj, false);
  Delay("HideHintMirror", static_cast<float>(HintMirrorTime), [this] { HideHintMirror(); });
}

void TutorialClass::HideHintMirror() {
  Show(MirrorHint, false);
  Show(KilometerBoardObj, true);
}

// Entry point for the end of the trip. It does nothing unless the lesson is running, so an
// ordinary run is not stopped by it.
void TutorialClass::ExitPlanActived() {
  if (is_active_) ExitBraking();
}

// Freezes the game until the brake is pressed, as in the first stop; the frame step then waits for
// the car to stand.
void TutorialClass::ExitBraking() {
  Show(BrakeHint2, true);
  ShowBlackPage();
  Show(BrakeTutorial, true);
  StopTime();
  CurrentState = State::ExitBraking;
}

void TutorialClass::ShowGameStaff() {
  ShowBlackPage();
  Show(GameStaffObj, true);
  Delay("EndShowGameStaff", GameStaffTime, [this] { EndShowGameStaff(); });
}

void TutorialClass::EndShowGameStaff() {
  HideBlackPage();
  Show(GameStaffObj, false);
  EndGame();
}

// The lesson is marked as played and quests count again before the closing message is answered, so
// neither depends on the answer. The run itself ends only afterwards.
void TutorialClass::EndGame() {
  if (MainManager* game = MainManager::Instance) game->TutorialPlayed = true;
  SetQuestCounting(true);
  finished_ = true;
  CurrentState = State::EndGame;
  ShowMessage(EndText, [](bool) {
    GamePlay* run = TheRun();
    if (!run) return;
    // The car is switched off before the run goes to its game-over state.
    if (run->MyCar) run->MyCar->SetCurrentState(CarState::Off);
    run->SetCurrentState(GamePlay::GameState::GameOver);
    if (run->GameOverMusicSource) run->GameOverMusicSource->Play();
  });
}

void TutorialClass::OnExitClick() {
  StopTime();
  MessageBox* box = MessageBox::Instance;
  if (!box) return;
  box->AskMeessage(PersianLang::GetText(LeaveQuestion), "", Guard(this, [this](bool yes) {
                     // Time starts again before the answer is looked at, so the normal game does
                     // not begin frozen. Leaving this way does not mark the lesson as played.
                     PlayTime();
                     if (!yes) return;
                     // Quests count again from the normal run on.
                     SetQuestCounting(true);
                     finished_ = true;
                     if (MainManager* game = MainManager::Instance) game->PlayGame();
                   }));
}

void TutorialClass::OnDestroy() {
  // This event belongs to the class, not to an object, so it outlives the lesson, and a listener
  // left behind would call into a destroyed one.
  Scenes::OnLoadSceneEvent.Remove(this);
  // However the lesson is left, quests count again afterwards, and time runs.
  if (is_active_ && !finished_) {
    SetQuestCounting(true);
    PlayTime();
  }
  if (GamePlay* run = TheRun()) {
    if (run->MyCar) run->MyCar->OnChangeState.Remove(this);
    if (InputManager* input = run->_InputManager) {
      input->OnGasAccButtonDownEvent.Remove(this);
      input->OnGasAccButtonUpEvent.Remove(this);
      input->OnBrakeButtonDownEvent.Remove(this);
      input->OnBrakeButtonUpEvent.Remove(this);
      input->OnMouseSwipe.Remove(this);
    }
  }
}

// The scale is set outright, not counted, so a single PlayTime undoes any number of StopTime
// calls.
void TutorialClass::StopTime() { Time::SetScale(0); }
void TutorialClass::PlayTime() { Time::SetScale(1); }

// The box's message has just one answer, which is passed on as true. Without a box neither the
// message nor the callback happens.
void TutorialClass::ShowMessage(const std::string& message, Callback<bool> positive) {
  MessageBox* box = MessageBox::Instance;
  if (!box) return;
  box->ShowMessage(PersianLang::GetText(message), "", Guard(this, [positive = std::move(positive)] {
                     if (positive) positive(true);
                   }));
}

void TutorialClass::ShowTick(const std::string& text) {
  if (!Tick) return;
  // Switching the node off and on again makes a tick that is still showing start afresh, with the
  // new text set in between.
  if (Tick->IsActive()) Tick->SetActive(false);
  if (TickText) TickText->text = PersianLang::GetText(text);
  Tick->SetActive(true);
}

void TutorialClass::ShowBlackPage() { Show(TutorialBlackPage, true); }
void TutorialClass::HideBlackPage() { Show(TutorialBlackPage, false); }

}  // namespace kolvar
