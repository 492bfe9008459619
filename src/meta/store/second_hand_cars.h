#pragma once

#include <string>
#include <vector>

#include "car/model/car_consumables.h"
#include "car/model/saved_for_car.h"
#include "core/tables/cars_db.h"
#include "engine/base/random.h"
#include "engine/scene/component.h"

namespace kolvar {

/// Each day's used cars: copies of table records under fresh car ids, each with a random
/// condition saved under its id and a price a little under the new one. A bought offer keeps its
/// id, and so arrives exactly as it was shown.
class SecondHandCars : public Component {
 public:
  static constexpr char kScheduledKey[] = "SHC_firstTimeSecondCAr";
  static constexpr char kDayKey[] = "SHC_LastDayGive";
  static constexpr float kMakeDelay = 1;
  static constexpr float kDropOdds = 0.5f;  ///< That a part is missing.

  /// What an offer's condition is, read from or drawn into the keys of its id.
  class CarDataBridge {
   public:
    CarDataBridge(std::string uniqueID, CarType type);

    std::string UniqueName;
    CarType Type;
    CarConsumables Consuamables;
    int ColorPrice = 0;  ///< What the paint drawn is worth; 0 for the first colour.
    std::vector<std::string> CarPartNames;
    SavedForCar<int> CurrentBodyColor{UniqueName, "_MainColor"};
    SavedForCar<std::string> BuyedBodyColors{UniqueName, "_BuyedBodyColors", "0,"};

    /// Draws missing parts, a paint and worn consumables, and saves them.
    void Randomize(RandomStream& chance);
    int GetCost() const { return ColorPrice; }
    /// The share of parts in place, each part counting alike. The car's own body health weighs
    /// its small parts together as one; the market's advert counts them one by one.
    float GetBodyHealth() const;
  };

  int SecondHandCarsCount = 4;
  float MaxPriceOffPercent = 0.95f;  ///< The least share of the new price an offer costs.
  std::vector<CarsDB::CarClass> Cars;

  void MakeSecondCars();
  void LoadSecondHandCars();
  void PurchasedSecondCar(int n);

  /// An offer's prices from the new prices and what its paint is worth.
  struct Prices {
    int coins = 0;
    int gems = 0;
  };
  /// `floor_share` is the least share of the new price; `coin_to_gem` values a gem car's paint.
  static Prices OfferPrices(const CarsDB::CarClass& record, int cost, float floor_share,
                            float coin_to_gem);

  KOLVAR_FIELDS(SecondHandCarsCount, MaxPriceOffPercent)
  KOLVAR_OPERATIONS(MakeSecondCars, LoadSecondHandCars)

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  /// A new car id, drawn like the player's own.
  std::string NewCarId();

  int today_ = 0;  ///< The local day of the year at boot.
  // The offers draw from a stream of their own, seeded by the moment they are made, so that making
  // them leaves the chances of the road and of the rewards as they were.
  RandomStream chance_;
};

/// Makes the funny texts of the second-hand adverts from a list of phrases.
class NewspaperDescription : public Component {
 public:
  /// Where `Load` finds the phrases: this name in the game's data folder.
  static constexpr char kImportFile[] = "newspaper.txt";

  /// Phrases in reading order; one may hold alternatives parted by "|".
  std::vector<std::string> descs;
  int combineItems = 3;  ///< Phrases in one advert.
  int lineLength = 30;   ///< Characters in a line.

  /// A random advert, ready to draw.
  std::string GetDescription() const;
  /// Joins phrases drawn at these positions, in reading order, before shaping.
  std::string Compose(const std::vector<int>& picks) const;
  /// Fills `descs` from the import file; an authoring step.
  void Load();
  /// Reads the import format: a line "-" opens a group of alternatives, "+" closes it.
  static std::vector<std::string> ParseImport(std::string_view text);

  KOLVAR_FIELDS(descs, combineItems, lineLength)
  KOLVAR_OPERATIONS(Load)

 private:
  void OnCreate() override;
};

}  // namespace kolvar
