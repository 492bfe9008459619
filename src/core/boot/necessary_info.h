#pragma once

#include <string>
#include <vector>

#include "core/tables/game_types.h"
#include "engine/base/curve.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace kolvar {

class Sprite;

/// The game-wide tuning values: content/templates/core/tuning.yaml. Nothing changes them in play.
/// Distances are world units, of which a lane is 2.3; prices are coins unless they say gems; fuel
/// is in points of 100; chances and shares run from 0 to 1.
class NecessaryInfo : public Component {
 public:
  struct RepairmanClass {
    std::string Name;
    float Ratio = 1;        ///< Multiplies the wear of what he serviced.
    float RatioVisual = 0;  ///< His quality as a bar shows it.
    Asset<Sprite> Avatar;
    int Price = 0;

    KOLVAR_FIELDS(Name, Ratio, RatioVisual, Avatar, Price)
  };

  /// The fine for one offence.
  struct AbuseInfo {
    std::string FarsiName;
    Offenses Type = Offenses::Overspeed;
    int Price = 0;

    KOLVAR_FIELDS(FarsiName, Type, Price)
  };

  struct CarPartNameClass {
    std::string FarsiName;
    CarPartType Type = CarPartType::Fender;

    KOLVAR_FIELDS(FarsiName, Type)
  };

  /// A second-hand listing, in reading order, with "*" for the car's name.
  struct AgahiTitlesClass {
    std::string Title;
    std::string Des;

    KOLVAR_FIELDS(Title, Des)
  };

  static inline Ref<NecessaryInfo> Instance;

  // Passengers and fares.
  float MinPassengerTrip = 0;
  float MaxPassengerTrip = 0;
  float PassengerYellowDistance = 0;  ///< Past the target, over which the meter goes from 1 to 2.
  float PassengerRedDistance = 0;     ///< Further on, over which it goes from 2 to 3.
  float ShipmentChangeNormal = 0.5f;  ///< That a passenger has a parcel; see `ShipmentChance`.
  float PassengerMinDistanceToEnter = 1.5f;
  float PassengerMaxDistanceToEnterWithHorn = 2;
  int PassengerLikeEachCoin = 30;
  float PassengerHappyCoinMeter = 2;  ///< Fare for each unit of the trip; likewise the next two.
  float PassengerNormalCoinMeter = 1;
  float PassengerAngryCoinMeter = 0;
  int PassengerShipmentExtraMoney = 100;

  // The share of each ability that depends on a part's level.
  float InfluxOilOnMaxSpeedPercent = 0.3f;
  float InfluxPilOnStartPercent = 1;
  float InfluxTireOnMaxSpeedPercent = 0.2f;
  float InfluxTireOnBrakeTimePercent = 0.3f;
  float InfluxBreakePadOnBrakeTimePercent = 0.2f;

  // Stalls and fuel.
  float TurningOffDistance = 60;  ///< Between two rolls for a stall.
  Curve TurningOffCurve;          ///< Chance for each roll, by battery level from 0 to 1.
  Curve GasTurningOffCurve;       ///< The same by fuel level; it counts only up to 0.1.
  float EO_Fuel_AddGasValue = 20;
  float BackUpGas_AddValue = 0;
  float AutoRefillGas_AddValue = 0;  ///< What an empty tank is topped up to for free.

  // Extras for one run.
  int BackUpGasPrice = 0;
  int Extras_10PercentMoney_Price = 0;
  int Extras_ExtraSpeed_Price = 0;
  float Extras_ExtraSpeed_Ratio = 0;  ///< The share of top speed that it adds.

  // Repairs.
  std::vector<RepairmanClass> Repairmans;  ///< Saves name them by position.
  int RepairAllConsumablesPrice = 2000;
  int RefillGasPrice = 2000;
  int RepairEachBodyPartPrice = 0;
  float InGameRepairPriceExtra = 0.1f;  ///< The surcharge during a run.
  std::vector<CarPartNameClass> CarPartNames;

  // On the road.
  int BeggarMinMoney = 10;
  int BeggarMaxMoney = 100;
  int EachCoinInStreetValue = 1;
  int NearMissReward = 10;
  float NearMissDistance = 0;
  float MaxDistanceForHornRun = 5;  ///< Traffic this close ahead hears the horn.
  float NpcChanceToChangeLine = 0.3f;
  float MinDistanceToDropMud = 100;
  float ChanceToDropMud = 0.5f;
  std::vector<AbuseInfo> TrafficAbused;
  int TryAgainFirstTimeCoin = 200;  ///< Times the number of the offer within the run.
  int TryAgainFuelGem = 100;

