#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/content/declare.h"

namespace kolvar {

/// What a quest counts. A kind that ends in "OneGame" is the one before it within a single run.
enum class QuestType {
  CoverDistance,
  CoverDistanceOneGame,
  CoverDistanceInSideLanes,
  CoverDistanceInSideLanesOneGame,
  PickUpPassengers,
  PickUpPassengersOneGame,
  PickUpPassengerByHorn,
  PickUpPassengerByHornOneGame,
  PickUpSpecificPassenger,
  PickUpSpecificPassengerOneGame,
  DropOffPassengers,
  DropOffPassengersOneGame,
  DropOffSpecificPassengers,
  DropOffSpecificPassengersOneGame,
  AvoidAmbulance,
  AvoidAmbulanceOneGame,
  CoverDistanceWithGas,
  CoverDistanceWithGasOneGame,
  Crash,
  CrashBetween,
  CrashWithAmbulance,
  NearMiss,
  NearMissOneGame,
  Horn,
  HornOneGame,
  HitBumpWithGas,
  StopAtRedLight,
  StopAtRedLightOneGame,
  PassBumpEmptyBlock,
  Jump,
  JumpOneGame,
  FixYourCar,
  FixSpecificPart,
  GetTickets,
  GetTicketsOneGame,
  FleePolice,
  HitCone,
  HitConeOneGame,
  PayTheBegger,
  ScarePeople,
  ScarePeopleOneGame,
  EarnMoney,
  EarnMoneyOneGame,
  GoTripOnePassengerOnly,
  GoMoreThanXSpeed,
  GoMoreThanXSpeedOneGame,
  GoLessThanXSpeed,
  GoLessThanXSpeedOneGame,
  FillYourCarWithPassengers,
  HaveFlatTyre,
  UseSecondChance,
  HornForSpecificCar,
  HitObstacle,
  CrashIntoSpecificCar,
  PlayGames,
  BuySomething,
  GereftanPolice,
  PassRedLight,
  LastItem,
};

enum class MatchingOperators { EqualTo, MoreThan, MoreThanOrEqualTo, LessThan, LessThanOrEqualTo };

/// A test of a quest's `param[paramIndex]` against a value from the road, read in that order.
struct ParameterCondition {
  int paramIndex;
  MatchingOperators matchCondition;
  int paramValue;
};

struct Quest {
  QuestType type = QuestType::CoverDistance;
  std::vector<int> param;  ///< The target, then what the kind's conditions test.
  int xp = 0;
  int rewardCoins = 0;
  bool isNotAvailable = false;
  std::string tempDescText;  ///< A designer's note.
  float progress = 0;        ///< May overshoot the target.

  int Target() const { return param.at(0); }
  bool Finished() const { return progress >= Target(); }
  /// The progress, no higher than the target.
  float ProgressFloat() const;
  void SetProgressFloat(float value);
  int Progress() const { return static_cast<int>(progress); }
  /// From 0 to 1.
  float ProgressPercent() const;

  // None of these raises `OnQuestDone` or saves.
  void Finish() { progress = Target(); }
  void Reset() { progress = 0; }
  void ProgressHappened(float amount) { progress += amount; }
  void SetProgress(float value) { progress = value; }

  // Both are ready to draw.
  std::string GetDescriptionText() const;
  /// Empty once the quest is finished.
  std::string GetToGoText() const;

  /// The same kind, or a kind and its one-run twin.
  static bool IsThisQuestsFromAFamily(QuestType a, QuestType b);
  /// Whether both are in the list.
  static bool IsThere(QuestType a, QuestType b, std::span<const QuestType> types);

  KOLVAR_FIELDS(type, param, xp, rewardCoins, isNotAvailable, tempDescText)
};

}  // namespace kolvar
