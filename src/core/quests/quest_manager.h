#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "core/quests/quest.h"
#include "core/tables/game_types.h"
#include "engine/scene/component.h"

namespace kolvar {

class QuestSettings;
class QuestTextTranslator;

/// The quest engine: three slot quests from a list that repeats with growing targets, and one
/// daily quest. The game reports what happens through the hooks; progress stays in memory until
/// `Save`, and is kept for the device, not the player.
class QuestManager : public Component {
 public:
  static constexpr int kSlotCount = 3;
  /// The coins of finished quests that the quests-done panel has yet to hand out; paid at the
  /// next start if the game closed first.
  static constexpr char kCoinsOwedKey[] = "QuestCoinsOwed";

  static inline Ref<QuestManager> Instance;

  std::vector<Quest> DailyQuests;
  std::vector<Quest> quests;  ///< Saves name these by position.
  Ref<QuestTextTranslator> translator;
  Ref<QuestSettings> settings;
  int repeatQuestsTimes = 1;

  // Copy c of the list, counted from 0, is scaled by c times the growth, up to the cap.
  float paramsMultiply = 1;
  float paramsMaxMultiply = 1;
  float singleRoundParamsMultiply = 1;  ///< For the targets of one-run quests.
  float singleRoundMaxMultiply = 1;
  float scoreMultiply = 1;  ///< For experience.
  float scoreMaxMultiply = 1;

  bool testMode = false;  ///< With the developer keys on, keeps the authored slots.

  std::vector<Quest> realQuests;                             ///< All the copies, in a row.
  std::array<int, kSlotCount> currentQuestIndexes{0, 1, 2};  ///< Into `realQuests`.
  int currentDailyQuestIndex = 0;
  bool IsCounting = true;  ///< While false, the hooks do nothing.

  /// Raised once by the hook that brings a quest to its target.
  Event<const Quest&> OnQuestDone;

  Quest& Item(int slot);
  Quest& DailyQuest() { return DailyQuests.at(currentDailyQuestIndex); }
  int MaxQuestIndex() const { return maxQuestIndex; }
  bool IsLoaded() const { return isLoaded; }
  /// Whether a slot holds that position of `realQuests`.
  bool IsQuestActive(int position) const;
  bool IsThisTyppeOfQuestActiveNow(QuestType type);
  bool HasCompletedQuest();
  std::string GetQuestDescText(const Quest& quest) const;

  /// Draws a new quest into every finished slot, and saves if there was one.
  void MakeNewQuests();
  /// Moves on from a finished daily quest, and saves.
  void MakeNewDailyQuest();
  void _ClearProgressForTypes(std::span<const QuestType> types);
  void Save();

  // Hooks (quest_manager_hooks.cpp). A `distance` is how far the run has come.

  void GameStarted();
  /// Clears unfinished one-run quests, and saves.
  void GameFinished();
  void DistanceCovered(float delta_distance, bool is_in_side_lanes, bool is_accelerating,
                       float speed);
  void EarnedMoney(int amount);
  void PickedUpPassenger(NpcAvatarType figure, bool by_horn, bool is_car_full);
  void DropOffPassenger(NpcAvatarType figure, bool was_alone_entire_trip);
  void AmbulanceAvoided();
  void CrashIntoAmbulance(int distance);
  void CrashedIntoObstacle(ObstacleType obstacle, int distance);
  void CrashedIntoCar(NpcCarType car, int distance);
  void NearMiss();
  void Horn();
  void HornForCar(NpcCarType car);
  void PassedSpeedBump(bool is_accelerating, bool through_empty_block);
  void UsedSecondChance();
  void StopBehindRedLight();
  void PassedRedLight();
  void Jumped();
  void Fixed(ConsumablesType item);
  void GotTicket();
  void FleePolice();
  /// The police have arrested the driver.
  void GereftanPolice();
  void PayTheBegger();
  void ScaredPeople(NpcAvatarType figure);
  void HadFlatTyre();
  void BoughtSomethingFromStore();

  static bool IsConditionMet(int quest_value, MatchingOperators test, int event_value);

  // Authoring tools (quest_manager_tools.cpp).

  /// Switches off the jump quests, which nothing feeds.
  void checkQuestsForJump();
  /// Gives quests that name a figure, car or obstacle one that exists.
  void checkQuestsForNotAvailbleParam();
  /// Forgets the saved slots, but not the daily quest.
  void clearQuestInfo();
  /// Logs the quests that have no target.
  void FindBadQuests();
  /// Moves neighbours of one family apart.
  void FindRepetetiveQuests();
  void Swap(int first, int second);
  /// Puts the slots back at the start of the list.
  void FixQuests();
  void GuessQuestsIfNeeded();

  void CheckContent() override;

  KOLVAR_FIELDS(DailyQuests, quests, currentQuestIndexes, translator, settings, testMode,
                paramsMultiply, paramsMaxMultiply, singleRoundParamsMultiply,
                singleRoundMaxMultiply, scoreMultiply, scoreMaxMultiply, repeatQuestsTimes)

 private:
  using Conditions = std::initializer_list<ParameterCondition>;

  static std::string PositionKey(int slot) { return "q" + std::to_string(slot); }
  static std::string ProgressKey(int slot) { return "qv" + std::to_string(slot); }

  void OnCreate() override;
  void OnStart() override;

  void BuildList();
  void LoadSlots();
  void LoadDailyQuest();
  void DrawInto(int slot);
  bool CanDraw(int position);
  bool IsSwitchedOff(const Quest& quest) const;
  /// The three slot quests, then the daily one.
  std::array<Quest*, kSlotCount + 1> ActiveQuests();
  int FirstSoundPosition() const;

  void Count(std::initializer_list<QuestType> types, float amount = 1, Conditions conditions = {});
  void _Crash(int distance);

  int maxQuestIndex = 0;  ///< Where the last draw stopped.
  bool isLoaded = false;
};

}  // namespace kolvar
