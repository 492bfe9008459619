#pragma once

#include "meta/store/store_tab_base.h"

namespace kolvar {

class Animator;
class Button;
class Image;
class Text;

/// The store's special upgrades, one at a time, each sold once for gems.
class StoreTab_Specials : public StoreTabBase {
 public:
  Ref<Text> TitleText;
  Ref<Image> AvatarImg;
  Ref<Text> PriceText;
  Ref<Node> BuyLayout;         ///< While it is for sale.
  Ref<Node> BuyyedLayout;      ///< Once it is owned.
  Ref<Animator> BaseAnimator;  ///< Trigger "Buzz".
  Ref<Button> NextButton;
  Ref<Button> BackButton;

  int currentIndex = 0;

  void OnNextClick();
  void OnBackClick();
  void OnClickBuy();

  KOLVAR_FIELDS(TitleText, AvatarImg, PriceText, BuyLayout, BuyyedLayout, BaseAnimator, NextButton,
                BackButton)
  KOLVAR_OPERATIONS(OnNextClick, OnBackClick, OnClickBuy)

 private:
  void OnStart() override;
  void ShowCurrent();
};

}  // namespace kolvar
