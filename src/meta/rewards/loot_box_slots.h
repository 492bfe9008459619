#pragma once

#include <string>
#include <vector>

#include "engine/content/template.h"
#include "engine/platform/date_time.h"
#include "engine/scene/component.h"

namespace kolvar {

class Image;
class LootBoxPage;
class LootBoxSlotBase;
class Rect;
class Text;

/// The view of one chest slot: locked, empty, counting down, or ready to open.
class LootBoxSlot : public Component {
 public:
  std::vector<Ref<Text>> NameTexts;
  Ref<Node> LockPage;
  Ref<Text> PriceText;
  Ref<Node> NotHaveBoxPage;
  Ref<Node> HaveBoxPage;
  Ref<Node> CurrentBoxWithTimerPage;
  Ref<Image> TimerAvatarImg;
  Ref<Text> TimeText;
  Ref<Text> SkipPriceText;
  Ref<Node> CurrentBoxDonePage;
  Ref<Image> DoneAvatarImg;
  Ref<LootBoxSlotBase> MyParent;  ///< Set by the page.

  void Init(DateTime now, int index);
  void OnClick();

  KOLVAR_FIELDS(NameTexts, LockPage, PriceText, NotHaveBoxPage, HaveBoxPage,
                CurrentBoxWithTimerPage, TimerAvatarImg, TimeText, SkipPriceText,
                CurrentBoxDonePage, DoneAvatarImg)
  KOLVAR_OPERATIONS(OnClick)

 private:
  void OnFrame() override;
  void Open();
  void RemoveChest();

  int index_ = 0;
  float current_timer_ = 0;
  bool counting_ = false;
};

/// The chest slots on the main menu, where chests wait on the server clock before they open.
class LootBoxSlotBase : public Component {
 public:
  struct Slot {
    std::string Name;  ///< Begins its saved keys.
    int Price = 0;     ///< Gems to unlock it; 0 is open from the start.

    bool IsPurchased() const;
    void SetIsPurchased(bool purchased) const;
    std::string CurrentLoot() const;  ///< The chest's name, or empty.
    void SetCurrentLoot(const std::string& name) const;

    KOLVAR_FIELDS(Name, Price)
  };

  static constexpr float kFirstConnectDelay = 5;

  std::vector<Slot> Slots;
  std::vector<Ref<LootBoxSlot>> VisualSlots;
  Ref<LootBoxPage> MyPage;
  Ref<Node> ConnectingObj;
  Ref<Node> ErrorObj;

  void Connect();
  /// Asks the clock, then redraws every slot.
  void RefreshAll();
  void OnPageClick();
  void OnClickTryAgain() { Connect(); }

  KOLVAR_FIELDS(Slots, VisualSlots, MyPage, ConnectingObj, ErrorObj)
  KOLVAR_OPERATIONS(Connect, OnPageClick, OnClickTryAgain)

 private:
  void OnStart() override;
  void InitAll(DateTime now);
};

class LootBoxPageItem;

/// The chests that wait outside the slots; in select mode, a tap puts one into a slot.
class LootBoxPage : public Component {
 public:
  Ref<Node> Page;
  Ref<Node> SelectTitleObj;
  Ref<Node> DontHaveChestMessageObj;
  Template<LootBoxPageItem> ItemTemplate;
  Ref<Rect> ParentOfItems;
  float SizeOfParentForEachRow = 200;

  bool IsSelectPage = false;

  void Active(bool is_select_page, Callback<std::string> on_select_end);
  void Deactive() { Page->SetActive(false); }
  void OnClickOnChest(const std::string& name);
  void BuyChest();

  KOLVAR_FIELDS(Page, SelectTitleObj, DontHaveChestMessageObj, ItemTemplate, ParentOfItems,
                SizeOfParentForEachRow)
  KOLVAR_OPERATIONS(Deactive, BuyChest)

 private:
  void OnStart() override { Page->SetActive(false); }

  std::vector<Ref<LootBoxPageItem>> items_;
  Callback<std::string> on_select_;
};

/// One waiting chest in the list.
class LootBoxPageItem : public Component {
 public:
  Ref<Text> TitleNameText;
  Ref<Text> TimeText;
  Ref<Image> AvatarImg;
  Ref<Image> PanelImg;
  Ref<Image> DarkImg;
  Ref<Image> Dark2Img;

  std::string MyName;
  Ref<LootBoxPage> Page;

  void OnClick();

  KOLVAR_FIELDS(TitleNameText, TimeText, AvatarImg, PanelImg, DarkImg, Dark2Img)
  KOLVAR_OPERATIONS(OnClick)
};

}  // namespace kolvar
