/*
 * Lets the player try hoods, spoilers, paints and stickers on the car, one category at a time.
 * Entering a category loads the body's saved choice into two sets of fields: currentItem and
 * currentColor for what is on show, chosen_item_ and chosen_color_ for what is to stay. Clicks in
 * the grid move the first set and preview it on the body, while buying or selecting moves the
 * second as well. Before a category is left, CheckCurrentForUnsaved fits the chosen set again,
 * which undoes a mere preview.
 */
#include "meta/garage/garage_ui_accessories.h"

#include "car/drive/car_movement.h"
#include "car/model/car_body.h"
#include "car/model/car_part.h"
#include "core/online/event_collector.h"
#include "core/quests/quest_manager.h"
#include "core/storage/coin_system.h"
#include "core/tables/cars_db.h"
#include "core/text/persian_lang.h"
#include "engine/base/lists.h"
#include "engine/content/register.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/garage/garage_rigs.h"
#include "meta/garage/garage_scene.h"

namespace kolvar {

KOLVAR_COMPONENT(GarageScene_UI_Accessories_ColorButton)
KOLVAR_COMPONENT(GarageScene_UI_Accessories)

namespace {

using Type = CarAccessory::Type;
using ItemClass = GS_UI_Acc_Panel::ItemClass;

// Owned lists hold table positions, not flags: {0, 3} means the first and fourth items are owned.
bool Owns(const std::vector<int>& owned, int index) {
  return std::ranges::find(owned, index) != owned.end();
}

EventCollector::ResourceItem KindOf(Type type) {
  switch (type) {
    case Type::Hood:
      return EventCollector::ResourceItem::Hood;
    case Type::Spoiler:
      return EventCollector::ResourceItem::Spoiler;
    case Type::Coloring:
      return EventCollector::ResourceItem::CarColor;
    case Type::Sticker:
      break;
  }
  return EventCollector::ResourceItem::Sticker;
}

// Paints have no shared table, since each car class lists its own, so Coloring gives null. A
// caller that dereferences the result must have ruled Coloring out first.
const std::vector<CarsDB::CarAccessoryData>* RecordsOf(Type type) {
  switch (type) {
    case Type::Hood:
      return &CarsDB::Instance->Hoods;
    case Type::Spoiler:
      return &CarsDB::Instance->Spoilers;
    case Type::Sticker:
      return &CarsDB::Instance->Stickers;
    case Type::Coloring:
      break;
  }
  return nullptr;
}

}  // namespace

void GarageScene_UI_Accessories_ColorButton::Init(GarageScene_UI_Accessories& page, Node& parent,
                                                  int index, Color color,
                                                  const Asset<Sprite>& picture, bool is_active) {
  Parent = &page;
  Root->SetActive(true);
  TickObj->SetActive(is_active);
  // Without a picture the button keeps the sprite it already has and is only tinted.
  if (picture) BackImage->sprite = picture;
  BackImage->color = color;
  GetNode()->SetParent(&parent, Node::Keep::LocalPose);
  GetNode()->SetLocalScale(Vec3(1));
  index_ = index;
}

void GarageScene_UI_Accessories_ColorButton::OnClick() {
  // Must stay the last step: OnClickColor can rebuild the colour row, which destroys this button's
  // node.
  if (Parent) Parent->OnClickColor(index_);
}

// Null when there is no car or the car has no body; callers check before use.
CarBody* GarageScene_UI_Accessories::Body() const {
  return car_ && car_->BodyClass ? car_->BodyClass.Get() : nullptr;
}

void GarageScene_UI_Accessories::OnStart() {
  if (car_) AimFrom(NoneCameraPos.Get());
}

void GarageScene_UI_Accessories::AimFrom(const Node* from) {
  if (!from || !car_ || !GS || !GS->MyCamera) return;
  // The rig stands on the far side of the point it is aimed at; aim it through the car so that
  // the camera ends up on the side of `from`.
  const Vec3 center = car_->GetNode()->Position();
  // The target is the mirror image of `from` about the car: with the car at x = 10 and `from` at x
  // = 12, it is 2 * 10 - 12 = 8.
  GS->MyCamera->SetPosition(2.0f * center - from->Position(), center);
}

void GarageScene_UI_Accessories::Active(CarMovement& car) {
  // Set before the state changes, because SetCurrentState aims the camera through this car. The
  // page opens between categories, whichever one was open last.
  car_ = &car;
  Root->SetActive(true);
  SetCurrentState(State::None);
}

void GarageScene_UI_Accessories::Deactive() { Root->SetActive(false); }

// Loads a category's choice from the body, aims the camera and fills the grid. It does not undo a
// preview, so callers run CheckCurrentForUnsaved first. Without a body it stops before the grid is
// touched.
void GarageScene_UI_Accessories::SetCurrentState(State state) {
  state_ = state;
  CarBody* body = Body();
  switch (state) {
    case State::None:
      AimFrom(NoneCameraPos.Get());
      ColorPanel->SetActive(false);
      MyItemPanel->Deactive();
      return;
    case State::Hood:
    case State::Spoiler: {
      const bool hood = state == State::Hood;
      type_ = hood ? Type::Hood : Type::Spoiler;
      if (hood && SelectPanel) SelectPanel->SetActive(true);
      if (!body) return;
      // Both start equal, so the fitted item is marked as shown and chosen, and RefreshItem can
      // open its colour row. An index of -1 means that nothing is fitted.
      currentItem = chosen_item_ = hood ? body->CurrentHoodIndex : body->CurrentSpoilerIndex;
      currentColor = chosen_color_ =
          hood ? body->CurrentHoodColorIndex : body->CurrentSpoilerColorIndex;
      AimFrom(hood ? body->ParentOfHood.Get() : body->ParentOfSpoiler.Get());
      RefreshItem(currentItem);
      break;
    }
    case State::Coloring:
      type_ = Type::Coloring;
      if (!body) return;
      currentItem = chosen_item_ = body->CurrentBodyColor;
      AimFrom(ColoringCameraPos.Get());
      break;
    case State::Stickers:
      type_ = Type::Sticker;
      if (!body) return;
      currentItem = chosen_item_ = body->CurrentStickerIndex;
      AimFrom(ColoringCameraPos.Get());
      break;
  }
  last_list_ = GetItemList();
  MyItemPanel->Active(static_cast<int>(state), last_list_);
  MyItemPanel->Refresh(currentItem, last_list_);
  if (state == State::Coloring || state == State::Stickers) ColorPanel->SetActive(false);
}

void GarageScene_UI_Accessories::OnClickSelectAccessoryType(State state) {
  if (state == state_) return;
  // Has to run before the switch, as it reads the state and type of the category being left.
  CheckCurrentForUnsaved();
  SetCurrentState(state);
}

// Goes back one level at a time: from a category to the category buttons, and from there out of
// the page.
void GarageScene_UI_Accessories::OnBackClick() {
  CheckCurrentForUnsaved();
  if (state_ == State::None) {
    if (GS) GS->CloseAccessoryPage();
  } else {
    SetCurrentState(State::None);
  }
}

std::vector<ItemClass> GarageScene_UI_Accessories::GetItemList() const {
  std::vector<ItemClass> list;
  const CarBody* body = Body();
  if (!body || state_ == State::None) return list;
  const auto add = [&](int i, Color color, Asset<Sprite> sprite, int price, bool owned) {
    // The three flags are independent. With items 1 and 3 owned, 1 chosen and 2 being previewed,
    // entry 1 is owned and chosen, entry 2 only current, and entry 3 only owned.
    list.push_back({color, std::move(sprite), price, i == currentItem, owned, i == chosen_item_});
  };
  if (state_ == State::Coloring) {
    const CarsDB::CarClass* car = CarsDB::Instance->GetCar(body->MyType);
    if (!car) return list;
    for (int i = 0; i < std::ssize(car->Colors); ++i) {
      const auto& paint = car->Colors[i];
      add(i, paint.Color, paint.Icon, paint.Price, Owns(body->BuyedColorsList, i));
    }
    return list;
  }
  const std::vector<int>& owned = state_ == State::Hood      ? body->BuyedHoodsList
                                  : state_ == State::Spoiler ? body->BuyedSpoilersList
                                                             : body->BuyedStickersList;
  // Never null here: None and Coloring have returned above, and each remaining type has a table.
  const auto& records = *RecordsOf(type_);
  for (int i = 0; i < std::ssize(records); ++i) {
    add(i, Color{0, 1, 1, 1}, records[i].Sprite, records[i].Price, Owns(owned, i));
  }
  return list;
}

// The flags are fixed when the list is built, so call this after changing currentItem,
// chosen_item_ or what is owned, not before.
void GarageScene_UI_Accessories::RefreshGrid() {
  last_list_ = GetItemList();
  MyItemPanel->Refresh(currentItem, last_list_);
}

void GarageScene_UI_Accessories::RefreshItem(int index) {
  CarBody* body = Body();
  if (!body) return;
  const std::vector<CarsDB::CarAccessoryData>* records = RecordsOf(type_);
  const int count = records ? static_cast<int>(records->size()) : 0;
  // -1 is allowed and shows the car without the accessory. OnClickLeft and OnClickRight rely on
  // this check to stop at the ends: with 4 records, 4 and -2 are both refused.
  if (index < -1 || index >= count) return;
  currentItem = index;
  // Runs before the mounts are switched on, so that it has no later say over them.
  body->CheckDroppableParts();
  // A hood or spoiler needs its mount, even on a car that has lost it.
  if (type_ == Type::Hood && body->Hood) body->Hood->SetActive(true);
  if (type_ == Type::Spoiler && body->TrunkDoor) body->TrunkDoor->SetActive(true);
  // Passes false for a preview; the calls that fit the chosen item pass true.
  body->SetAccessories(type_, index, false);
  currentColor = chosen_color_;
  body->SetAccessoryColor(type_, chosen_color_);
  RefreshColorPanel();
}

void GarageScene_UI_Accessories::RefreshColorPanel() {
  if (type_ == Type::Coloring || type_ == Type::Sticker) {
    ColorPanel->SetActive(false);
    return;
  }
  // Colours are offered only for the chosen item. With hood 2 chosen and hood 4 on show the row is
  // hidden; the second test hides it when nothing is fitted, where -1 would equal -1.
  if (currentItem == chosen_item_ && currentItem != -1) {
    ColorPanel->SetActive(true);
    // The nodes are destroyed before the list is cleared, or the old buttons would stay in the row
    // beside the new ones.
    for (const auto& button : ColorButtons) {
      if (button) button->GetNode()->Destroy();
    }
    ColorButtons.clear();
    const auto& records = *RecordsOf(type_);
    if (!HasIndex(records, currentItem)) return;
    const auto& colors = records[currentItem].Colors;
    for (int i = 0; i < std::ssize(colors); ++i) {
      auto* button = ColorButtonTemplate.Instantiate(ParentOfColorButtons.Get());
      button->Init(*this, *ParentOfColorButtons, i, colors[i].Color, colors[i].Sprite,
                   i == currentColor);
      ColorButtons.emplace_back(button);
    }
  } else {
    ColorPanel->SetActive(false);
  }
}

// Fits the chosen item without asking whether the preview differs: with hood 2 chosen and hood 5
// on show, hood 2 goes back on. A choice of -1 takes the accessory off.
void GarageScene_UI_Accessories::CheckCurrentForUnsaved() {
  CarBody* body = Body();
  if (!body) return;
  body->CheckDroppableParts();
  switch (state_) {
    case State::Hood:
    case State::Spoiler:
      body->SetAccessories(type_, chosen_item_, true);
      body->SetAccessoryColor(type_, chosen_color_);
      break;
    case State::Coloring:
      // A paint preview only calls SetTexture, so the body's own paint index is written here
      // together with the texture.
      body->CurrentBodyColor = chosen_item_;
      body->SetTexture(chosen_item_);
      break;
    case State::Stickers:
      body->SetAccessories(Type::Sticker, chosen_item_, true);
      break;
    case State::None:
      break;
  }
}

void GarageScene_UI_Accessories::OnItemPanelClick(int index) {
  currentItem = index;
  RefreshGrid();
  // Paint bypasses RefreshItem, which has no table for Coloring and so would refuse any index from
  // 0 up.
  if (state_ == State::Coloring) {
    if (CarBody* body = Body()) body->SetTexture(index);
  } else {
    RefreshItem(index);
  }
}

// The outcome arrives in a callback, so code after UseCoin must not count on the purchase. A
// refused payment leaves the preview, the choice and the owned lists as they were.
void GarageScene_UI_Accessories::BuyCurrentItem(int index, int price) {
  const State bought_in = state_;
  CoinSystem::Instance->UseCoin(price, true, [this, index, price, bought_in](bool paid) {
    if (!paid || state_ != bought_in) return;
    EventCollector::UseCurrency(CurrencyType::Coin, KindOf(type_), price, std::to_string(index));
    if (QuestManager* quests = QuestManager::Instance.Get()) quests->BoughtSomethingFromStore();
    OnItemPanel_BuyCurrentItem(index);
  });
}

void GarageScene_UI_Accessories::OnItemPanel_BuyCurrentItem(int index) {
  CarBody* body = Body();
  if (!body) return;
  // Buying also chooses the item. Both fields are set before RefreshItem, which opens the colour
  // row only when they match.
  currentItem = chosen_item_ = index;
  switch (state_) {
    case State::Hood:
      body->BuyHood(index);
      RefreshItem(index);
      break;
    case State::Spoiler:
      body->BuySpoiler(index);
      RefreshItem(index);
      break;
    case State::Coloring:
      body->BuyBodyColor(index);
      break;
    case State::Stickers:
      body->BuySticker(index);
      break;
    case State::None:
      break;
  }
  RefreshGrid();
}

void GarageScene_UI_Accessories::OnItemPanel_SelectCurrentItem(int index) {
  CarBody* body = Body();
  if (!body) return;
  currentItem = chosen_item_ = index;
  switch (state_) {
    case State::Hood:
      body->CurrentHoodIndex = index;
      body->CurrentHoodColorIndex = 0;
      RefreshItem(index);
      break;
    case State::Spoiler:
      body->CurrentSpoilerIndex = index;
      body->CurrentSpoilerColorIndex = 0;
      RefreshItem(index);
      break;
    case State::Coloring:
      body->CurrentBodyColor = index;
      body->SetTexture(index);
      break;
    case State::Stickers:
      body->CurrentStickerIndex = index;
      RefreshItem(index);
      break;
    case State::None:
      break;
  }
  RefreshGrid();
}

void GarageScene_UI_Accessories::OnItemPanel_DeselctCurrrentItem() {
  // A body always wears some paint.
  if (state_ == State::Coloring) return;
  // Only the choice is cleared; the body goes on wearing the item until CheckCurrentForUnsaved
  // fits -1.
  chosen_item_ = -1;
  RefreshGrid();
}

void GarageScene_UI_Accessories::OnClickColor(int index) {
  if (index == currentColor) return;
  currentColor = index;
  if (CarBody* body = Body()) body->SetAccessoryColor(type_, index);
  // A colour becomes the choice only on the chosen item; on a previewed one it is lost when the
  // category is left.
  if (currentItem == chosen_item_) chosen_color_ = index;
  // Rebuilds the row so that the tick moves to the new colour.
  RefreshColorPanel();
}

void GarageScene_UI_Accessories::OnSelectDeselectClick() {
  // Works as a toggle: with item 3 on show and chosen, one click gives -1 and the next gives 3
  // again. The label is set afterwards, so it names what the next click will do.
  chosen_item_ = currentItem == chosen_item_ ? -1 : currentItem;
  if (Text_SelectButton) {
    Text_SelectButton->text =
        PersianLang::GetText(currentItem == chosen_item_ ? "برداشتن" : "انتخاب");
  }
  if (CarBody* body = Body()) body->SetAccessories(type_, chosen_item_, true);
  RefreshColorPanel();
}

}  // namespace kolvar
