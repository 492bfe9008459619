/*
 * Runs the life of a driving run from scene creation to its end or the player's exit.
 * OnSceneCreate publishes the controller, OnStart loads the map and tells the quests, and OnFrame
 * does the work of each frame once a car exists. An ending passes through
 * EndGame_ReadyForGameOver, which reports the results before it changes the state, while
 * OnExitingGame closes the run without a game-over state.
 */
#include "run/control/game_play.h"

#include "car/drive/car_movement.h"
#include "core/boot/env_manager.h"
#include "core/boot/main_manager.h"
#include "core/boot/necessary_info.h"
#include "core/boot/scenes.h"
#include "core/online/event_collector.h"
#include "core/quests/quest_manager.h"
#include "engine/audio/sound_source.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "run/control/story_day_time.h"
#include "run/input/driver_voice.h"

namespace kolvar {

namespace {

/// The only way a run ends, as far as the analytics are told.
constexpr char kLevelEndExit[] = "Crash";
/// That the driver grumbles when mud lands.
constexpr float kMudLineChance = 0.3f;
/// Mud falls only while the car moves faster than this.
constexpr float kMudMinSpeed = 1;

}  // namespace

void GamePlay::OnSceneCreate() {
  Instance = this;
  RunPort::Attached = this;
}

void GamePlay::OnStart() {
  SceneController::OnStart();
  MainManager* game = MainManager::Instance;
  if (!game) return;
  const std::string& map = game->GetCurrentMapName();
  if (!map.empty()) Scenes::LoadMap(map);
  IsTutorialMode = game->IsToturial;
  if (QuestManager* quests = QuestManager::Instance) quests->GameStarted();
}

// The new state is stored before the event is raised, so a listener that calls CurrentState
// already sees it. The radio reacts last.
void GamePlay::SetCurrentState(GameState state) {
  state_ = state;
  OnChangeGameState.Raise();
  ReactRadio(state);
}

void GamePlay::OnFrame() {
  if (!MyCar) return;
  const CarState car_state = MyCar->CurrentState();
  // The clock stands still with the engine off, after a crash and while the driver is out, but the
  // rest of the frame's work goes on.
  if (car_state != CarState::Off && car_state != CarState::Crash &&
      car_state != CarState::DriverOut) {
    GameTime += Time::Delta();
  }
  FollowCarWithSpawner();
  // If the road built so far ends at x 200, the next chunk is made once the car passes x 150. At
  // most one chunk is made per frame.
  if (MyCar->GetNode()->Position().x > Env_LastPosition - kChunkAhead) _make_Env_Chunk();
  DropMudByDistance();
  CountTimedGoals();
  PollDeveloperKeys();
}

void GamePlay::DropMudByDistance() {
  const EnvManager* env = EnvManager::Instance;
  if (!env || env->CurrentWeather == EnvManager::WeatherType::Sunny) return;
  if (MyCar->CurrentSpeed() <= kMudMinSpeed) return;
  const float travelled = MyCar->DistanceTraveled;
  if (travelled < last_mud_distance_ + NecessaryInfo::Instance->MinDistanceToDropMud) return;
  // The distance is noted before the dice are thrown, so a failed roll also uses up the interval.
  // With a minimum of 100 and the last try at 250, the next comes at 350 or later.
  last_mud_distance_ = travelled;
  DropMudToScreen();
}

void GamePlay::DropMudToScreen() {
  if (Random::Value() >= NecessaryInfo::Instance->ChanceToDropMud) return;
  SplashMud();
  if (Random::Value() < kMudLineChance && MyDriverVoice) {
    MyDriverVoice->Play(DriverVoice::VoiceType::shishe_kasif);
  }
}

void GamePlay::EndGame_ReadyForGameOver() {
  if (GameOverMusicSource) GameOverMusicSource->Play();
  EventCollector::EndLevel(kLevelEndExit, RoundToInt(GameTime), PassengerCoin + EnvCoinCount);
  QuestManager* quests = QuestManager::Instance;
  if (quests) quests->GameFinished();
  if (MainManager* game = MainManager::Instance) game->SetGamePlayTimeEnd();
  // Asked after GameFinished, so the answer takes in whatever that call settles. Without a
  // QuestManager the run ends as GameOver.
  const bool quest_done = quests && quests->HasCompletedQuest();
  SetCurrentState(quest_done ? GameState::QuestDone : GameState::GameOver);
}

void GamePlay::StoryEndDay() {
  IsEndOfDay = true;
  // A run already in GameOver has reported its results, and going on would report them a second
  // time. The end-of-day flag is set either way.
  if (CurrentState() == GameState::GameOver) return;
  if (MyCar) MyCar->SetCurrentState(CarState::Off);
  EndGame_ReadyForGameOver();
}

void GamePlay::OnExitingGame() {
  if (MainManager* game = MainManager::Instance) game->SetGamePlayTimeEnd();
  if (MyCar) {
    // With its colliders off, the car can't set off another crash while the scene is being left.
    for (Collider* collider : MyCar->GetNode()->GetAllBelow<Collider>()) {
      collider->SetEnabled(false);
    }
    MyCar->SetCurrentState(CarState::Off);
  }
  // Undoes any slow motion or pause still in force, as the time scale is not tied to this object
  // and would carry over.
  Time::SetScale(1);
  if (QuestManager* quests = QuestManager::Instance) quests->GameFinished();
  const MainManager* game = MainManager::Instance;
  if (game && game->IsStoryGame && _dayTime) _dayTime->Save();
}

}  // namespace kolvar
