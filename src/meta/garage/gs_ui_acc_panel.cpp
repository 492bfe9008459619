/*
 * Fills a pool of ready-made cells with one category's items and words the button that buys,
 * chooses or unchooses. Active binds cells to entries by position, and Refresh later repaints
 * those same cells from a new list. Clicks go to the parent page as indices; nothing is bought or
 * chosen here. RefreshUI words the button from the entry marked IsSelected, while OnBuySelectClick
 * acts on the parent's CurrentItem, so the two must agree.
 */
#include "meta/garage/gs_ui_acc_panel.h"

#include "core/text/math_helper.h"
#include "core/text/persian_lang.h"
#include "engine/base/lists.h"
#include "engine/content/register.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "meta/garage/garage_ui_accessories.h"

namespace kolvar {

KOLVAR_COMPONENT(GS_UI_Acc_Panel_Button)
KOLVAR_COMPONENT(GS_UI_Acc_Panel)

namespace {

using PageState = GarageScene_UI_Accessories::State;

constexpr Color kBuyColor{1, 235 / 255.0f, 4 / 255.0f, 1};
constexpr Color kSelectColor{0, 1, 0, 1};
constexpr Color kPictureBackground{1, 1, 1, 1};
constexpr int kCellsPerRow = 2;

}  // namespace

void GS_UI_Acc_Panel_Button::Active(int index, const ItemClass& entry) {
  // An active root is also what marks the cell as taken for GetFreeButton.
  Root->SetActive(true);
  Index = index;
  IndexText->text = std::to_string(index + 1);
  Refresh(entry);
}

void GS_UI_Acc_Panel_Button::Refresh(const ItemClass& entry) {
  const bool has_picture = static_cast<bool>(entry.Sprite);
  AvatarObj->SetActive(has_picture);
  if (has_picture) AvatarImage->sprite = entry.Sprite;
  // Without a picture the background itself shows the entry's colour; behind a picture it turns
  // white, so a colour left from an earlier entry does not show.
  BgImage->color = has_picture ? kPictureBackground : entry.Color;
  BaseImage->color = entry.IsSelected ? SelectedColor : NormalColor;
  LockObj->SetActive(!entry.IsBuyed);
  ChoosedObj->SetActive(entry.IsChosen);
}

void GS_UI_Acc_Panel_Button::OnClick() {
  if (Parent) Parent->OnClickItem(Index);
}

void GS_UI_Acc_Panel::Active(int state, std::vector<ItemClass> entries) {
  switch (static_cast<PageState>(state)) {
    case PageState::Hood:
      PanelTitleText->text = PersianLang::GetText("کاپوت");
      break;
    case PageState::Spoiler:
      PanelTitleText->text = PersianLang::GetText("بال");
      break;
    case PageState::Coloring:
      PanelTitleText->text = PersianLang::GetText("رنگ");
      break;
    case PageState::Stickers:
      PanelTitleText->text = PersianLang::GetText("استیکر");
      break;
    // The title keeps its last text.
    case PageState::None:
      break;
  }
  Root->SetActive(true);
  // The old cells are released before any are sought; otherwise the search would pass over them
  // and the pool would run short on a later opening.
  for (const Ref<GS_UI_Acc_Panel_Button>& button : CurrentButtons) {
    if (button) button->Deactive();
  }
  CurrentButtons.clear();
  Items = std::move(entries);
  for (int i = 0; i < std::ssize(Items); ++i) {
    // A list longer than the pool shows no cell for the rest.
    GS_UI_Acc_Panel_Button* button = GetFreeButton();
    if (!button) break;
    button->Parent = this;
    // This switches the cell's root on, so the next search returns a different cell.
    button->Active(i, Items[i]);
    button->GetNode()->SetParent(ContentRect->GetNode(), Node::Keep::LocalPose);
    // Cell i stands for entry i, with no gaps, because the loop stops at the first failed search;
    // Refresh relies on this.
    CurrentButtons.emplace_back(button);
  }
  // Whole division drops an odd last item, and the added row makes room for it: 5 items give 5 / 2
  // + 1 = 3 rows, or 540 units at the default height.
  const int rows = static_cast<int>(Items.size()) / kCellsPerRow + 1;
  ContentRect->size.y = static_cast<float>(rows) * EachSizeY;
  RefreshUI();
}

void GS_UI_Acc_Panel::Refresh(int current_item, std::vector<ItemClass> entries) {
  current_item_ = current_item;
  Items = std::move(entries);
  // Cells are neither added nor removed here, so the new list should keep the order given to
  // Active; the shorter of the two lengths ends the loop.
  for (int i = 0; i < std::ssize(CurrentButtons) && i < std::ssize(Items); ++i) {
    if (CurrentButtons[i]) CurrentButtons[i]->Refresh(Items[i]);
  }
  SelectButtonObj->SetActive(current_item != -1);
  RefreshUI();
}

void GS_UI_Acc_Panel::RefreshUI() {
  const auto shown = std::ranges::find_if(Items, &ItemClass::IsSelected);
  // With nothing on show, the button keeps its last text and colour.
  if (shown == Items.end()) return;
  // Ownership is tested first, so IsChosen has no effect on the button until the item is bought.
  if (!shown->IsBuyed) {
    SelectButtonText->text = FillIn(PersianLang::GetText("خرید با * سکه"), shown->Price);
    SelectButtonImage->color = kBuyColor;
  } else if (shown->IsChosen) {
    SelectButtonText->text = PersianLang::GetText("انتخاب شده");
    SelectButtonImage->color = SelectButtonColor_Chosen;
  } else {
    SelectButtonText->text = PersianLang::GetText("انتخاب");
    SelectButtonImage->color = kSelectColor;
  }
}

GS_UI_Acc_Panel_Button* GS_UI_Acc_Panel::GetFreeButton() const {
  for (const Ref<GS_UI_Acc_Panel_Button>& button : AllButtons) {
    if (button && !button->Root->IsActive()) return button.Get();
  }
  return nullptr;
}

void GS_UI_Acc_Panel::OnClickItem(int index) {
  if (Parent) Parent->OnItemPanelClick(index);
}

void GS_UI_Acc_Panel::OnBuySelectClick() {
  if (!Parent) return;
  const int index = Parent->CurrentItem();
  // The index comes from the page, not from this list, so it is checked before use.
  if (!HasIndex(Items, index)) return;
  const ItemClass& entry = Items[index];
  if (entry.IsBuyed && entry.IsChosen) {
    Parent->OnItemPanel_DeselctCurrrentItem();
  } else if (entry.IsBuyed) {
    Parent->OnItemPanel_SelectCurrentItem(index);
  } else {
    Parent->BuyCurrentItem(index, entry.Price);
  }
}

}  // namespace kolvar
