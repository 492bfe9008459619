#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace kolvar {

class GS_UI_Acc_Panel;
class GarageScene_UI_Accessories;
class Image;
class Rect;
class Sprite;
class Text;

/// One entry of the grid, made afresh on every refresh.
struct GS_UI_Acc_Panel_ItemClass {
  kolvar::Color Color{0, 1, 1, 1};
  Asset<kolvar::Sprite> Sprite;  ///< May be none.
  int Price = 0;
  bool IsSelected = false;  ///< On show.
  bool IsBuyed = false;     ///< Owned by this car.
  bool IsChosen = false;
};

/// One cell of the decorations' grid.
class GS_UI_Acc_Panel_Button : public Component {
 public:
  using ItemClass = GS_UI_Acc_Panel_ItemClass;

  Ref<GS_UI_Acc_Panel> Parent;
  Ref<Node> Root;
  Ref<Image> BaseImage;    ///< The frame, coloured by whether it is the one on show.
  Ref<Image> AvatarImage;  ///< The item's picture.
  Ref<Node> AvatarObj;
  Ref<Image> BgImage;  ///< A paint's colour, or white behind a picture.
  Ref<Node> ChoosedObj;
  Ref<Node> LockObj;
  Ref<Text> IndexText;
  Color NormalColor;
  Color SelectedColor;
  int Index = 0;

  void Active(int index, const ItemClass& entry);
  void Refresh(const ItemClass& entry);
  void Deactive() { Root->SetActive(false); }
  void OnClick();

  KOLVAR_FIELDS(Optional(Parent), Root, BaseImage, AvatarImage, AvatarObj, BgImage, ChoosedObj,
                LockObj, IndexText, NormalColor, SelectedColor)
  KOLVAR_OPERATIONS(OnClick)
};

/// The grid of one category's items, with the button that buys or chooses the one on show.
class GS_UI_Acc_Panel : public Component {
 public:
  using ItemClass = GS_UI_Acc_Panel_ItemClass;

  Ref<Node> Root;
  Ref<GarageScene_UI_Accessories> Parent;
  Ref<Text> PanelTitleText;
  Ref<Node> SelectButtonObj;
  Ref<Text> SelectButtonText;
  Ref<Image> SelectButtonImage;
  Color SelectButtonColor_Chosen;
  Ref<Rect> ContentRect;
  float EachSizeY = 180;                                ///< Height of one row of two cells.
  std::vector<Ref<GS_UI_Acc_Panel_Button>> AllButtons;  ///< As many as the longest list.

  std::vector<ItemClass> Items;
  std::vector<Ref<GS_UI_Acc_Panel_Button>> CurrentButtons;  ///< By entry.

  /// `state` is the page's category.
  void Active(int state, std::vector<ItemClass> entries);
  void Refresh(int current_item, std::vector<ItemClass> entries);
  void RefreshUI();
  void Deactive() { Root->SetActive(false); }
  GS_UI_Acc_Panel_Button* GetFreeButton() const;
  void OnClickItem(int index);
  void OnBuySelectClick();

  KOLVAR_FIELDS(Root, Parent, PanelTitleText, SelectButtonObj, SelectButtonText, SelectButtonImage,
                SelectButtonColor_Chosen, ContentRect, EachSizeY, AllButtons)
  KOLVAR_OPERATIONS(OnClickItem, OnBuySelectClick)

 private:
  int current_item_ = -1;
};

}  // namespace kolvar
