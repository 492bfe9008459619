/*
 * Turns events of a run into quest progress. Each hook names the kinds its event feeds and passes
 * them to `Count`, which adds the amount to the matching slot and daily quests and raises
 * `OnQuestDone` when one reaches its target. One event may feed several kinds through separate
 * calls, and a plain kind is usually listed with its one-run twin. Nothing here saves.
 */
#include <algorithm>

#include "core/quests/quest_manager.h"
#include "engine/base/lists.h"

namespace kolvar {
namespace {

// Several hooks share a kind's name, so kinds are always spelled with this prefix.
using Q = QuestType;
using enum MatchingOperators;

// With this step a target of 100 or less is met by one purchase, while a target of 250 takes
// three.
constexpr int kProgressPerPurchase = 100;

/// The quest asks for this very figure, car, obstacle or part.
ParameterCondition AsksFor(auto member) { return {1, EqualTo, static_cast<int>(member)}; }

}  // namespace

// The quest's own number stands on the left: a quest value of 40 with `LessThan` and an event
// value of 55 holds.
bool QuestManager::IsConditionMet(int quest_value, MatchingOperators test, int event_value) {
  switch (test) {
    case EqualTo:
      return quest_value == event_value;
    case MoreThan:
      return quest_value > event_value;
    case MoreThanOrEqualTo:
      return quest_value >= event_value;
    case LessThan:
      return quest_value < event_value;
    case LessThanOrEqualTo:
      return quest_value <= event_value;
  }
  return false;
}

// A quest advances when its kind is listed and every condition holds; with no conditions the kind
// alone decides.
void QuestManager::Count(std::initializer_list<QuestType> types, float amount,
                         Conditions conditions) {
  if (!IsCounting) return;
  for (Quest* quest : ActiveQuests()) {
    const auto holds = [quest](const ParameterCondition& condition) {
      // The index is checked before the value is read, so a quest that lacks the parameter fails
      // the condition instead of reading past its list.
      return HasIndex(quest->param, condition.paramIndex) &&
             IsConditionMet(quest->param[condition.paramIndex], condition.matchCondition,
                            condition.paramValue);
    };
    // Skipping finished quests before adding keeps the done event from being raised again by later
    // events of the same kind.
    if (quest->Finished() || std::ranges::count(types, quest->type) == 0 ||
        !std::ranges::all_of(conditions, holds)) {
      continue;
    }
    quest->ProgressHappened(amount);
    if (quest->Finished()) OnQuestDone.Raise(*quest);
  }
}

void QuestManager::DistanceCovered(float delta_distance, bool is_in_side_lanes,
                                   bool is_accelerating, float speed) {
  // The fraction is dropped before comparing. For a quest speed of 60, 59.5 becomes 59 and counts
  // as less, 61.2 becomes 61 and counts as more, and 60.9 becomes 60 and counts as neither.
  const int whole_speed = static_cast<int>(speed);
  Count({Q::CoverDistance, Q::CoverDistanceOneGame}, delta_distance);
  Count({Q::GoLessThanXSpeed, Q::GoLessThanXSpeedOneGame}, delta_distance,
        {{1, MoreThan, whole_speed}});
  Count({Q::GoMoreThanXSpeed, Q::GoMoreThanXSpeedOneGame}, delta_distance,
        {{1, LessThan, whole_speed}});
  // These add to the calls above, so one stretch in a side lane under gas feeds the plain,
  // side-lane and gas kinds alike.
  if (is_in_side_lanes)
    Count({Q::CoverDistanceInSideLanes, Q::CoverDistanceInSideLanesOneGame}, delta_distance);
  if (is_accelerating)
    Count({Q::CoverDistanceWithGas, Q::CoverDistanceWithGasOneGame}, delta_distance);
}

void QuestManager::PickedUpPassenger(NpcAvatarType figure, bool by_horn, bool is_car_full) {
  Count({Q::PickUpPassengers, Q::PickUpPassengersOneGame});
  // The general kinds count any figure; these also need `param[1]` to equal the figure's enum
  // value.
  Count({Q::PickUpSpecificPassenger, Q::PickUpSpecificPassengerOneGame}, 1, {AsksFor(figure)});
  if (by_horn) Count({Q::PickUpPassengerByHorn, Q::PickUpPassengerByHornOneGame});
  if (is_car_full) Count({Q::FillYourCarWithPassengers});
}

void QuestManager::DropOffPassenger(NpcAvatarType figure, bool was_alone_entire_trip) {
  Count({Q::DropOffPassengers, Q::DropOffPassengersOneGame});
  Count({Q::DropOffSpecificPassengers, Q::DropOffSpecificPassengersOneGame}, 1, {AsksFor(figure)});
  if (was_alone_entire_trip) Count({Q::GoTripOnePassengerOnly});
}

void QuestManager::_Crash(int distance) {
  Count({Q::Crash});
  // Both ends are included: with `param` {1, 200, 500}, crashes at 200, 350 and 500 count, and one
  // at 501 does not.
  Count({Q::CrashBetween}, 1, {{1, LessThanOrEqualTo, distance}, {2, MoreThanOrEqualTo, distance}});
}

void QuestManager::CrashIntoAmbulance(int distance) {
  // Hitting an ambulance is also an ordinary crash, so it feeds those kinds before its own.
  _Crash(distance);
  Count({Q::CrashWithAmbulance});
}

void QuestManager::CrashedIntoObstacle(ObstacleType obstacle, int distance) {
  // Leaves before `_Crash`, so a cone counts neither as a crash nor towards `HitObstacle`, even
  // for a quest that names the cone.
  if (obstacle == ObstacleType::Cone) return Count({Q::HitCone, Q::HitConeOneGame});
  _Crash(distance);
  Count({Q::HitObstacle}, 1, {AsksFor(obstacle)});
}

void QuestManager::CrashedIntoCar(NpcCarType car, int distance) {
  _Crash(distance);
  Count({Q::CrashIntoSpecificCar}, 1, {AsksFor(car)});
}

void QuestManager::PassedSpeedBump(bool is_accelerating, bool through_empty_block) {
  // The two tests are independent, so one bump can feed both kinds.
  if (is_accelerating) Count({Q::HitBumpWithGas});
  if (through_empty_block) Count({Q::PassBumpEmptyBlock});
}

void QuestManager::Fixed(ConsumablesType item) {
  // Any repair counts here, whichever part it was; the second call needs the quest to name this
  // part.
  Count({Q::FixYourCar});
  Count({Q::FixSpecificPart}, 1, {AsksFor(item)});
}

void QuestManager::GameStarted() { Count({Q::PlayGames}); }
void QuestManager::EarnedMoney(int amount) { Count({Q::EarnMoney, Q::EarnMoneyOneGame}, amount); }
void QuestManager::AmbulanceAvoided() { Count({Q::AvoidAmbulance, Q::AvoidAmbulanceOneGame}); }
void QuestManager::NearMiss() { Count({Q::NearMiss, Q::NearMissOneGame}); }
void QuestManager::Horn() { Count({Q::Horn, Q::HornOneGame}); }
void QuestManager::HornForCar(NpcCarType car) { Count({Q::HornForSpecificCar}, 1, {AsksFor(car)}); }
void QuestManager::UsedSecondChance() { Count({Q::UseSecondChance}); }
void QuestManager::StopBehindRedLight() { Count({Q::StopAtRedLight, Q::StopAtRedLightOneGame}); }
void QuestManager::PassedRedLight() { Count({Q::PassRedLight}); }
void QuestManager::Jumped() { Count({Q::Jump, Q::JumpOneGame}); }
void QuestManager::GotTicket() { Count({Q::GetTickets, Q::GetTicketsOneGame}); }
void QuestManager::FleePolice() { Count({Q::FleePolice}); }
void QuestManager::GereftanPolice() { Count({Q::GereftanPolice}); }
void QuestManager::PayTheBegger() { Count({Q::PayTheBegger}); }
// The figure plays no part in the count: whoever is scared adds one.
void QuestManager::ScaredPeople(NpcAvatarType) { Count({Q::ScarePeople, Q::ScarePeopleOneGame}); }
void QuestManager::HadFlatTyre() { Count({Q::HaveFlatTyre}); }
void QuestManager::BoughtSomethingFromStore() { Count({Q::BuySomething}, kProgressPerPurchase); }

}  // namespace kolvar
