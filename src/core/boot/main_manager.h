#pragma once

#include <string>
#include <vector>

#include "core/boot/city_point.h"
#include "core/storage/saved.h"
#include "core/tables/cars_db.h"
#include "core/tables/drivers_db.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace kolvar {

/// The game manager: what the next run will be, the jumps between main scenes, and the settings
/// and schedules that belong to no single scene.
class MainManager : public Component {
 public:
  struct NpcAvatarGroup {
    std::vector<Template<>> Prefabs;  ///< Pedestrian figures.

    KOLVAR_FIELDS(Prefabs)
  };

  static inline Ref<MainManager> Instance;

  // Authored.
  int FakeDailyDayAdd = 0;         ///< Days added to today, to try the daily quest's rollover.
  std::string MapEnvironmentName;  ///< The map of a city point that names none.
  std::vector<NpcAvatarGroup> NPCAvatarGroups;
  int CurrentNPCAvatarGroup = 0;  ///< The last group in use.
  CityPoint CurrentCityPoint;     ///< Where the next run starts.
  bool ManualCanPlayAds = true;
  float AdReward_Delay = 0;  ///< Seconds between two adverts on the free-coins page.
  int AdReward_Reward = 100;
  float AdForce_Delay = 0;  ///< Seconds between two adverts before a run.
  int AdForce_Reward = 50;
  int DefualtCameraIndex = 0;
  std::vector<int> TimesToSuggestRate;  ///< Minutes of play, ascending.
  float RateAddFakeTime = 0;            ///< Seconds added to the play time, to try the prompt.
  TargetStore Store = TargetStore::CafeBazaar;
  Ref<Component> SecondHandCarsClass;  ///< Only held here, for the second-hand market's pages.
  Ref<Component> MyNewsPaperFeed;      ///< Likewise.

  // The kind of the last run started. It holds until the next one starts.
  bool IsToturial = false;
  bool IsRamdanGame = false;
  bool IsStoryGame = false;

  // Notes from one scene to the next.
  bool StoryGamePlay_SpawnFromCar = false;
  bool ShowStoryPage = false;
  int BeforeStoreScene = 0;  ///< 0 the menu, 1 the city map, 2 the game-over page.
  int MainMenuState = 0;     ///< 0 the main page, 1 the city map.

  bool IsBackUpGasAvailble = false;
  bool IsSlowCameraRunning = false;
  float AdReward_LastTime = 0;  ///< Game time.
  float AdForce_LastTime = 0;   ///< Game time.

  Saved<int> LastDaySetDailyQuest{"LastDaySetDailyQuest", -1};  ///< A day of the year.
  Saved<bool> DailyQuestRewardClaimed{"DailyQuestRewardClaimed"};
  Saved<bool> LastDailyDayDone{"LastDailyDayDone"};
  Saved<int> PlayGameCount{"PlayGameCount", 0, SavedFor::Device};  ///< Normal and story runs.
  Saved<bool> TutorialPlayed{"PlayerToturialPlayed"};
  Saved<bool> TutorialPlayed_GetLike{"TutorialPlayed_GetLike"};
  Saved<float> GamePlayTime{"PlayerGamePlayTime"};             ///< Seconds in all runs.
  Saved<int> RateLastSuggestTimeIndex{"LastSuggestTimeRate"};  ///< Into `TimesToSuggestRate`.

  // Decibels from -80 to 0. Call `RefreshAudioMixer` after a change.
  Saved<float> AudioVolume_Musics{"AudioVolume_Musics", 0, SavedFor::Device};
  Saved<float> AudioVolume_Sfxs{"AudioVolume_Sfxs", 0, SavedFor::Device};
  Saved<float> AudioVolume_Dialogues{"AudioVolume_Dialogues", 0, SavedFor::Device};

  // Jumps, all behind the black page.
  void PlayGame();
  void PlayStoryGame();
  void PlayTutorial();
  void PlayRamdanGame();
  void ShowStoryGamePlay(bool spawn_from_car);
  void LoadNeighbourhood() { ShowStoryGamePlay(true); }
  /// Sets `BeforeStoreScene`.
  void LoadMainStore(int contact_id);
  /// Sets `MainMenuState`.
  void LoadMainMenu(int target);

  // The next or current run.
  void SetCityPoint(const CityPoint& point) { CurrentCityPoint = point; }
  bool CanPlayWithThisCarClass(CarRatingClass car_class) const;
  const std::string& GetCurrentMapName() const;
  /// In a story run, the story's car.
  const CarsDB::CarClass& GetCurrentCar() const;
  const DriversDB::DriverClass& GetCurrentDriver() const;
  std::vector<Template<>> GetAvailbleNpcs() const;
  int CurrentCameraIndex() const;
  void SetCurrentCameraIndex(int index);
  void SendStartGameEvent();

  /// The span between these two is added to `GamePlayTime`.
  void SetGamePlayTimeStart();
  void SetGamePlayTimeEnd();

  /// On a new day, settles yesterday's daily quest and moves on to the next.
  void RefreshDailyQuest();
  /// Moves on for gems, with no reward.
  void SkipDailyQuest();

  bool CanPlayAds() const;
  /// Shows an advert if one is due, and rewards the player for watching it.
  void ShowAdBetweenScenes();

  void RefreshAudioMixer();

  bool IsTimeToSuggestRate() const;
  void OpenRateWindow();
  std::string GetStoreURL() const;

  /// A developer's action: leaves a gap in the log.
  void Split();

  KOLVAR_FIELDS(FakeDailyDayAdd, MapEnvironmentName, NPCAvatarGroups, CurrentNPCAvatarGroup,
                CurrentCityPoint, ManualCanPlayAds, AdReward_Delay, AdReward_Reward, AdForce_Delay,
                AdForce_Reward, DefualtCameraIndex, TimesToSuggestRate, RateAddFakeTime, Store,
                Optional(SecondHandCarsClass), Optional(MyNewsPaperFeed))
  KOLVAR_OPERATIONS(PlayGame, PlayStoryGame, PlayTutorial, PlayRamdanGame, ShowStoryGamePlay,
                    LoadNeighbourhood, LoadMainStore, LoadMainMenu, SkipDailyQuest, OpenRateWindow,
                    Split)

 private:
  enum class RunKind { Normal, Story, Tutorial, Ramadan };

  void OnCreate() override { Instance = this; }
  void OnStart() override;
  void OnFrame() override;

  void StartRun(RunKind kind);

  double play_time_start_ = 0;
};

}  // namespace kolvar
