#pragma once

#include <string>
#include <vector>

#include "core/tables/game_types.h"
#include "engine/content/declare.h"
#include "engine/scene/object.h"
#include "engine/scene/world_local.h"

namespace kolvar {

/// What the currency shop sells: content/DataBases/CurrencyDB.yaml.
class CurrencyDB {
 public:
  using CurrencyType = kolvar::CurrencyType;

  enum class PackKind { Coin, Gem, Chest };

  struct CurrencyBuyPack {
    std::string Name;
    std::string FarsiName;
    int Amount = 0;
    CurrencyType BuyWithCurrency = CurrencyType::Coin;
    int Price = 0;
    std::string CafeID;  ///< The pack's id in the remote price list.

    KOLVAR_FIELDS(Name, FarsiName, Amount, BuyWithCurrency, Price, CafeID)
  };

  static WorldLocal<CurrencyDB> Instance;

  std::vector<CurrencyBuyPack> CoinPacks;
  std::vector<CurrencyBuyPack> GemPacks;
  std::vector<CurrencyBuyPack> Chests;  ///< Entry i sells the chest of kind i, always for gems.
  std::string NoBillingText;            ///< Shown for a pack that costs real money.

  const std::vector<CurrencyBuyPack>& Packs(PackKind kind) const;

  /// Takes the price from the wallet, offering the shop when it is short, and grants the pack.
  /// `on_result` may be none, and runs before this returns.
  void Buy(PackKind kind, int index, const Callback<bool>& on_result) const;

  /// Names the coin and gem packs by position.
  void Validate();

  KOLVAR_FIELDS(CoinPacks, GemPacks, Chests, NoBillingText)
};

}  // namespace kolvar
