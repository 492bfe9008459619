#pragma once

#include <string>
#include <vector>

#include "core/tables/game_types.h"
#include "engine/base/color.h"
#include "engine/content/asset.h"
#include "engine/content/declare.h"
#include "engine/content/template.h"
#include "engine/scene/world_local.h"

namespace kolvar {

class Sprite;
class Texture;

/// Every car model and accessory: content/DataBases/Cars.yaml.
class CarsDB {
 public:
  struct CarClass {
    using CarRatingClass = kolvar::CarRatingClass;

    /// A paint for the body.
    struct CarColor {
      Asset<Texture> Tex;
      Asset<Sprite> Icon;
      kolvar::Color Color;
      int Price = 0;

      KOLVAR_FIELDS(Optional(Tex), Optional(Icon), Color, Price)
    };

    std::string Name;  ///< The name of `Type`; in a second-hand offer's copy, the offer's id.
    std::string FarsiName;
    CarType Type = CarType::Peykan_Taxi;
    int Priority = 0;   ///< Rank in the shop, from 0 and without gaps.
    Template<> Prefab;  ///< Its root is the drive controller.
    Asset<Sprite> Avatar;

    bool NotAvailbleInStore = false;
    bool BuyWithCash = false;
    bool BuyWithGem = false;
    int CoinPrice = 0;
    int GemPrice = 0;  ///< Also what a coin car costs ahead of its turn.
    CarRatingClass Class = CarRatingClass::A;

    float MaxSpeed = 15;    ///< Units a second, before wear.
    float NormalSpeed = 8;  ///< Units a second with no pedal down.
    float SpeedUpRatio = 2;
    float BrakingRatio = 3;
    float ChangeLineEachMeterTime = 0.1f;  ///< Seconds for each unit sideways.
    float TimeToStart = 2;                 ///< Seconds.
    float StartingChance = 0.76f;          ///< That one turn of the starter catches.
    int MaxCapacity = 4;                   ///< Passenger seats.

    // Wear, in points of 100.
    float MinDistanceForUseConsumable = 20;  ///< Units between two steps of oil and tyre wear.
    float OilReduceValue = 0.1f;
    float PileReduceValue = 2;  ///< For each engine start.
    float TireReduceValue = 0.1f;
    float BreakePadReduceValue = 0.2f;  ///< For each unit of braking distance.

    std::vector<CarColor> Colors;
    std::vector<std::string> SecondHandTitle;
    std::vector<std::string> SecondHandDescription;
    Asset<Sprite> SecondHandSprite;

    const std::string& GET_STORE_NAME() const { return FarsiName; }
    CarClass Clone() const { return *this; }

    // What is saved about a second-hand offer, under its `Name`.
    void SavePrice() const;
    void LoadPrice();
    bool SecondHandCarSold() const;
    void SetSecondHandCarSold(bool sold) const;
    bool SecondHandCarVisit() const;
    void SetSecondHandCarVisit(bool visited) const;
    int SecondHandCarTitlePlusCount() const;
    void SetSecondHandCarTitlePlusCount(int count) const;
    int SecondHandCarTitlePlusDescriptionCount() const;
    void SetSecondHandCarTitlePlusDescriptionCount(int count) const;

    KOLVAR_FIELDS(FarsiName, Type, Priority, Optional(Prefab), Optional(Avatar), NotAvailbleInStore,
                  BuyWithCash, BuyWithGem, CoinPrice, GemPrice, Class, MaxSpeed, NormalSpeed,
                  SpeedUpRatio, BrakingRatio, ChangeLineEachMeterTime, TimeToStart, StartingChance,
                  MaxCapacity, MinDistanceForUseConsumable, OilReduceValue, PileReduceValue,
                  TireReduceValue, BreakePadReduceValue, Colors, SecondHandTitle,
                  SecondHandDescription, Optional(SecondHandSprite))
  };

  /// A hood, a spoiler or a sticker.
  struct CarAccessoryData {
    struct ColorClass {
      kolvar::Color Color;
      bool HaveTexture = false;
      Asset<kolvar::Texture> Texture;  ///< A sticker's picture.
      Asset<kolvar::Sprite> Sprite;    ///< On the colour's button.
      float Size = 1;

      KOLVAR_FIELDS(Color, HaveTexture, Optional(Texture), Optional(Sprite), Size)
    };

    std::string Name;
    Template<> Prefab;
    int Price = 0;
    Asset<kolvar::Sprite> Sprite;
    std::vector<ColorClass> Colors;  ///< A sticker has exactly one.

    KOLVAR_FIELDS(Name, Optional(Prefab), Price, Optional(Sprite), Colors)
  };

  static WorldLocal<CarsDB> Instance;

  // Saves name accessories and colours by position: add new ones at the end.
  std::vector<CarClass> Cars;
  std::vector<CarAccessoryData> Hoods;
  std::vector<CarAccessoryData> Spoilers;
  std::vector<CarAccessoryData> Stickers;

  // Raw material for the authoring tools.
  std::vector<Asset<Texture>> Temps;
  std::vector<Color> TempColors;

  /// The first record of that type, or none.
  const CarClass* GetCar(CarType type) const;

  // Authoring tools (cars_db_tools.cpp). Only `Validate` runs in the game, as the table loads.

  /// Names the cars after their types, and hoods and spoilers after their templates.
  void Validate();
  void SortCarsByPriority();
  /// Priorities are authored by hand, so this leaves every car as it is.
  void Editor_SetDefaultPriority() {}
  /// Makes each of the first ten cars a little better than the one before.
  void Editor_SetDefaultSpeedy();
  void AccessoriesSetDefaultPrice();
  void makeHoodRandomColors();
  void makeSpoilerRandomColors();
  void SetTempColorsToAccessories();
  void SetTempsToStickers();

  KOLVAR_FIELDS(Cars, Hoods, Spoilers, Stickers, Temps, TempColors)
};

}  // namespace kolvar
