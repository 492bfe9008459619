#pragma once

#include <vector>

#include "core/tables/drivers_db.h"
#include "engine/base/color.h"
#include "engine/content/template.h"
#include "meta/store/store_tab_base.h"

namespace kolvar {

class Animator;
class Button;
class Image;
class Text;

/// The driver on show in the drivers tab. A new one comes in behind the "Show" animation, which
/// calls `OnChange` when it is time to swap.
class StoreTab_Drivers_Avatar : public Component {
 public:
  Ref<Node> MyTransform;
  Ref<Animator> MyAnimator;
  Ref<Node> CurrentAvatarObj;

  void Show(const Template<>& figure);
  void OnChange();

  KOLVAR_FIELDS(MyTransform, MyAnimator, Optional(CurrentAvatarObj))
  KOLVAR_OPERATIONS(OnChange)

 private:
  Template<> next_;
};

/// The store's drivers, one at a time: free and owned ones to choose, the rest for coins or gems.
class StoreTab_Drivers : public StoreTabBase {
 public:
  Ref<Text> NameText;
  Ref<Text> DescText;
  Ref<Text> BuySelectText;
  Ref<Image> BuySelectButton;
  Color SelectedColor;
  Color SelectColor;
  Color BuyWithCoinColor;
  Color BuyWithGemColor;
  Ref<StoreTab_Drivers_Avatar> MyAvatar;
  Ref<Button> LeftButton;
  Ref<Button> RightButton;

  std::vector<DriversDB::DriverClass> DCS;
  int currentIndex = 0;

  void GoRight();
  void GoLeftt();
  void OnClickBuySelect();
  void SetCurrentDriver();

  KOLVAR_FIELDS(NameText, DescText, BuySelectText, BuySelectButton, SelectedColor, SelectColor,
                BuyWithCoinColor, BuyWithGemColor, MyAvatar, LeftButton, RightButton)
  KOLVAR_OPERATIONS(GoRight, GoLeftt, OnClickBuySelect, SetCurrentDriver)

 private:
  void OnStart() override;
  void ShowCurrent(bool keep_figure = false);
  bool IsPlayersDriver(const DriversDB::DriverClass& driver) const;
};

}  // namespace kolvar
