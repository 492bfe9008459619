/*
 * Changes the two stored balances and hands the changes on to the boards. A gain or a spend stores
 * the new balance first and then passes the old one to ShowChange, which reads the new one for
 * itself, so that order must stay. Creation ties each currency to its plate and text before
 * anything is written to them, and each frame then moves both boards along.
 */
#include "core/storage/coin_system.h"

#include <algorithm>
#include <climits>

#include "core/online/event_collector.h"
#include "core/online/server_system.h"
#include "core/ports.h"
#include "core/quests/quest_manager.h"
#include "engine/base/log.h"
#include "engine/input/input.h"

namespace kolvar {
namespace {

constexpr int kDeveloperGift = 1000;

/// A fortune stops growing; it does not wrap round into a debt.
int Saturated(int64_t balance) {
  return static_cast<int>(std::clamp<int64_t>(balance, INT_MIN, INT_MAX));
}

}  // namespace

void CoinSystem::OnCreate() {
  Instance = this;
  // Nothing the game does leaves a debt, so one comes from a damaged or edited save.
  Coin.KeepWithin(0, INT_MAX);
  Gem.KeepWithin(0, INT_MAX);
  BoardOf(CurrencyType::Coin) = {CoinBoardTransform, CoinText, CoinBoardEndTransform};
  BoardOf(CurrencyType::Gem) = {GemBoardTransform, GemText, GemBoardEndTransform};
  // Must follow the two assignments above, because writing a balance goes through the text that
  // each board holds.
  RefreshSizes();
  SetState(VisibilityState::IsHidden);
}

void CoinSystem::OnStart() {
  Log::Info("DiscountBoard");
  DiscountBoard->SetActive(false);
  if (ServerSystem::Instance) {
    ServerSystem::Instance->OnDiscountPrice.Add(this,
                                                [this](float f) { Instance_OnDiscountPrice(f); });
  }
  Delay("active", 1, [this] {
    SetEnabled(true);
    Log::Info("active coin system");
  });
}

void CoinSystem::OnFrame() {
  for (Board& board : boards_) Animate(board);
  if (KOLVAR_DEBUG_KEYS) PollDeveloperKeys();
}

void CoinSystem::Add(CurrencyType currency, int value, bool mute) {
  // AddUnseen runs before ShowChange is entered, so the balance is already the new one when the
  // boards read it.
  ShowChange(currency, Change::Gain, AddUnseen(currency, value), mute);
}

int CoinSystem::AddUnseen(CurrencyType currency, int value) {
  const int before = BalanceOf(currency);
  // The sum is made in 64 bits: INT_MAX + 1000 would overflow an int, but here it is clamped back
  // to INT_MAX.
  BalanceOf(currency) = Saturated(int64_t{before} + value);
  EventCollector::AddCurrency(currency, EventCollector::ResourceItem::Reward, value, "none");
  return before;
}

void CoinSystem::Use(CurrencyType currency, int value, bool offer_shop,
                     const Callback<bool>& on_result) {
  const int before = BalanceOf(currency);
  // A price equal to the balance can be paid and leaves 0; with 99 against a price of 100 the
  // balance stays untouched.
  const bool can_pay = before >= value;
  if (can_pay) {
    BalanceOf(currency) = Saturated(int64_t{before} - value);
    ShowChange(currency, Change::Spend, before, false);
  }
  if (on_result) on_result(can_pay);
  if (!can_pay && offer_shop) OpenShop(currency);
}

void CoinSystem::OpenShop(CurrencyType currency) {
  if (!CurrencyShopPort::Attached) return;
  CurrencyShopPort::Attached->ShowTab(currency == CurrencyType::Coin ? CurrencyShopTab::Coin
                                                                     : CurrencyShopTab::Gem);
}

void CoinSystem::PollDeveloperKeys() {
  if (Input::Get().KeyPressed(Key::LeftAlt)) {
    AddCoin(kDeveloperGift);
    QuestManager::Instance->EarnedMoney(kDeveloperGift);
  }
  if (Input::Get().KeyPressed(Key::RightControl)) AddGem(kDeveloperGift);
}

}  // namespace kolvar
