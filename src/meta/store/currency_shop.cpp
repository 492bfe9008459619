/*
 * Fills and animates the currency shop. ShowTab opens the panel and hands over to SetCurrentTab,
 * which switches the pages, restyles the tab buttons and refills the open page from CurrencyDB.
 * Each item remembers its kind and index from that refill and buys by them on a click. Cash prices
 * come from the price list where it knows the product, and a sale factor below 1 adds discounted
 * prices and boards.
 */
#include "meta/store/currency_shop.h"

#include "meta/rewards/price_list.h"

#include "core/boot/main_music.h"
#include "core/online/server_system.h"
#include "core/text/math_helper.h"
#include "engine/audio/sound_source.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(CurrencyShop_TabButton)
KOLVAR_COMPONENT(UI_CurrencyShop_Item)
KOLVAR_COMPONENT(CurrencyShop)

namespace {

constexpr float kSelectedScale = 1.3f;
constexpr float kMinTilt = 5;
constexpr float kMaxTilt = 11;
constexpr float kSettled = 0.05f;

}  // namespace

// --- Tab buttons ---------------------------------------------------------------------------------

void CurrencyShop_TabButton::Refresh(CurrencyShopTab current) {
  if (MyTab != current) {
    MyImage->color = NormalColor;
    TargetAngle = 0;
    TargetScale = 1;
    return;
  }
  MyImage->color = SelectedColor;
  // The tilt is drawn afresh at each refresh, 5 to 11 degrees to either side with even odds.
  TargetAngle = Random::Effects().Range(kMinTilt, kMaxTilt);
  if (Random::Effects().Value() < 0.5f) TargetAngle = -TargetAngle;
  TargetScale = kSelectedScale;
  GetNode()->SetSiblingIndex(static_cast<int>(GetNode()->Parent()->Children().size()) - 1);
}

void CurrencyShop_TabButton::OnClick() {
  if (CurrencyShop::Instance) CurrencyShop::Instance->ShowTab(MyTab);
}

void CurrencyShop_TabButton::OnFrame() {
  Node& node = *GetNode();
  const float dt = Time::Delta();
  const Vec3 scale = node.LocalScale();
  if (std::abs(scale.x - TargetScale) > kSettled) {
    // Covers a share of what is left in each frame: at speed 5 and 0.02 s that is a tenth, so from
    // 1 towards 1.3 the first step adds 0.03. The clamp keeps a frame longer than 0.2 s from
    // overshooting.
    node.SetLocalScale(scale +
                       (Vec3(TargetScale) - scale) * std::clamp(SpeedRotate * dt, 0.0f, 1.0f));
  }
  const float tilt = node.LocalEuler().z;  // In [0, 360).
  // Brings a negative target into the range of the measured angle: -8 is compared as 352. Without
  // it a button tilted to the left would never count as settled.
  const float wanted = TargetAngle < 0 ? TargetAngle + 360 : TargetAngle;
  if (std::abs(tilt - wanted) > kSettled) {
    node.SetLocalRotation(
        Slerp(node.LocalRotation(), AroundAxis(kForward, TargetAngle), SpeedRotate * 2 * dt));
  }
}

// --- Packs ---------------------------------------------------------------------------------------

