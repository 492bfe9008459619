/*
 * Shows a chest being held and bursting open, the cards of its gifts, and the list of cars for a
 * won accessory. These views hold no rules about gifts: callers pass in what to show, and the card
 * and the car list answer through a callback that runs once.
 */
#include "meta/rewards/loot_box_visual.h"

#include "core/storage/player_info.h"
#include "core/text/math_helper.h"
#include "core/text/persian_lang.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/text.h"
#include "engine/content/register.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(LootBoxVisual)
KOLVAR_COMPONENT(LootBoxCart)
KOLVAR_COMPONENT(LootBoxCarItem)
KOLVAR_COMPONENT(LootBoxCarItemPage)

// --- The chest -----------------------------------------------------------------------------------

void LootBoxVisual::OnStart() {
  InsideGlowTransform->SetLocalScale(1);
  Particle1Obj->SetActive(false);
  Particle2Obj->SetActive(false);
  DropParticleObj->SetActive(false);
}

void LootBoxVisual::SetSize(float f) {
  f = std::clamp(f, 0.0f, 1.0f);
  // Half held with the default MaxGlowSize of 2 gives a glow scale of 1.5 and an animator speed of
  // 2.75. The speed runs from 0.5 at rest to 5 at the end.
  InsideGlowTransform->SetLocalScale(1 + f * (MaxGlowSize - 1));
  MyAnimator->SetFloat("Speed", 0.5f + 4.5f * f);
}

void LootBoxVisual::PlayOpening(bool yes) {
  // Lets callers repeat the same state freely: the animator is touched only when it changes.
  if (yes == last_hold_) return;
  last_hold_ = yes;
  MyAnimator->SetBool("Hold", yes);
}

void LootBoxVisual::Open() {
  InsideGlowTransform->SetLocalScale(0);
  Particle2Obj->SetActive(true);
  MyAnimator->SetBool("Hold", true);
  // Open sets "Hold" directly, so the remembered value must follow, or a later PlayOpening(false)
  // could be taken for no change.
  last_hold_ = true;
  MyAnimator->SetBool("Opened", true);
  Particle1Obj->SetActive(true);
}

// --- A gift's card -------------------------------------------------------------------------------

void LootBoxCart::Init(const LootBoxManager::LootBox::Gift& gift, Callback<> ready) {
  GetNode()->SetActive(true);
  // A type without a look leaves the card as it was, but the sound and the ready callback still
  // follow.
  if (const auto* look = LootBoxManager::Instance->GetAvatar(gift.Type)) {
    AvatarImg->sprite = look->Avatar;
    TitleText->text = ReplaceAll(look->Title, "*", std::to_string(gift.GiftNumber));
    MainPanel->color = look->PanelColor;
    TitlePanel->color = look->DarkerColor;
    GlowImage->color = look->GlowColor;
  }
  Sfx->Play();
  ready_ = std::move(ready);
  // A card that is used again may still have the previous delay pending; left alone, it would run
  // the new callback too early.
  CancelDelayed("Ready");
  Delay("Ready", kReadyDelay, [this] { CallOnce(ready_); });
}

void LootBoxCart::Out() { MyAnimator->SetTrigger("Out"); }

// --- The list of cars ----------------------------------------------------------------------------

void LootBoxCarItem::OnClick() {
  if (Parent) Parent->Choose(Index);
}

void LootBoxCarItemPage::Active(const std::vector<int>& cars, Callback<int> result) {
  result_ = std::move(result);
  Page->SetActive(true);
  const size_t full_rows = cars.size() / 3;
  ParentOfButtons->size.y = EachRowHeight * (static_cast<float>(full_rows) + 1);

  const auto& owned = PlayerInfo::Instance->Cars;
  // Each entry is a position in the player's cars, and at() throws for one that does not exist.
  // The number shown is one higher, so position 0 reads as car 1.
  for (int car : cars) {
    LootBoxCarItem* row = ItemTemplate.Instantiate(ParentOfButtons->GetNode());
    row->GetNode()->SetLocalScale(1);
    row->Index = car;
    row->Parent = this;
    row->NumberText->text = FillIn(PersianLang::GetText("ماشین شماره *"), std::to_string(car + 1));
    row->NameText->text = owned.at(car).GetDatabaseClass().FarsiName;
    items_.emplace_back(row);
  }
}

// The index comes by value, so it survives the destruction of the row that sent it.
void LootBoxCarItemPage::Choose(int car_index) {
  for (const auto& row : items_) {
    if (row) row->GetNode()->Destroy();
  }
  items_.clear();
  // Emptied before the call, so the choice is reported once.
  Callback<int> result = std::exchange(result_, nullptr);
  if (result) result(car_index);
  Page->SetActive(false);
}

}  // namespace kolvar
