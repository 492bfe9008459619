#pragma once

#include <string>
#include <vector>

#include "core/tables/game_types.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace kolvar {

class DragRacing_Camera;
class DragRacing_Car;
class DragRacing_GearSystem;
class DragRacing_WarmingTire;
class Environment;
class SoundClip;
class SoundSource;
class Text;

/// A two-car drag race on a street of its own: the cars roll up to the line, the player warms the
/// tyres with a burnout, launches on the start timer and shifts up through the gears, each shift in
/// its zone adding speed. The opponent keeps pace with a random spread. There is no finish: both
/// drive on until the player leaves.
class DragRacing_Main : public Component {
 public:
  enum class GameState { Intro, Warming, ReadyForGears, Gears };

  static inline Ref<DragRacing_Main> Instance;

  Ref<DragRacing_Camera> Camera;
  Ref<DragRacing_WarmingTire> TireClass;
  Ref<DragRacing_GearSystem> GearClass;
  std::string MapName = "Map_Avenue";  ///< The street, loaded on top.
  Ref<Node> CameraTransform;           ///< Its x decides when more street is built.
  Ref<Node> OpponentSpawnTransform, PlayerSpawnTransform;  ///< The start marks.
  Ref<Node> CameraWarmingPos, CameraRacePos;
  Ref<Node> CameraRacePosParent;            ///< Rides on the player's car.
  CarType CarPrefab = CarType::Peugeot206;  ///< The model of both cars.
  int PlayerColor = 0;                      ///< Paints of the car's record.
  int OpponentColor = 1;

  Ref<SoundSource> EngineSound;  ///< Pitched by the revs.
  Ref<SoundSource> Effects;
  Asset<SoundClip> LaunchClip, ShiftClip, PerfectShiftClip, MissedShiftClip;
  Ref<Text> ResultText;               ///< Says briefly how a launch or shift went.
  std::vector<std::string> Verdicts;  ///< For too early, in the zone and too late.

  Ref<DragRacing_Car> OpponentCar, PlayerCar;

  GameState CurrentGameState() const { return state_; }

  void EnvironmentLoaded(Environment& env);
  /// The launch: -1 too early, 0 in the zone, 1 too late.
  void StartRace(int s);
  void ChangeGear(int s);
  bool CanMakeCrossRoad() const { return false; }
  /// Back to the main menu.
  void OnClickBack();

  KOLVAR_FIELDS(Camera, TireClass, GearClass, MapName, CameraTransform, OpponentSpawnTransform,
                PlayerSpawnTransform, CameraWarmingPos, CameraRacePos, CameraRacePosParent,
                CarPrefab, PlayerColor, OpponentColor, Optional(EngineSound), Optional(Effects),
                LaunchClip, ShiftClip, PerfectShiftClip, MissedShiftClip, Optional(ResultText),
                Verdicts)
  KOLVAR_OPERATIONS(OnClickBack)

 private:
  /// Build more street when the camera is this near its end.
  static constexpr float kBuildAhead = 50;
  /// Target speeds after a launch in the zone and out of it, and what a shift adds or takes.
  static constexpr float kGoodLaunch = 10, kPoorLaunch = 5;
  static constexpr float kGoodShift = 10, kEarlyShift = 5;
  /// How far the opponent's speed may stray from the player's, after the launch and a shift.
  static constexpr float kLaunchSpread = 0.1f, kShiftSpread = 0.2f;
  /// Seconds of the burnout.
  static constexpr float kBurnout = 20;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void _setEnvSetup();
  DragRacing_Car* MakeCar(bool isPlayer, Node& spawn, int color);
  void StartSequence();
  void _StartWarmingPhase();
  void _goToRace();
  void SetOpponentSpeed(float spread);
  void Announce(int s);

  GameState state_ = GameState::Intro;
  Ref<Environment> environment_;
  float env_last_position_ = 0;
  bool built_ = false;
};

}  // namespace kolvar
