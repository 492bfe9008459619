#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace kolvar::Zodan {

/// The price of one store product.
struct PriceEntry {
  std::string purchaseId;
  int64_t priceRials = 0;

  KOLVAR_FIELDS(purchaseId, priceRials)
};

/// The prices of the game's store products, in rials. It starts from the built-in list, lays the
/// last downloaded one over it, and at each launch asks the price service for a fresh one. Lookups
/// never wait: they answer from whatever list is current.
class ZodanPM : public Component {
 public:
  static inline Ref<ZodanPM> Instance;
  /// After each launch fetch, with whether it brought prices.
  static inline Event<bool> LoadingFinished;

  /// The file on the price service that names where the prices are.
  static constexpr char UrlConfig[] = "/price/url.txt";

  std::string bundleId;  ///< The game at the price service; empty keeps everything local.
  std::vector<PriceEntry> defaultPrices;
  Event<> onLoadingFinished;

  bool IsReady = false;
  bool LastFetchSucceeded = false;

  static int64_t GetPriceById(const std::string& purchase_id);
  static int GetPriceById_Toman(const std::string& purchase_id);
  void ForceRefresh();
  void ClearCache();

  std::string CacheKey() const { return "ZodanPM:Cache:" + bundleId; }
  static std::string CacheBundleKey() { return "ZodanPM:CacheBundle"; }

  /// Reads the service's answer: its "purchases" with an id, or none when it cannot be read.
  static std::optional<std::vector<PriceEntry>> ReadAnswer(std::string_view body);
  /// Where the prices are, from the base address that the configuration file gives.
  static std::string FinalUrl(std::string base, const std::string& bundle);

  KOLVAR_FIELDS(bundleId, defaultPrices)
  KOLVAR_OPERATIONS(ForceRefresh, ClearCache)

 private:
  void OnCreate() override;
  void OnStart() override { StartFetch(); }

  void LoadCache();
  void SaveCache();
  void RebuildCurrent();
  void StartFetch();
  void Download(int generation);
  void Finish(int generation);

  std::vector<PriceEntry> cached_;
  std::vector<PriceEntry> current_;
  std::unordered_map<std::string, int64_t> prices_;
  int generation_ = 0;
};

}  // namespace kolvar::Zodan
