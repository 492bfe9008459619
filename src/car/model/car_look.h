#pragma once

#include <string>
#include <vector>

#include "car/model/saved_for_car.h"

namespace kolvar {

/// What one car owns and wears, as positions in the lists of `CarsDB`. A `CarBody` is one;
/// `CarLook(id)` reaches the same saved values with no car in the scene.
class CarLook {
 public:
  static constexpr int kNone = -1;

  /// Loads the owned lists.
  explicit CarLook(std::string unique_name);

  std::string UniqueName;  ///< The car's id, with which all its keys begin.

  SavedForCar<int> CurrentBodyColor{UniqueName, "_MainColor"};
  SavedForCar<int> CurrentHoodIndex{UniqueName, "_A_Hood", kNone};
  SavedForCar<int> CurrentSpoilerIndex{UniqueName, "_A_Spoiler", kNone};
  SavedForCar<int> CurrentStickerIndex{UniqueName, "_A_Sticker", kNone};
  SavedForCar<int> CurrentHoodColorIndex{UniqueName, "_A_Hood_Color"};
  SavedForCar<int> CurrentSpoilerColorIndex{UniqueName, "_A_Spoiler_Color"};

  // The owned lists as they are saved: "0,3,". Hoods and spoilers add "-" and their colours.
  SavedForCar<std::string> BuyedBodyColors{UniqueName, "_BuyedBodyColors", "0,"};
  SavedForCar<std::string> BuyedHoods{UniqueName, "_A_BuyedHoods"};
  SavedForCar<std::string> BuyedSpoilers{UniqueName, "_A_BuyedSpoilers"};
  SavedForCar<std::string> BuyedStickers{UniqueName, "_A_BuyedStickers"};

  std::vector<int> BuyedColorsList;
  std::vector<int> BuyedHoodsList, BuyedHoodsColorsList;
  std::vector<int> BuyedSpoilersList, BuyedSpoilersColorsList;
  std::vector<int> BuyedStickersList;

  void LoadBuyedColorsData();
  void LoadAccesoriesData();
  void SaveBuyedColors();
  void SaveAccessoriesData();

  // Each adds to the owned list and saves it. The first four also choose the item; none fits it.
  void BuyBodyColor(int index);
  void BuyHood(int index);
  void BuySpoiler(int index);
  void BuySticker(int index);
  void BuyHoodColor(int index);
  void BuySpoilerColor(int index);

 protected:
  CarLook() = default;
};

}  // namespace kolvar
