/*
 * Sells packs from the currency shop. `Buy` picks the currency, lets `CoinSystem` take the price,
 * and on success passes the pack to `Grant` before it tells the caller, so the callback already
 * sees the goods delivered.
 */
#include "core/tables/currency_db.h"

#include "core/online/event_collector.h"
#include "core/ports.h"
#include "core/storage/coin_system.h"
#include "core/tables/load_table.h"
#include "core/ui/message_box.h"
#include "engine/base/format.h"

namespace kolvar {
namespace {

constexpr int kNoGiftBox = -1;

void Grant(CurrencyDB::PackKind kind, int index, const CurrencyDB::CurrencyBuyPack& pack) {
  switch (kind) {
    case CurrencyDB::PackKind::Coin:
      return CoinSystem::Instance->AddCoin(pack.Amount);
    case CurrencyDB::PackKind::Gem:
      return CoinSystem::Instance->AddGem(pack.Amount);
    case CurrencyDB::PackKind::Chest:
      // A chest reports its gem price as spent before the box is added. Its `Amount` plays no
      // part; `index` alone says which chest is given.
      EventCollector::UseCurrency(CurrencyType::Gem, EventCollector::ResourceItem::LootBoxChest,
                                  pack.Price, Format("Chest{}", index));
      return LootBoxPort::Attached->AddBox(index, kNoGiftBox);
  }
}

}  // namespace

WorldLocal<CurrencyDB> CurrencyDB::Instance([] {
  return LoadTable<CurrencyDB>("DataBases/CurrencyDB");
});

const std::vector<CurrencyDB::CurrencyBuyPack>& CurrencyDB::Packs(PackKind kind) const {
  return kind == PackKind::Coin ? CoinPacks : kind == PackKind::Gem ? GemPacks : Chests;
}

void CurrencyDB::Buy(PackKind kind, int index, const Callback<bool>& on_result) const {
  // `at` throws for an index outside the list, before any money is touched.
  const CurrencyBuyPack& pack = Packs(kind).at(index);
  // Holds references to this call's arguments and locals, so it must not be kept or called after
  // `Buy` returns.
  const auto finish = [&](bool paid) {
    if (paid) Grant(kind, index, pack);
    if (on_result) on_result(paid);
  };
  // A chest is charged in gems whatever its `BuyWithCurrency` says.
  switch (kind == PackKind::Chest ? CurrencyType::Gem : pack.BuyWithCurrency) {
    case CurrencyType::Coin:
      return CoinSystem::Instance->UseCoin(pack.Price, true, finish);
    case CurrencyType::Gem:
      return CoinSystem::Instance->UseGem(pack.Price, true, finish);
    case CurrencyType::Cash:
      // Nothing is charged or granted here, and the caller hears of a purchase that failed.
      MessageBox::Instance->ShowMessage(NoBillingText, "");
      return finish(false);
  }
}

// Chests are left out, so they keep the names written in the table.
void CurrencyDB::Validate() {
  for (int number = 0; auto& pack : CoinPacks) pack.Name = Format("Coin {}", ++number);
  for (int number = 0; auto& pack : GemPacks) pack.Name = Format("Gem {}", ++number);
}

}  // namespace kolvar
