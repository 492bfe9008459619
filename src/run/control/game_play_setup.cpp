/*
 * Builds a run in two stages once the surroundings exist. EnvironmentLoaded keeps the environment
 * and starts a short delay; _setEnvSetup then lays lanes and scenery, creates the car, wires
 * events, creates the driver and switches the state to GamePlay. The order matters, as the car is
 * placed by the lanes and the trigger needs the car's node. _make_Env_Chunk repeats only the
 * layout and clean-up steps.
 */
#include "car/drive/car_movement.h"
#include "car/effects/car_audio.h"
#include "car/effects/car_smoke.h"
#include "car/effects/car_trigger.h"
#include "car/effects/wheel_smoke.h"
#include "car/model/car_body.h"
#include "core/boot/main_manager.h"
#include "core/ports.h"
#include "core/storage/player_info.h"
#include "core/tables/drivers_db.h"
#include "engine/physics/collider.h"
#include "run/control/game_play.h"
#include "run/control/story_day_time.h"
#include "run/hud/game_play_ui.h"
#include "run/hud/radio_player.h"
#include "run/input/camera_system.h"
#include "run/input/driver_voice.h"
#include "run/input/input_manager.h"
#include "run/objects/driver.h"
#include "run/objects/driver_controller.h"
#include "run/objects/eo_manager.h"
#include "run/tutorial/tutorial_class.h"
#include "run/world/environment.h"
#include "run/world/lines.h"
#include "run/world/x_buffer.h"

namespace kolvar {

namespace {

/// Seconds from the lanes being laid to the run being set up.
constexpr float kSetUpDelay = 0.3f;
/// Where the driver's own figure waits for a mini-game.
constexpr Vec3 kParked{-900, -900, -900};
bool IsStoryRun() {
  const MainManager* game = MainManager::Instance;
  return game && game->IsStoryGame;
}

}  // namespace

void GamePlay::EnvironmentLoaded(Environment* env) {
  _Environment = env;
  if (MyEoManager) MyEoManager->Init();
  // A repeated load drops the pending set-up and restarts the wait, so loads that come within the
  // delay lead to a single set-up.
  CancelDelayed("_setEnvSetup");
  Delay("_setEnvSetup", kSetUpDelay, [this] { _setEnvSetup(); });
}

void GamePlay::_setEnvSetup() {
  // SetUpCar reads lane 0 from these lines, so they must be initialised first.
  _lines->Init(_Environment->SetLanesCount(kLaneCount));
  Env_LastPosition = _Environment->LoadRandomLayout(IsTutorialMode);
  CheckxBufferForUselessItems();
  _Environment->OnCrossroadCreated.Add(this, &GamePlay::_Environment_OnCrossroadCreated);

  SetUpCar();

  _InputManager->OnMouseSwipe.Add(this, &GamePlay::_InputManager_OnMouseSwipe);
  MyCarTrigger->Init(MyCar->GetNode());
  CurrentSection = nullptr;
  if (MyEoManager) {
    MyEoManager->OnEnterSectonsEvent.Add(this, &GamePlay::MyEnvironmentAdmin_OnEnterSectonsEvent);
    MyEoManager->OnExitSectionsEvent.Add(this, &GamePlay::MyEnvironmentAdmin_OnExitSectionsEvent);
  }

  SetUpDriver();

  if (_dayTime) _dayTime->Init(IsStoryRun());
  RefreshSpecialLocks();
  if (MyUI) MyUI->Init();
  if (MyRadioPlayer) MyRadioPlayer->Init();
  // The state changes only after car, driver and interface are set up; Story_DayTime, for one,
  // counts time only in this state.
  SetCurrentState(GameState::GamePlay);

  if (MainManager* game = MainManager::Instance) game->SetGamePlayTimeStart();
  HideBlackPage();
  if (IsTutorialMode && MyTutorialClass) MyTutorialClass->Active();
}

void GamePlay::SetUpCar() {
  const MainManager& game = *MainManager::Instance;
  const CarsDB::CarClass& record = game.GetCurrentCar();
  const StoryDatabasePort* story = StoryDatabasePort::Attached;
  // A story run takes the id of the car the story lends, any other run that of the player's own
  // car. The record comes from MainManager in both cases.
  const std::string unique_id = IsStoryRun() && story
                                    ? story->GetCurrentCar().UniqueId
                                    : PlayerInfo::Instance->GetCurrentCarData().UniqueId;
  MyCar = CarMovement::Create(record);
  MyCar->SetPlayer();
  MyCar->SetSettings(record, unique_id);
  const float lane0 = _lines->GetLineZ(0);
  // Lanes differ in z, so lane 0 gives the z and SpawnCarX the x. The 90-degree turn about y lays
  // the car's length along x.
  MyCar->Init(0, Vec3(SpawnCarX, 0, lane0), Vec3(0, 90, 0), unique_id);

  CarBody& body = *MyCar->BodyClass;
  CarBackWheels.clear();
  for (const auto& wheel : body.Wheels) {
    // A back wheel has a negative local z: one at -1.3 is kept, one at 1.4 is not. The list is
    // cleared first, so a second set-up leaves no wheels of the old car in it.
    if (wheel && wheel->LocalPosition().z < 0) CarBackWheels.push_back(wheel);
  }

  PutShadowUnder(body);
  if (MyCarSmoke) MyCarSmoke->Active(MyCar);
  if (MyCarAudio) MyCarAudio->Active();
  if (MyWheelSmoke) MyWheelSmoke->Init(&body);
  ApplyWeather(body);
  if (_Camera) _Camera->TargetTransform = MyCar->GetNode();
}

void GamePlay::SetUpDriver() {
  const DriversDB::DriverClass& record = MainManager::Instance->GetCurrentDriver();
  if (record.Prefab) {
    if (auto* figure = record.Prefab.Instantiate(GetNode()); figure) {
      figure->SetPosition(kParked);
      MyDriver = figure->Get<Driver>();
    }
    // The controller gets the prefab itself, not the parked figure made above.
    if (MyDriverController) MyDriverController->Init(record.Prefab);
  }
  if (record.VoicePrefab) {
    if (Node* voice = record.VoicePrefab.Instantiate(GetNode())) {
      MyDriverVoice = voice->Get<DriverVoice>();
    }
  }
}

void GamePlay::_make_Env_Chunk() {
  Env_LastPosition = _Environment->LoadRandomLayout(IsTutorialMode);
  CheckxBufferForUselessItems();
}

void GamePlay::CheckxBufferForUselessItems() {
  xBuffer* registry = xBuffer::Instance;
  if (!registry || !_Environment) return;
  for (const auto& [name, area] : registry->Bs) {
    // Only areas flagged CleanSideWalk lose their items. This has to follow each layout, as newly
    // loaded items could lie in such an area.
    if (area.CleanSideWalk) _Environment->RemoveItems(area.Start, area.End);
  }
}

void GamePlay::_Environment_OnCrossroadCreated(CrossRoad* crossroad) {
  if (MyEoManager && crossroad) MyEoManager->OnCreatedCrossRoad(*crossroad);
}

}  // namespace kolvar
