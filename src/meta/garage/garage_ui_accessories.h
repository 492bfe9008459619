#pragma once

#include <vector>

#include "car/model/car_accessory.h"
#include "engine/content/template.h"
#include "meta/garage/gs_ui_acc_panel.h"

namespace kolvar {

class CarBody;
class CarMovement;
class GarageScene;
class GarageScene_UI_Accessories;

/// One colour of a fitted hood or spoiler; colours cost nothing.
class GarageScene_UI_Accessories_ColorButton : public Component {
 public:
  Ref<GarageScene_UI_Accessories> Parent;
  Ref<Node> Root;
  Ref<Image> BackImage;
  Ref<Node> TickObj;

  void Init(GarageScene_UI_Accessories& page, Node& parent, int index, Color color,
            const Asset<Sprite>& picture, bool is_active);
  void OnClick();

  KOLVAR_FIELDS(Optional(Parent), Root, BackImage, TickObj)
  KOLVAR_OPERATIONS(OnClick)

 private:
  int index_ = 0;
};

/// The garage's decorations page: hoods, spoilers, paints and stickers, each previewed on the
/// car, bought for coins and chosen. Only what is chosen stays when a category is left.
class GarageScene_UI_Accessories : public Component {
 public:
  enum class State { None = 0, Hood = 1, Spoiler = 2, Coloring = 3, Stickers = 4 };

  Ref<GarageScene> GS;
  Ref<Node> Root;
  Ref<GS_UI_Acc_Panel> MyItemPanel;
  Ref<Node> SelectPanel;  ///< The category buttons.
  Ref<Node> ColorPanel;
  Ref<Node> ParentOfColorButtons;
  Template<GarageScene_UI_Accessories_ColorButton> ColorButtonTemplate;
  std::vector<Ref<GarageScene_UI_Accessories_ColorButton>> ColorButtons;
  Ref<Text> Text_SelectButton;
  Ref<Node> NoneCameraPos;      ///< Where the close-up looks from between categories.
  Ref<Node> ColoringCameraPos;  ///< ...and for paint and stickers.
  // Older arrows, which nothing drives.
  Ref<Node> PrevuisButton;
  Ref<Node> NextButton;
  Ref<Text> Text_CurrentItemIndex;

  void Active(CarMovement& car);
  void Deactive();

  State CurrentState() const { return state_; }
  void SetCurrentState(State state);
  int CurrentItem() const { return currentItem; }

  void OnClickHoods() { OnClickSelectAccessoryType(State::Hood); }
  void OnClickSpoiler() { OnClickSelectAccessoryType(State::Spoiler); }
  void OnClickBodyColor() { OnClickSelectAccessoryType(State::Coloring); }
  void OnClickSticker() { OnClickSelectAccessoryType(State::Stickers); }
  void OnClickSelectAccessoryType(State state);
  void OnBackClick();

  void RefreshItem(int index);
  std::vector<GS_UI_Acc_Panel::ItemClass> GetItemList() const;
  void RefreshColorPanel();
  void CheckCurrentForUnsaved();
  void OnItemPanelClick(int index);
  /// Spends the price and, once paid, buys the item on show.
  void BuyCurrentItem(int index, int price);
  void OnItemPanel_BuyCurrentItem(int index);
  void OnItemPanel_SelectCurrentItem(int index);
  void OnItemPanel_DeselctCurrrentItem();
  void OnClickColor(int index);
  void OnSelectDeselectClick();
  void OnClickRight() { RefreshItem(currentItem + 1); }
  void OnClickLeft() { RefreshItem(currentItem - 1); }

  KOLVAR_FIELDS(GS, Root, MyItemPanel, Optional(SelectPanel), ColorPanel, ParentOfColorButtons,
                ColorButtonTemplate, Optional(Text_SelectButton), NoneCameraPos, ColoringCameraPos,
                Optional(PrevuisButton), Optional(NextButton), Optional(Text_CurrentItemIndex))
  KOLVAR_OPERATIONS(Deactive, OnClickHoods, OnClickSpoiler, OnClickBodyColor, OnClickSticker,
                    OnBackClick, OnItemPanelClick, OnClickColor, OnSelectDeselectClick,
                    OnClickRight, OnClickLeft)

 private:
  void OnStart() override;
  CarBody* Body() const;
  void AimFrom(const Node* from);
  void RefreshGrid();

  Ref<CarMovement> car_;
  State state_ = State::None;
  CarAccessory::Type type_ = CarAccessory::Type::Hood;
  int currentItem = -1;
  int chosen_item_ = -1;
  int currentColor = 0;
  int chosen_color_ = 0;
  std::vector<GS_UI_Acc_Panel::ItemClass> last_list_;
};

}  // namespace kolvar