  // Quests and gifts.
  int SkipGameQuestCoin = 5000;
  int DailyQuestCoinReward = 0;
  int DailyQuestGemToNext = 0;
  int FreeCoin_Telegram = 100;
  int FreeCoin_Instagram = 100;
  int FreeCoin_Share = 100;
  int DuplicateAccessoryCoin = 2500;
  int SkipChestTimeGem = 10;
  std::string PersianCoinName;

  // Honour steps.
  int PasserHonorDecrease = 3;
  int CrashHonorDecrease = 5;
  int GetTicketHonorDecrease = 5;
  int GiveBeggarCoinHonorAdd = 5;
  int StopedForCrossRoadHonorAdd = 7;
  int RespectToTrafficAreaHonorAdd = 1;
  int PassengerHappyExtraHonor = 10;
  int PassengerAngryDecreaseHonor = 5;

  // The second-hand market.
  float CoinToGemRatio = 0.1f;
  float MinHonorToBuyWithDiscount = 0.9f;
  float HonorToBuyWithDiscount = 0.8f;  ///< The price factor above that honour.
  std::vector<AgahiTitlesClass> AgahiDetailsClass;

  // The game's pages in the app stores.
  std::string CafeBazaarLink;
  std::string MyketLink;
  std::string CafeBazaarRatePageUrl;
  std::string MyketRatePageUrl;

  /// Nobody has a parcel in a Ramadan run.
  float ShipmentChance() const;
  /// Empty for a type that has no entry.
  std::string GetCarPartName(CarPartType type) const;

  KOLVAR_FIELDS(MinPassengerTrip, MaxPassengerTrip, PassengerYellowDistance, PassengerRedDistance,
                ShipmentChangeNormal, PassengerMinDistanceToEnter,
                PassengerMaxDistanceToEnterWithHorn, PassengerLikeEachCoin, PassengerHappyCoinMeter,
                PassengerNormalCoinMeter, PassengerAngryCoinMeter, PassengerShipmentExtraMoney,
                InfluxOilOnMaxSpeedPercent, InfluxPilOnStartPercent, InfluxTireOnMaxSpeedPercent,
                InfluxTireOnBrakeTimePercent, InfluxBreakePadOnBrakeTimePercent, TurningOffDistance,
                TurningOffCurve, GasTurningOffCurve, EO_Fuel_AddGasValue, BackUpGas_AddValue,
                AutoRefillGas_AddValue, BackUpGasPrice, Extras_10PercentMoney_Price,
                Extras_ExtraSpeed_Price, Extras_ExtraSpeed_Ratio, Repairmans,
                RepairAllConsumablesPrice, RefillGasPrice, RepairEachBodyPartPrice,
                InGameRepairPriceExtra, CarPartNames, BeggarMinMoney, BeggarMaxMoney,
                EachCoinInStreetValue, NearMissReward, NearMissDistance, MaxDistanceForHornRun,
                NpcChanceToChangeLine, MinDistanceToDropMud, ChanceToDropMud, TrafficAbused,
                TryAgainFirstTimeCoin, TryAgainFuelGem, SkipGameQuestCoin, DailyQuestCoinReward,
                DailyQuestGemToNext, FreeCoin_Telegram, FreeCoin_Instagram, FreeCoin_Share,
                DuplicateAccessoryCoin, SkipChestTimeGem, PersianCoinName, PasserHonorDecrease,
                CrashHonorDecrease, GetTicketHonorDecrease, GiveBeggarCoinHonorAdd,
                StopedForCrossRoadHonorAdd, RespectToTrafficAreaHonorAdd, PassengerHappyExtraHonor,
                PassengerAngryDecreaseHonor, CoinToGemRatio, MinHonorToBuyWithDiscount,
                HonorToBuyWithDiscount, AgahiDetailsClass, CafeBazaarLink, MyketLink,
                CafeBazaarRatePageUrl, MyketRatePageUrl)

 private:
  void OnCreate() override { Instance = this; }
};

/// Marks a node of a crash test rig; it does nothing.
class CrashLab : public Component {};

}  // namespace kolvar
