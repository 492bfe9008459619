/*
 * Describes a shop panel made of tab buttons, pages and pack items that work together through one
 * shared instance. A tab button asks that instance to show its tab; the panel then sets every
 * button's target look and refills the open page. The buttons ease towards their targets frame by
 * frame, while the items stay as filled until the next refill.
 */
#pragma once

#include <vector>

#include "core/ports.h"
#include "core/tables/currency_db.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace kolvar {

class Image;
class Text;

/// One tab's button, which tilts and grows while its tab is open.
class CurrencyShop_TabButton : public Component {
 public:
  CurrencyShopTab MyTab = CurrencyShopTab::Coin;
  Ref<Image> MyImage;
  Color NormalColor;
  Color SelectedColor;
  // Share of the remaining way covered per second in scaling; the tilt uses twice as much.
  float SpeedRotate = 5;

  // Refresh sets both targets and OnFrame moves the node towards them, so a change of tab is never
  // a jump.
  float TargetAngle = 0;  ///< Degrees about the screen's axis.
  float TargetScale = 1;

  void Refresh(CurrencyShopTab current);
  void OnClick();

  KOLVAR_FIELDS(MyTab, MyImage, NormalColor, SelectedColor, SpeedRotate)
  KOLVAR_OPERATIONS(OnClick)

 private:
  void OnFrame() override;
};

/// One pack on a page of the shop.
class UI_CurrencyShop_Item : public Component {
 public:
  Ref<Text> AmountText;
  Ref<Text> PriceText;
  Ref<Node> CashValueObj;
  Ref<Node> GemValueObj;
  Ref<Node> CoinValueObj;
  // This and DiscountPrice may be left unset; Init then shows the cash price without a reduced
  // one.
  Ref<Node> DiscountObj;
  Ref<Text> DiscountPrice;

  void Init(CurrencyDB::PackKind kind, int index, const CurrencyDB::CurrencyBuyPack& pack);
  void OnClick();

  KOLVAR_FIELDS(AmountText, PriceText, CashValueObj, GemValueObj, CoinValueObj,
                Optional(DiscountObj), Optional(DiscountPrice))
  KOLVAR_OPERATIONS(OnClick)

 private:
  // Both are set by Init and name the pack that a click buys, so Init has to run before the item
  // can be clicked.
  CurrencyDB::PackKind kind_ = CurrencyDB::PackKind::Coin;
  int index_ = 0;
};

/// Coins, gems and chests for sale, on a panel that any scene can open.
class CurrencyShop : public Component, public CurrencyShopPort {
 public:
  using Tab = CurrencyShopTab;

  static inline Ref<CurrencyShop> Instance;

  Ref<Node> Panel;
  Ref<Node> CoinTab;
  Ref<Node> GemTab;
  Ref<Node> ChestTab;
  Ref<Node> FreeTab;
  std::vector<Ref<CurrencyShop_TabButton>> TabButtons;
  std::vector<Ref<Node>> DiscountBoard;
  // Needs an entry for each of DiscountBoard, in the same order.
  std::vector<Ref<Text>> DiscountBoardText;
  // In these three lists the order decides which pack each item sells.
  std::vector<Ref<UI_CurrencyShop_Item>> CoinTab_ItemButtons;
  std::vector<Ref<UI_CurrencyShop_Item>> GemTab_ItemButtons;
  std::vector<Ref<UI_CurrencyShop_Item>> ChestTab_ItemButtons;

  void ShowTab(Tab tab) override;
  Tab CurrentTab() const { return current_tab_; }
  // Switches pages without opening the panel or updating the sale boards; ShowTab does all three.
  void SetCurrentTab(Tab tab);
  void RefreshButtons(Tab tab);
  void RefreshCoinItems() { Refill(CoinTab_ItemButtons, CurrencyDB::PackKind::Coin); }
  void RefreshGemItems() { Refill(GemTab_ItemButtons, CurrencyDB::PackKind::Gem); }
  void RefreshChestItems() { Refill(ChestTab_ItemButtons, CurrencyDB::PackKind::Chest); }
  void OnCloseClick() { Panel->SetActive(false); }
  void ShowCoinTab() { ShowTab(Tab::Coin); }
  void ShowGemTab() { ShowTab(Tab::Gem); }
  void ShowChestTab() { ShowTab(Tab::Chest); }

  /// The price factor of a sale; 1 without one.
  static float DiscountFactor();

  KOLVAR_FIELDS(Panel, CoinTab, GemTab, ChestTab, FreeTab, TabButtons, DiscountBoard,
                DiscountBoardText, CoinTab_ItemButtons, GemTab_ItemButtons, ChestTab_ItemButtons)
  KOLVAR_OPERATIONS(OnCloseClick, ShowCoinTab, ShowGemTab, ShowChestTab)

 private:
  void OnCreate() override;
  // The panel starts closed, so a ShowTab made before this runs would be hidden again.
  void OnStart() override { Panel->SetActive(false); }

  void Refill(const std::vector<Ref<UI_CurrencyShop_Item>>& buttons, CurrencyDB::PackKind kind);

  // Kept while the panel is closed, and compared on the next opening to decide whether the click
  // sounds.
  Tab current_tab_ = Tab::Coin;
};

}  // namespace kolvar
