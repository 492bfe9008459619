/*
 * Takes a run from a crash or an empty tank to its end page, and back onto the road after a second
 * chance. A collision waits, plays the slow replay and lets AfterCrash open the TryAgain page,
 * while an empty tank leads to RefillFuel or TryAgainFuel. Both kinds of accepted second chance
 * clear the road first and then meet in RestartBehindWhiteScreen, which readies the car before the
 * white screen lifts. The steps hand over through the game state, so the order of the state
 * changes matters.
 */
#include <algorithm>

#include "car/drive/car_movement.h"
#include "core/boot/main_manager.h"
#include "core/boot/necessary_info.h"
#include "core/quests/quest_manager.h"
#include "core/ui/alert_message.h"
#include "engine/audio/sound_source.h"
#include "run/control/game_play.h"
#include "run/control/game_play_slow_camera.h"
#include "run/input/camera_system.h"
#include "run/input/driver_voice.h"
#include "run/objects/driver.h"
#include "run/objects/driver_controller.h"

namespace kolvar {

namespace {

/// The time scale while a crash is replayed.
constexpr float kReplayTimeScale = 0.1f;
/// Seconds from a full white screen to the car standing ready again.
constexpr float kSecondChanceDelay = 0.5f;
/// What the tank holds after a second chance bought with gems.
constexpr float kFuelAfterSecondChance = 50;

}  // namespace

// The poses are taken by value because the coroutine still needs them after the wait, when the
// caller's vector may be gone.
Sequence GamePlay::wait_Car_EnterCollision(std::vector<Vec3> poses, float wait) {
  if (CrashAudioSource) CrashAudioSource->Play();
  co_await Seconds(wait);
  StartSlowCamera(poses, kReplayTime, [this] { AfterCrash(); });
}

void GamePlay::StartSlowCamera(const std::vector<Vec3>& points, float time, Callback<> end) {
  state_before_replay_ = CurrentState();
  SetCurrentState(GameState::Cinematic);
  if (GP_SlowCamera) {
    GP_SlowCamera->Active(
        time,
        [this, end = std::move(end)] {
          Time::SetScale(1);
          if (SlowCameraBlackPageObj) SlowCameraBlackPageObj->SetActive(false);
          // The old state comes back before the end callback runs, so AfterCrash sees the state
          // from before the replay and not Cinematic.
          SetCurrentState(state_before_replay_);
          if (end) end();
        },
        points);
  }
  Time::SetScale(kReplayTimeScale);
  if (SlowCameraBlackPageObj) SlowCameraBlackPageObj->SetActive(true);
}

void GamePlay::EndSlowMotion() {
  Time::SetScale(1);
  if (SlowCameraObj) SlowCameraObj->SetActive(false);
  if (SlowCameraBlackPageObj) SlowCameraBlackPageObj->SetActive(false);
}

bool GamePlay::IsAtEndPage() const {
  const GameState state = CurrentState();
  return state == GameState::TryAgain || state == GameState::GameOver ||
         state == GameState::TryAgainFuel;
}

void GamePlay::AfterCrash() {
  CommentOnCrash();
  OnPlayerCrash.Raise();
  GoTryAgainPage();
}

void GamePlay::GoTryAgainPage() {
  // A run that already stands on an end page keeps it; a crash replayed after TryAgainFuel opened
  // does not replace that page with TryAgain.
  if (!IsAtEndPage()) SetCurrentState(GameState::TryAgain);
}

void GamePlay::AcceptSecondChance() {
  DestroyThreadsForTryAgain();
  if (QuestManager* quests = QuestManager::Instance) quests->UsedSecondChance();
  RestartBehindWhiteScreen();
}

// The state turns to GamePlay once the screen is white, but the car is refreshed and the screen
// lifted half a second later, in endLoadSecondChance.
void GamePlay::RestartBehindWhiteScreen() {
  ShowWhiteScreen([this] {
    ForgetWhatEndedTheRun();
    SetCurrentState(GameState::GamePlay);
    // Dropping a pending delay of the same name keeps a repeated restart from finishing twice.
    CancelDelayed("endLoadSecondChance");
    Delay("endLoadSecondChance", kSecondChanceDelay, [this] { endLoadSecondChance(); });
  });
}

void GamePlay::endLoadSecondChance() {
  if (MyCar) {
    MyCar->RefreshForTryAgain();
    MyCar->SetCurrentState(CarState::Off);
  }
  HideWhiteScreen();
}

void GamePlay::CarGoingToOff(bool is_gas) {
  AlertMessage* toasts = AlertMessage::Instance;
  using Message = AlertMessage::MessageType;
  if (is_gas) {
    if (MyDriverVoice) MyDriverVoice->Play(DriverVoice::VoiceType::benzin_kam);
    if (toasts) toasts->ShowMessage(Message::TurnOffCarForOutOfGas);
  } else {
    if (toasts) toasts->ShowMessage(Message::TurnOffCarForComsuableLow);
    if (MyDriverVoice) MyDriverVoice->Play(DriverVoice::VoiceType::mashin_kharab);
  }
}

void GamePlay::OutOfGas() {
  if (IsAtEndPage()) return;
  AfterCrashDestroyOtherThreads();
  if (MyDriverVoice) MyDriverVoice->Play(DriverVoice::VoiceType::benzin_tamam);
  // The bought spare fuel is used up here, before the refuelling starts, so it serves for one
  // empty tank.
  if (Extras_ExtraFuel_IsBuyeed()) {
    SetExtras_ExtraFuel_IsBuyeed(false);
    SetCurrentState(GameState::RefillFuel);
  } else {
    SetCurrentState(GameState::TryAgainFuel);
  }
}

void GamePlay::OnRefillFuel() {
  auto& gas = MyCar->MyConsumables->Gas;
  // The cap keeps a backup larger than the free space from overfilling the tank.
  gas = std::min(gas + NecessaryInfo::Instance->BackUpGas_AddValue, CarConsumables::kFull);
  MyCar->RefreshTimeToStartingCar();
  MyCar->SetCurrentState(CarState::Off);
  SetCurrentState(GameState::GamePlay);
}

void GamePlay::TryAgainFuel_Result(bool is_accept) {
  if (!is_accept) {
    EndGame_ReadyForGameOver();
    return;
  }
  DestroyThreadsForTryAgain();
  if (QuestManager* quests = QuestManager::Instance) quests->UsedSecondChance();
  // The tank is set, not topped up: whether 0 or 3 was left, the run resumes with 50.
  MyCar->MyConsumables->Gas = kFuelAfterSecondChance;
  RestartBehindWhiteScreen();
}

void GamePlay::DestroyThreadsForTryAgain() {
  constexpr float kClearedAhead = 10;
  ClearRoadUpTo(kClearedAhead);
  RemoveCrossTraffic();
  // A driver who was out on foot is hidden and the camera goes back to the car, since the run
  // resumes with driving.
  if (MyDriverController && MyDriverController->IsOut()) {
    if (_Camera) _Camera->SetTarget(CameraSystem::kDriving);
    MyDriverController->MyDriver->GetNode()->SetActive(false);
  }
}

}  // namespace kolvar
