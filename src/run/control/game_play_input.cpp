/*
 * Passes the player's controls on to the car, the horn, the camera and the driver's voice. Swipes
 * and lane buttons end in ChangeLane, which looks up the lane's z and hands it to the car. Most
 * entry points do nothing when their target is not there, so controls can arrive before a car is
 * set.
 */
#include "car/drive/car_movement.h"
#include "core/boot/main_manager.h"
#include "core/quests/quest_manager.h"
#include "engine/audio/sound_source.h"
#include "run/control/game_play.h"
#include "run/control/game_play_horn.h"
#include "run/input/camera_system.h"
#include "run/input/driver_voice.h"
#include "run/world/lines.h"

namespace kolvar {

void GamePlay::_InputManager_OnMouseSwipe(SwipeDirection direction) {
  // Swipes steer only during play, and not in the Free control mode. A direction other than Left
  // counts as right.
  if (CurrentControll == ControlMode::Free || CurrentState() != GameState::GamePlay) return;
  if (direction == SwipeDirection::Left) {
    Car_GoLeftLine();
  } else {
    Car_GoRightLine();
  }
}

void GamePlay::Car_GoLeftLine() {
  if (MyCar && MyCar->CurrentLine > 0) ChangeLane(MyCar->CurrentLine - 1);
}

void GamePlay::Car_GoRightLine() {
  // Lanes are numbered from 0, so with 4 lanes a car in lane 3 stays where it is.
  if (MyCar && MyCar->CurrentLine < _lines->Count() - 1) ChangeLane(MyCar->CurrentLine + 1);
}

// Does no checks of its own: the callers make sure that a car exists and that the lane is in
// range.
void GamePlay::ChangeLane(int lane) { MyCar->ChangeLine(lane, _lines->GetLineZ(lane), 1); }

void GamePlay::Car_Acc_Click(bool is_down) {
  if (!MyCar) return;
  if (is_down) {
    MyCar->Start_Acc();
  } else {
    MyCar->End_Acc();
  }
}

void GamePlay::Car_Brake_Click(bool is_down, bool hand_brake) {
  if (!MyCar) return;
  if (is_down) {
    MyCar->Start_Brake(hand_brake);
  } else {
    MyCar->End_Brake(hand_brake);
  }
}

void GamePlay::Car_Horn_Click(bool is_down) {
  if (is_down) {
    if (MyCar) MyCar->Horn();
    if (MyHorn) MyHorn->MyAudio->Play();
  } else if (MyHorn) {
    // Releasing the button stops the sound even if the car has gone since the press.
    MyHorn->MyAudio->Stop();
  }
}

void GamePlay::HornForForawrdCar() {
  // With nobody listening, the car's position is not even looked up.
  if (!MyCar || OnCarHorn.ListenerCount() == 0) return;
  OnCarHorn.Raise(MyCar->GetNode()->Position().x, MyCar->CurrentLine);
}

void GamePlay::OnNpcCarGetHorn(NpcCarType type) {
  if (QuestManager* quests = QuestManager::Instance) quests->HornForCar(type);
}

void GamePlay::SetCameraLayout(int index) {
  if (MainManager* game = MainManager::Instance) game->SetCurrentCameraIndex(index);
  if (_Camera) _Camera->SetCameraLayout(index);
}

void GamePlay::SetCameraTarget(CameraPoint point) {
  if (_Camera) _Camera->SetTarget(static_cast<int>(point));
}

void GamePlay::SetCameraLookAt(Node* target) {
  if (_Camera) _Camera->LookAtTarget = target;
}

void GamePlay::SetCameraFollowRatio(float ratio) {
  if (_Camera) _Camera->CamFollowSpeedRatio = ratio;
}

std::span<const float> GamePlay::LanesZ() {
  // No road gives an empty span. Otherwise the span only views the lane list, so it must not
  // outlive it.
  if (!_lines) return {};
  return _lines->LinesZ;
}

void GamePlay::SayStartLine(StartLine line) {
  if (!MyDriverVoice) return;
  using Voice = DriverVoice::VoiceType;
  switch (line) {
    case StartLine::start_ok:
      return MyDriverVoice->Play(Voice::start_ok);
    case StartLine::start_sakht:
      return MyDriverVoice->Play(Voice::start_sakht);
    case StartLine::start_no:
      return MyDriverVoice->Play(Voice::start_no);
  }
}

}  // namespace kolvar
