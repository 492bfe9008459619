/*
 * Leads the drag race from loading its street to the gear shifts. OnStart loads the map, and
 * OnFrame waits for its Environment, after which the first stretch is laid, both cars are made and
 * the roll-in starts. Delayed calls and camera callbacks then chain the burnout and the launch,
 * and from there the gear system's verdicts set the target speeds. OnFrame also keeps the street
 * growing ahead of the camera and pitches the engine by whichever dial is in use.
 */
#include "run/minigames/drag_racing_main.h"

#include <algorithm>

#include "car/drive/car_movement.h"
#include "car/model/car_body.h"
#include "core/boot/scenes.h"
#include "core/tables/cars_db.h"
#include "engine/audio/sound_source.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/text.h"
#include "run/minigames/drag_racing_camera.h"
#include "run/minigames/drag_racing_car.h"
#include "run/minigames/drag_racing_gear_system.h"
#include "run/minigames/drag_racing_warming_tire.h"
#include "run/world/environment.h"

namespace kolvar {

KOLVAR_COMPONENT(DragRacing_Main)

namespace {

/// Seconds after its start that the roll-in hands over to the burnout, and the burnout to the
/// race; how long the player's car waits before it rolls; how long the camera glides.
constexpr float kWarmingAfter = 4;
constexpr float kRaceAfter = 3;
constexpr float kPlayerRollDelay = 1.8f;
constexpr float kCameraGlide = 1.5f;
/// Seconds that a launch's or shift's verdict stays up.
constexpr float kVerdictSeconds = 0.9f;

}  // namespace

void DragRacing_Main::OnCreate() { Instance = this; }

void DragRacing_Main::OnStart() { Scenes::LoadAdditive(MapName); }

void DragRacing_Main::OnFrame() {
  // The street's builder takes no call from here until its lanes are laid.
  if (!environment_ && Environment::Instance && Environment::Instance->GetLanesCount() > 0) {
    // This sets environment_, so the street is taken up just once.
    EnvironmentLoaded(*Environment::Instance);
  }
  // environment_ is set 0.3 seconds before the first stretch is laid, and until then
  // env_last_position_ holds no real end; built_ covers that gap.
  if (built_ && environment_) {
    // With the street ending at 300, more is built once the camera passes 250, as many layouts in
    // one frame as it takes.
    while (CameraTransform->Position().x > env_last_position_ - kBuildAhead) {
      env_last_position_ = environment_->LoadRandomLayout(true);
    }
  }
  if (EngineSound) {
    float revs = 0;
    if (GearClass->GetNode()->IsActive() && GearClass->MaxRpm > 0) {
      // Gear ratios can lift the revs above MaxRpm, so the share is capped; the pitch then runs
      // from 0.55 at rest to 1.65 at full revs.
      revs = std::min(GearClass->RPM / static_cast<float>(GearClass->MaxRpm), 1.f);
    } else if (TireClass->GetNode()->IsActive() && TireClass->MaxPower > 0) {
      revs = TireClass->currentPower() / TireClass->MaxPower;
    }
    EngineSound->pitch = 0.55f + 1.1f * revs;
  }
}

void DragRacing_Main::EnvironmentLoaded(Environment& env) {
  environment_ = &env;
  Delay("_setEnvSetup", 0.3f, [this] { _setEnvSetup(); });
}

void DragRacing_Main::_setEnvSetup() {
  env_last_position_ = environment_->LoadRandomLayout(true);
  built_ = true;
  // Both cars must exist before StartSequence, which moves them, and before the camera's mark is
  // hung on the player's car.
  OpponentCar = MakeCar(false, *OpponentSpawnTransform, OpponentColor);
  PlayerCar = MakeCar(true, *PlayerSpawnTransform, PlayerColor);
  StartSequence();
  CameraRacePosParent->SetParent(PlayerCar->GetNode(), Node::Keep::LocalPose);
  CameraRacePosParent->SetLocalPosition(Vec3(0));
  CameraRacePosParent->SetLocalRotation(Quat(1, 0, 0, 0));
}

DragRacing_Car* DragRacing_Main::MakeCar(bool isPlayer, Node& spawn, int color) {
  const CarsDB::CarClass* record = CarsDB::Instance->GetCar(CarPrefab);
  CarMovement* car = CarMovement::Create(*record, GetNode());
  car->InitForMiniGame(isPlayer ? "DragRacing_Player" : "DragRacing_Opponent", *record);
  // CarMovement is switched off once set up, as the DragRacing_Car added to the same node takes
  // over the driving.
  car->SetEnabled(false);
  if (car->BodyClass) car->BodyClass->SetTexture(color);
  car->GetNode()->SetName(isPlayer ? "PlayerCar" : "OpponentCar");
  DragRacing_Car* racer = car->GetNode()->Add<DragRacing_Car>();
  racer->Init(isPlayer, spawn);
  return racer;
}

void DragRacing_Main::StartSequence() {
  state_ = GameState::Intro;
  OpponentCar->MoveToStartPosition(*OpponentSpawnTransform, 0, [this] {
    Camera->Zoom(21, 0.7f, [this] { Camera->Zoom(23, 0.8f, nullptr); });
  });
  PlayerCar->MoveToStartPosition(*PlayerSpawnTransform, kPlayerRollDelay, [this] {
    Camera->Zoom(45, 0.7f, [this] { Camera->Zoom(40, 7, nullptr); });
  });
  // Counted from the start of the roll; it does not wait for either car to arrive.
  Delay("_StartWarmingPhase", kWarmingAfter, [this] { _StartWarmingPhase(); });
}

void DragRacing_Main::_StartWarmingPhase() {
  state_ = GameState::Warming;
  Camera->Move(*CameraWarmingPos, kCameraGlide, [this] {
    // The progress is dropped: however the burnout ends, the race follows three seconds later with
    // the same launch.
    TireClass->Active(kBurnout, PlayerCar->DiffWheels, [this](float /*progress*/) {
      Delay("_goToRace", kRaceAfter, [this] { _goToRace(); });
    });
  });
}

void DragRacing_Main::_goToRace() {
  state_ = GameState::ReadyForGears;
  TireClass->Deactive();
  // The gears wake up only when the glide is over, so the launch timer does not run while the
  // camera is still moving.
  Camera->Move(*CameraRacePos, kCameraGlide, [this] {
    Camera->Target = CameraRacePos;
    GearClass->Active();
  });
}

void DragRacing_Main::StartRace(int s) {
  state_ = GameState::Gears;
  // Too early and too late cost the same here: both head for 5 instead of 10.
  PlayerCar->CurrentSpeed = s == DragRacing_GearSystem::kHit ? kGoodLaunch : kPoorLaunch;
  SetOpponentSpeed(kLaunchSpread);
  if (Effects) Effects->PlayOneShot(LaunchClip);
  Announce(s);
}

void DragRacing_Main::ChangeGear(int s) {
  Log::Info("Gear result: {}", s);
  float& speed = PlayerCar->CurrentSpeed;
  // From a target of 10, a shift in the zone gives 20 and an early one 5; a late one leaves it at
  // 10.
  if (s == DragRacing_GearSystem::kHit) speed += kGoodShift;
  if (s == DragRacing_GearSystem::kLow) speed = std::max(0.f, speed - kEarlyShift);
  SetOpponentSpeed(kShiftSpread);
  if (Effects) {
    Effects->PlayOneShot(s == DragRacing_GearSystem::kHit   ? PerfectShiftClip
                         : s == DragRacing_GearSystem::kLow ? MissedShiftClip
                                                            : ShiftClip);
  }
  Announce(s);
}

void DragRacing_Main::SetOpponentSpeed(float spread) {
  // Drawn afresh around the player's speed, so strays do not add up: at 20 with a spread of 0.2
  // the opponent gets 16 to 24.
  OpponentCar->CurrentSpeed =
      std::max(0.f, PlayerCar->CurrentSpeed * (1 + Random::Range(-spread, spread)));
}

void DragRacing_Main::Announce(int s) {
  // Results of -1, 0 and 1 pick entries 0, 1 and 2; a missing entry shows nothing.
  if (!ResultText || !HasIndex(Verdicts, s + 1)) return;
  ResultText->text = Verdicts[s + 1];
  Node& shown = *ResultText->GetNode();
  shown.SetActive(false);
  shown.SetActive(true);
  // Without this, a verdict given 0.5 seconds after another would be hidden by the older call
  // after only 0.4 seconds.
  CancelDelayed("HideVerdict");
  Delay("HideVerdict", kVerdictSeconds, [this] {
    if (ResultText) ResultText->GetNode()->SetActive(false);
  });
}

void DragRacing_Main::OnClickBack() { Scenes::Load(SceneEnum::Menu, true); }

}  // namespace kolvar