void UI_CurrencyShop_Item::Init(CurrencyDB::PackKind kind, int index,
                                const CurrencyDB::CurrencyBuyPack& pack) {
  kind_ = kind;
  index_ = index;
  AmountText->text = kind == CurrencyDB::PackKind::Chest
                         ? pack.FarsiName
                         : MathHelper::GetStringWithComma(pack.Amount);
  PriceText->text = MathHelper::GetStringWithComma(pack.Price);

  // Items are filled again whenever their page opens, so marks left from the previous pack are
  // cleared first.
  CashValueObj->SetActive(false);
  GemValueObj->SetActive(false);
  CoinValueObj->SetActive(false);
  if (DiscountObj) DiscountObj->SetActive(false);
  switch (pack.BuyWithCurrency) {
    case CurrencyType::Gem:
      GemValueObj->SetActive(true);
      break;
    case CurrencyType::Coin:
      CoinValueObj->SetActive(true);
      break;
    case CurrencyType::Cash: {
      CashValueObj->SetActive(true);
      // The price service's toman, when it knows this product.
      const int toman = Zodan::ZodanPM::GetPriceById_Toman(pack.CafeID);
      // 0 from the price list means not known, and the pack's own price is shown instead.
      const int price = toman > 0 ? toman : pack.Price;
      PriceText->text = MathHelper::GetStringWithComma(price);
      const float factor = CurrencyShop::DiscountFactor();
      // Only cash packs show the sale. The full price stays in PriceText and the reduced one goes
      // beside it: 50,000 at 0.8 shows 40,000.
      if (factor < 1 && DiscountObj) {
        DiscountObj->SetActive(true);
        if (DiscountPrice) {
          DiscountPrice->text =
              MathHelper::GetStringWithComma(RoundToInt(static_cast<float>(price) * factor));
        }
      }
      break;
    }
  }
}

void UI_CurrencyShop_Item::OnClick() {
  const bool is_chest = kind_ == CurrencyDB::PackKind::Chest;
  // Captures only the flag and not the item, so the answer does not depend on the item still
  // existing. A chest that was not bought leads to the gem page.
  CurrencyDB::Instance->Buy(kind_, index_, [is_chest](bool bought) {
    if (!bought && is_chest && CurrencyShop::Instance) {
      CurrencyShop::Instance->ShowTab(CurrencyShopTab::Gem);
    }
  });
}

// --- The panel -----------------------------------------------------------------------------------

void CurrencyShop::OnCreate() {
  Instance = this;
  CurrencyShopPort::Attached = this;
}

float CurrencyShop::DiscountFactor() {
  return ServerSystem::Instance ? ServerSystem::Instance->discountPrice : 1;
}

void CurrencyShop::ShowTab(Tab tab) {
  Panel->SetActive(true);
  SetCurrentTab(tab);
  const float factor = DiscountFactor();
  for (int i = 0; i < std::ssize(DiscountBoard); ++i) {
    // Boards and their texts pair up by position. During a sale a board without a text makes at()
    // throw.
    DiscountBoard[i]->SetActive(factor < 1);
    if (factor < 1) DiscountBoardText.at(i)->text = DiscountText(factor);
  }
}

void CurrencyShop::SetCurrentTab(Tab tab) {
  // Must come before current_tab_ is changed, as the click sounds only when the tab differs.
  // Opening the shop on the tab it last showed is silent.
  if (tab != current_tab_) MainMusic::Instance->ClickAudioSource->Play();
  current_tab_ = tab;
  RefreshButtons(tab);
  CoinTab->SetActive(tab == Tab::Coin);
  GemTab->SetActive(tab == Tab::Gem);
  ChestTab->SetActive(tab == Tab::Chest);
  FreeTab->SetActive(tab == Tab::Free);
  switch (tab) {
    case Tab::Coin:
      return RefreshCoinItems();
    case Tab::Gem:
      return RefreshGemItems();
    case Tab::Chest:
      return RefreshChestItems();
    case Tab::Free:
      // The free page has no pack items to fill.
      return;
  }
}

void CurrencyShop::RefreshButtons(Tab tab) {
  for (const auto& button : TabButtons) button->Refresh(tab);
}

void CurrencyShop::Refill(const std::vector<Ref<UI_CurrencyShop_Item>>& buttons,
                          CurrencyDB::PackKind kind) {
  const auto& packs = CurrencyDB::Instance->Packs(kind);
  // A button's place in its list is the pack's index, so each kind needs at least as many packs as
  // buttons, or at() throws. Packs beyond the last button are not shown.
  for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->Init(kind, i, packs.at(i));
}

}  // namespace kolvar
