#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "car/ports.h"
#include "core/boot/scene_controller.h"
#include "core/tables/specials_db.h"
#include "engine/content/template.h"
#include "engine/scene/layers.h"
#include "run/input/swipe_direction.h"

namespace kolvar {

class CameraSystem;
class CarAudio;
class CarBody;
class CarSkidMark;
class CarSmoke;
class CarTrigger;
class CrossRoad;
class Driver;
class DriverController;
class DriverVoice;
class Environment;
class EoAmbulance;
class EoAmbulance_Line;
class EoBase;
class EoManager;
class EoMoneyCar;
class EoObstacle;
class EoPassenger;
class EoPolice;
class Eo_Coin_Visual;
class GP_Weather;
class GamePlay_Horn;
class GamePlay_SlowCamera;
class GamePlay_SpecialLock;
class GamePlay_UI;
class GamePlay_UI_Mirror;
class GamePlay_UI_SpecialsBuyPage;
class InputManager;
class Lines;
class MiniGames_Intro;
class ParticleEmitter;
class RadioPlayer;
class ScreenDirt;
class ShadowAgent;
class SoundSource;
class Story_DayTime;
class TutorialClass;
class WheelSmoke;
struct RoadSection;
enum class SectionType;

/// The controller of a driving run: it sets the run up, owns its state and statistics, and is
/// where the car, the road objects and the pages meet. Each section below has a source file of its
/// own. docs/run.md gives the picture.
class GamePlay : public SceneController, public RunPort {
 public:
  enum class GameState {
    GamePlay,  ///< Driving, or standing with the engine off.
    TryAgain,  ///< Crashed or arrested, and offered a second chance.
    GameOver,
    Cinematic,  ///< The slow-motion replay.
    MiniGame,
    TryAgainFuel,  ///< Out of fuel, and offered a second chance.
    RefillFuel,    ///< Out of fuel, with a backup can aboard.
    QuestDone,     ///< Over, with a quest finished.
  };

  enum class ControlMode {
    Classic,  ///< A swipe changes lane.
    Free,     ///< A drag steers.
  };

  enum class AddCoinType { None, Passenger, Env, NearMiss, MiniGame, BrideCoin };

  static constexpr int kLaneCount = 4;

  static inline Ref<GamePlay> Instance;

  // The scene's other parts.
  Ref<Lines> _lines;
  Ref<CameraSystem> _Camera;
  Ref<InputManager> _InputManager;
  Ref<EoManager> MyEoManager;
  Ref<GP_Weather> MyWeather;
  Ref<ScreenDirt> DirtyScreen;
  Ref<GamePlay_UI> MyUI;
  Ref<RadioPlayer> MyRadioPlayer;
  Ref<Story_DayTime> _dayTime;
  std::vector<Ref<GamePlay_SpecialLock>> SpecialLocks;
  Ref<GamePlay_UI_SpecialsBuyPage> SpecialsBuyPage;

  // What the set-up attaches to the car.
  Ref<CarTrigger> MyCarTrigger;
  Ref<CarSkidMark> MySkidMark;
  Ref<CarSmoke> MyCarSmoke;
  Ref<CarAudio> MyCarAudio;
  Ref<WheelSmoke> MyWheelSmoke;
  Ref<ShadowAgent> CarShadow;

  // None until the set-up, which comes about half a second into the scene.
  Ref<Environment> _Environment;
  Ref<CarMovement> MyCar;
  Ref<Driver> MyDriver;  ///< Parked out of sight, for the mini-games.
  Ref<DriverVoice> MyDriverVoice;
  std::vector<Ref<Node>> CarBackWheels;

  float SpawnCarX = 0;
  Ref<SoundSource> GameOverMusicSource;

  bool IsTutorialMode = false;
  bool IsEndOfDay = false;     ///< The story day ran out during this run.
  float Env_LastPosition = 0;  ///< The x where the road built so far ends.

