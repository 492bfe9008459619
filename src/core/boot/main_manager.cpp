/*
 * Starts runs and opens the main scenes, and answers questions about the current car, map, driver
 * and passers-by. The play methods all go through StartRun, which sets the mode flags and the
 * weather before it loads the scene. What a scene needs to know is left in fields here ahead of
 * the load. It also adds up play time, which decides when to suggest a rating.
 */
#include "core/boot/main_manager.h"

#include "core/boot/env_manager.h"
#include "core/boot/necessary_info.h"
#include "core/boot/scenes.h"
#include "core/online/event_collector.h"
#include "core/ports.h"
#include "core/storage/player_info.h"
#include "core/storage/user_data.h"
#include "core/tables/specials_db.h"
#include "engine/audio/mixer.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"

namespace kolvar {

KOLVAR_COMPONENT(MainManager)

namespace {

constexpr int kSunnyRuns = 7;  // A new player learns to drive in good weather.
constexpr float kStartEventDelay = 2;
constexpr float kSecondsPerMinute = 60;
constexpr char kCameraIndexKey[] = "GameCurrentCameraIndex";

}  // namespace

void MainManager::OnStart() {
  Application::KeepAwake(true);
  RefreshAudioMixer();
  RefreshDailyQuest();
  // Owning the special All marks each one as bought. This runs at every start, so a special added
  // to the table later is covered too.
  if (SpecialsDB::Instance->IsBought(SpecialsDB::Type::All)) {
    for (const auto& special : SpecialsDB::Instance->Specials) special.SetIsBought(true);
  }
}

void MainManager::OnFrame() {
  if (KOLVAR_DEBUG_KEYS && Input::Get().KeyPressed(Key::S)) ShowStoryGamePlay(false);
}

void MainManager::PlayGame() { StartRun(RunKind::Normal); }

void MainManager::PlayStoryGame() { StartRun(RunKind::Story); }

void MainManager::PlayTutorial() { StartRun(RunKind::Tutorial); }

void MainManager::PlayRamdanGame() { StartRun(RunKind::Ramadan); }

void MainManager::StartRun(RunKind kind) {
  // All three flags are written each time, so none is left over from the previous run.
  // GetCurrentCar depends on the story flag.
  IsStoryGame = kind == RunKind::Story;
  IsToturial = kind == RunKind::Tutorial;
  IsRamdanGame = kind == RunKind::Ramadan;

  // Story runs count towards the sunny ones; tutorial and Ramadan runs do not, and have sunny
  // weather themselves.
  const bool is_counted = !IsToturial && !IsRamdanGame;
  if (is_counted) PlayGameCount += 1;
  // The count already includes this run: runs 1 to 7 are sunny, and the eighth is the first with
  // random weather.
  if (is_counted && PlayGameCount > kSunnyRuns) {
    EnvManager::Instance->MakeRandomWheather();
  } else {
    EnvManager::Instance->CurrentWeather = EnvManager::WeatherType::Sunny;
  }

  Scenes::Load(SceneEnum::GamePlay);
  // The event reads the city point, weather and car when the delay ends, not when the run is
  // requested.
  if (!IsToturial) Delay("SendStartGameEvent", kStartEventDelay, [this] { SendStartGameEvent(); });
}

void MainManager::SendStartGameEvent() {
  EventCollector::StartLevel(CurrentCityPoint.EventName,
                             EnumName(EnvManager::Instance->CurrentWeather),
                             EnumName(GetCurrentCar().Type));
}

void MainManager::ShowStoryGamePlay(bool spawn_from_car) {
  StoryGamePlay_SpawnFromCar = spawn_from_car;
  Scenes::Load(SceneEnum::Story_GamePlay);
}

void MainManager::LoadMainStore(int contact_id) {
  BeforeStoreScene = contact_id;
  Scenes::Load(SceneEnum::MainStore);
}

void MainManager::LoadMainMenu(int target) {
  MainMenuState = target;
  Scenes::Load(SceneEnum::Menu);
}

bool MainManager::CanPlayWithThisCarClass(CarRatingClass car_class) const {
  // Relies on better classes coming earlier in the enum. A car of exactly the minimum class is
  // admitted.
  return CurrentCityPoint.MinimumCarClass >= car_class;
}

const std::string& MainManager::GetCurrentMapName() const {
  return CurrentCityPoint.MapSceneName.empty() ? MapEnvironmentName : CurrentCityPoint.MapSceneName;
}

const CarsDB::CarClass& MainManager::GetCurrentCar() const {
  // Without an attached story database, a story run falls back to the player's own car.
  if (IsStoryGame && StoryDatabasePort::Attached) {
    return StoryDatabasePort::Attached->GetCurrentCar().GetDatabaseClass();
  }
  return PlayerInfo::Instance->GetCurrentCarData().GetDatabaseClass();
}

const DriversDB::DriverClass& MainManager::GetCurrentDriver() const {
  return DriversDB::Instance->Drivers.at(PlayerInfo::Instance->CurrentDriver);
}

std::vector<Template<>> MainManager::GetAvailbleNpcs() const {
  std::vector<Template<>> figures;
  // Groups add up: at group 2 the figures of 0, 1 and 2 are all available. A group number past the
  // end of the list just gives all there are.
  for (int group = 0; group <= CurrentNPCAvatarGroup && HasIndex(NPCAvatarGroups, group); ++group) {
    const auto& more = NPCAvatarGroups[group].Prefabs;
    figures.insert(figures.end(), more.begin(), more.end());
  }
  return figures;
}

int MainManager::CurrentCameraIndex() const {
  return UserData::GetInt(kCameraIndexKey, DefualtCameraIndex);
}

void MainManager::SetCurrentCameraIndex(int index) { UserData::SetInt(kCameraIndexKey, index); }

void MainManager::SetGamePlayTimeStart() { play_time_start_ = Time::Now(); }

void MainManager::SetGamePlayTimeEnd() {
  GamePlayTime += static_cast<float>(Time::Now() - play_time_start_);
  // Restarts the clock so that a second call does not count the same seconds again. Started at
  // 100, calls at 130 and 140 add 30 and 10.
  SetGamePlayTimeStart();
}

void MainManager::RefreshAudioMixer() {
  Mixer::Get().SetLevel(SoundGroup::Music, AudioVolume_Musics);
  Mixer::Get().SetLevel(SoundGroup::Sfx, AudioVolume_Sfxs);
  Mixer::Get().SetLevel(SoundGroup::Dialogue, AudioVolume_Dialogues);
}

bool MainManager::IsTimeToSuggestRate() const {
  // Index of the next mark, which is in minutes while play time is in seconds: a mark of 10 is
  // reached at 600. Once the index passes the last mark, nothing more is suggested.
  const int mark = RateLastSuggestTimeIndex;
  return HasIndex(TimesToSuggestRate, mark) &&
         GamePlayTime + RateAddFakeTime >= TimesToSuggestRate[mark] * kSecondsPerMinute;
}

void MainManager::OpenRateWindow() {
  const NecessaryInfo& info = *NecessaryInfo::Instance;
  Application::OpenUrl(Store == TargetStore::Myket ? info.MyketRatePageUrl
                                                   : info.CafeBazaarRatePageUrl);
}

std::string MainManager::GetStoreURL() const {
  const NecessaryInfo& info = *NecessaryInfo::Instance;
  // Any store but the one tested for gets the second link, as in OpenRateWindow.
  return Store == TargetStore::Myket ? info.MyketLink : info.CafeBazaarLink;
}

void MainManager::Split() {
  Log::Info("");
  Log::Info("");
}

}  // namespace kolvar
