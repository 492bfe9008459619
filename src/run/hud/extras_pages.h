#pragma once

#include <string>

#include "core/tables/specials_db.h"
#include "engine/scene/component.h"

namespace kolvar {

class Image;
class Text;

/// The offers on the start page: a spare fuel can, a tenth more on fares and a higher top speed.
class GamePlay_UI_ExtrasPage : public Component {
 public:
  static constexpr int kShowingsPerRun = 2;  ///< Both come as the run is set up.

  Ref<Text> FuelPriceText, ExtraMoneyPriceText, ExtraSpeedPriceText;
  Ref<Node> FuelTickObj, ExtraMoneyTickObj, ExtraSpeedTickObj;
  std::string PriceFormat;  ///< With "*" for the price.

  int activeCount = 0;

  void Active();
  void Refresh();
  void OnClicKBuyFuel();
  void OnClicKBuy10Percent();
  void OnClicKBuyExtraSpeed();

  KOLVAR_FIELDS(FuelPriceText, ExtraMoneyPriceText, ExtraSpeedPriceText, FuelTickObj,
                ExtraMoneyTickObj, ExtraSpeedTickObj, PriceFormat)
  KOLVAR_OPERATIONS(OnClicKBuyFuel, OnClicKBuy10Percent, OnClicKBuyExtraSpeed)

 private:
  enum class Extra { Fuel, Money, Speed };
  bool IsBought(Extra extra) const;
  void Buy(Extra extra);
};

/// A lock over a control that needs a special the player does not have.
class GamePlay_SpecialLock : public Component {
 public:
  SpecialsDB::Type MyType = SpecialsDB::Type::DriverOut;
  Ref<Node> LockObj;  ///< The overlay; the lock's own node when left empty.

  void Refresh();
  void OnClick();

  KOLVAR_FIELDS(MyType, Optional(LockObj))
  KOLVAR_OPERATIONS(OnClick)

 private:
  Node& Overlay() const { return LockObj ? *LockObj : *GetNode(); }
};

/// Sells one special for gems while the run stands still.
class GamePlay_UI_SpecialsBuyPage : public Component {
 public:
  Ref<Text> TitleText;
  Ref<Image> AvatarImg;
  Ref<Text> BuyButtonText;
  std::string BuyFormat;  ///< With "*" for the gems.

  void Active(SpecialsDB::Type type);
  void Deactive();
  void OnBuyClick();
  void OnCloseClick() { Deactive(); }

  KOLVAR_FIELDS(TitleText, AvatarImg, BuyButtonText, BuyFormat)
  KOLVAR_OPERATIONS(OnBuyClick, OnCloseClick)

 private:
  void OnStart() override;

  SpecialsDB::Type type_ = SpecialsDB::Type::DriverOut;
  bool shown_once_ = false;
};

}  // namespace kolvar