  // Statistics, for the game-over page. Coins count before the story's cut.
  float GameTime = 0;  ///< Seconds with the engine on and the driver aboard.
  int PassengerCoin = 0;
  int EnvCoinCount = 0;
  int LikesCount = 0;
  int PassengerCount = 0;
  int ShipmentCount = 0;
  int NearMissCount = 0;
  int EmptyRoadCount = 0;  ///< Gaps in speed bumps driven through.
  int CollectedGemCount = 0;

  /// After every `SetCurrentState`, also of the same state.
  Event<> OnChangeGameState;
  /// With the car's x and lane.
  Event<float, int> OnCarHorn;
  /// When the replay of a crash or an arrest has ended.
  Event<> OnPlayerCrash;
  /// For every ticket, and for a near miss.
  Event<Offenses> OnPlayerTakeTicketEvent;

  // Set-up and the road (game_play_setup.cpp).

  /// The map scene's road has laid its lanes.
  void EnvironmentLoaded(Environment* env);
  void _setEnvSetup();
  void _make_Env_Chunk();
  /// Clears a new chunk's decorations from beside the objects that were there before it.
  void CheckxBufferForUselessItems();
  void _Environment_OnCrossroadCreated(CrossRoad* crossroad);
  bool CanMakeCrossRoad() const { return !IsTutorialMode; }

  // State, the frame and the end (game_play.cpp).

  GameState CurrentState() const { return state_; }
  void SetCurrentState(GameState state);
  void DropMudToScreen();
  /// Runs again when the quests-done panel closes.
  void EndGame_ReadyForGameOver();
  void StoryEndDay();
  /// Before the pause page leaves the scene.
  void OnExitingGame();
  void OnClickWiper();
  void OnLockSpecialClick(SpecialsDB::Type type);
  /// Shows each special's lock unless it has been bought.
  void RefreshSpecialLocks();

  // The car's effects, extras and repairs (game_play_car.cpp).

  Template<> RepairParticlePrefab;
  Ref<Node> Extras_MoenyParticle;
  Ref<Node> Extras_ExtraSpeedParticle;

  /// A tenth more on every fare.
  bool Extras_10Percent_IsBuyeed() const { return has_fare_bonus_; }
  void SetExtras_10Percent_IsBuyeed(bool bought);
  bool Extras_ExtraSpeed_IsBuyeed() const { return has_extra_speed_; }
  void SetExtras_ExtraSpeed_IsBuyeed(bool bought);
  /// The backup can, which stays for later runs until it is used.
  bool Extras_ExtraFuel_IsBuyeed() const;
  void SetExtras_ExtraFuel_IsBuyeed(bool bought);
  /// Shows that the body has been repaired.
  void RepairBody();
  void RefreshCarConsumables();

  CarMovement* PlayerCar() override { return MyCar; }
  std::span<const float> LanesZ() override;
  bool IsExtraSpeedBought() override { return has_extra_speed_; }
  void SayStartLine(StartLine line) override;
  void MakeSkidMark() override;
  void StopSkidMark() override;

  // Controls and camera (game_play_input.cpp).

  ControlMode CurrentControll = ControlMode::Classic;
  Ref<GamePlay_Horn> MyHorn;

  void _InputManager_OnMouseSwipe(SwipeDirection direction);
  void Car_GoLeftLine();
  void Car_GoRightLine();
  void Car_Acc_Click(bool is_down);
  void Car_Brake_Click(bool is_down, bool hand_brake);
  void Car_Horn_Click(bool is_down);
  void HornForForawrdCar() override;
  void PlayRadio();
  void StopRadio();
  /// Also saves the choice.
  void SetCameraLayout(int index);
  void SetCameraTarget(CameraPoint point) override;
  void SetCameraLookAt(Node* target) override;
  void SetCameraFollowRatio(float ratio) override;

  // Money (game_play_money.cpp).

  /// Pays at once, less the story's cut.
  void AddCoin(int value, AddCoinType type);
  /// Flies `count` coins from `pos` to the wallet, and pays when the first lands.
  void AddCoin(int value, AddCoinType type, Vec3 pos, int count);
  /// The whole coins to pay now. Amounts below 1 add up until they pass 1.
  int _getFullCoin(float coins);
  int GetAllCoin() const { return EnvCoinCount + PassengerCoin; }
  bool CountsForNearMiss(Node& object) override;
  void SetNearMiss(bool right, Node& object) override;

  // Crashes, fuel and second chances (game_play_crash.cpp).

  LayerMask ObstacleLayer;  ///< What crashes the car.
  Template<> CrashSmokeParticle;
  Ref<SoundSource> CrashAudioSource;
  Ref<GamePlay_SlowCamera> GP_SlowCamera;
  Ref<Node> SlowCameraObj;
  Ref<Node> SlowCameraBlackPageObj;  ///< The replay's black frame.
  Ref<Node> SlowMotionPos;
  Ref<EoBase> lastEoBeforeEndGame;  ///< What crashed or arrested the car.

  /// Seconds from an impact to its replay, and of game time that a replay lasts.
  static constexpr float kReplayDelay = 0.02f;
  static constexpr float kReplayTime = 0.5f;

  void Car_EnterCollision(CarMovement& car, Node& other, Vec3 point) override;
  void MakeParticle(Vec3 pos);
  /// Hand it to `Run`: the crash sound, the replay of those points, then `AfterCrash`.
  Sequence wait_Car_EnterCollision(std::vector<Vec3> poses, float wait);
  /// `end` may be none.
  void StartSlowCamera(const std::vector<Vec3>& points, float time, Callback<> end);
  void EndSlowMotion();
  void AfterCrash();
  void GoTryAgainPage();
  void AcceptSecondChance();
  void RejectSecondChance() { EndGame_ReadyForGameOver(); }
  void endLoadSecondChance();

  void CarGoingToOff(bool is_gas) override;
  void OutOfGas() override;
  void OnRefillFuel();
  void TryAgainFuel_Result(bool is_accept);

  void AfterCrashDestroyOtherThreads();
  void DestroyThreadsForTryAgain();
  void DestroyThreadsForMiniGame();

  // Passengers (game_play_passengers.cpp).

  Ref<GamePlay_UI_Mirror> MyMirror;
  Template<> EnterPassengerParticlePrefab;
  bool isAlertCarIsFull = false;  ///< The player has been told during this stop.

  void CheckForPassengerEnter() override;
  void OnPassengerEnter(PassengerPort& passenger, Vec3 boarded_from) override;
  bool CanExitingPassenger() override { return true; }
  void PassengersWantToExit(Callback<> done, const PassengerList& passengers) override;
  void ClearCarIsFullAlert() override { isAlertCarIsFull = false; }
  void AddLike(int value) { LikesCount += value; }

  // The driver on foot (game_play_driver.cpp).

  Ref<DriverController> MyDriverController;
  Ref<EoPassenger> pickUpPassengerWantShipment;  ///< Waits for a parcel to be fetched.

  void PassengerNeedShipment(EoPassenger* passenger);
  void GoToDriverMode();
  void ExitDriverMode();
  void PickUpPassengerShipment();
  void GoRefillDriver();
  void ExitRefillDriverMode();

  // Road sections and tickets (game_play_offences.cpp).

  std::shared_ptr<RoadSection> CurrentSection;  ///< None outside every section.

  void MyEnvironmentAdmin_OnEnterSectonsEvent(std::shared_ptr<RoadSection> section,
                                              SectionType type);
  void MyEnvironmentAdmin_OnExitSectionsEvent();
  void MyCar_OnAbuseProbabiltity(Offenses offense) override;
  void MakeTrafficTicket(Offenses type);
  void PlayerStopedBeforeCrossRoad();

  // Police (game_play_police.cpp).

  Ref<EoPolice> TestPolice;

  void OnPoliceArrested(EoPolice* police);
  void OnPoliceSeeOffences(Offenses offense);
  void OnPoliceStartChasing();
  void SetOffPoliceStaff();
  void PlayTestPolice();

  // Ambulance, money car and traffic (game_play_special_cars.cpp).

  Ref<EoAmbulance_Line> AmbulanceLine;

  void CrashToAmbulance(EoAmbulance* ambulance);
  void CrashToMoenyCar(EoMoneyCar* money_car);
  void OnNpcCarGetHorn(NpcCarType type);
  /// Takes the ambulance and the money car off the road, with their warning.
  void RemoveSpecialCars();

  // Pick-ups, bumps and jumps (game_play_props.cpp).

  Ref<SoundSource> BumperAudioSource;
  Ref<SoundSource> LandCarSfx;
  Curve CarFlyCurve;            ///< Height as a share of the jump's length, from 0 to 1 along it.
  float CarFlyForwardMove = 0;  ///< The jump's length.
  Ref<ParticleEmitter> CarFlyCloudParticle;
  int CarFlyCoinCount = 0;
  Template<Eo_Coin_Visual> CarFlyCoinPrefab;

  void AddFuel(float value);
  void AddGem(int value);
  void MakeCarFly();
  void OnPlayerEnterBump(bool is_empty);
  void OnPlayerExitBump(bool is_empty);
  void BeggarWantMoney(bool play_driver_voice);
  void ShowSlipDanger() override;
  const Curve& FlyCurve() override { return CarFlyCurve; }
  float FlyLength() override { return CarFlyForwardMove; }
  void SetFlyCloud(bool playing) override;
  void PlayLandSound() override;

  // Mini-games (game_play_mini_games.cpp).

  Ref<MiniGames_Intro> MiniGamesIntro;
  Vec3 mg_carLastPos{0};
  Quat mg_carLastRot = kNoRotation;

  /// Ignored while the car cannot leave the road, during another mini-game or a police chase.
  void StartMiniGame(const std::string& name);

  // The tutorial (game_play_tutorial.cpp).

  Ref<TutorialClass> MyTutorialClass;

  void OnClick_PlayTutorial();

  // Defined in game_play_content.cpp, so that a new field recompiles nothing else.
  template <class List>
  void ListFields(List& list);
  template <class Self, class List>
  static void ListOperations(List& list);

 private:
  void OnSceneCreate() override;
  void OnStart() override;
  void OnFrame() override;

  /// The car closes on the end of the road built so far: a new chunk comes this far ahead.
  static constexpr float kChunkAhead = 50;

  void SetUpCar();
  void SetUpDriver();
  void DropMudByDistance();
  void CountTimedGoals();
  void PollDeveloperKeys();
  void ChangeLane(int lane);
  void ShowExtra(Node& effect, bool bought);

  void CountEarnings(int value, AddCoinType type);
  void Pay(float coins, bool mute);

  /// A second-chance page is up, or the run is over.
  bool IsAtEndPage() const;
  void ReportCrashToQuests(EoObstacle& obstacle);
  void CommentOnCrash();
  void ForgetWhatEndedTheRun();
  /// The crash into a car that comes from behind.
  void HitSpecialCar(EoBase& car);
  void ClearRoadUpTo(float ahead);
  void RemoveCrossTraffic();
  void RestartBehindWhiteScreen();
  /// The intro drives off and the taxi is back where it left the road, rolling.
  void ReturnFromMiniGame();
  bool IsPoliceAfterCar() const;
  void MakePuff(Vec3 at);

  // Where the run meets its road, its objects and its pages (game_play_links.cpp).
  void FollowCarWithSpawner();
  void ReactRadio(GameState state);
  void SplashMud();
  void ShowNearMissPopUp(Node& object);
  bool IsTrafficOrPolice(Node& object) const;
  /// The model of a traffic or bride car that was hit.
  NpcCarType TrafficModelOf(EoObstacle& obstacle) const;
  bool IsInCrossRoadSection() const;
  void ShowWhiteScreen(Callback<> shown);
  void HideWhiteScreen();
  void ShowInMirror(EoPassenger& passenger, Vec3 from);
  void PutShadowUnder(CarBody& body);
  void ApplyWeather(CarBody& body);
  void TakeOutOfMirror(EoPassenger& passenger, Vec3 to, Callback<> done);

  GameState state_ = GameState::GamePlay;
  GameState state_before_replay_ = GameState::GamePlay;
  bool has_unsaved_goal_time_ = false;
  float last_mud_distance_ = 0;
  float half_coins_ = 0;
  int skid_mark_ = 0;
  bool has_fare_bonus_ = false;
  bool has_extra_speed_ = false;
};

}  // namespace kolvar
