/*
 * Keeps a price table that static lookups read at once, and refreshes it over the network in two
 * steps. Creation merges the saved list over the built-in one. A fetch then downloads a short text
 * holding a base address, and after it the JSON price list at the address built from that base. A
 * non-empty answer replaces the saved list. Any fetch that is still the newest ends in Finish,
 * which rebuilds the table before it raises the events, so listeners already read the new prices.
 */
#include "meta/rewards/price_list.h"

#include "core/online/service_addresses.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/content/register.h"
#include "engine/platform/http.h"
#include "engine/platform/prefs.h"

namespace kolvar::Zodan {

KOLVAR_COMPONENT(ZodanPM)

namespace {

// Room reserved up front to spare rehashing, not a limit: a longer list still fits.
constexpr size_t kMapRoom = 128;
constexpr size_t kMaxConfigBytes = size_t{2} * 1024;
constexpr size_t kMaxPricesBytes = size_t{256} * 1024;

bool IsWebAddress(std::string_view address) {
  return address.starts_with("https://") || address.starts_with("http://");
}

Json ListJson(const std::vector<PriceEntry>& entries) {
  Json::List list;
  for (const PriceEntry& entry : entries) {
    list.emplace_back(
        Json::Map{{"purchaseId", entry.purchaseId}, {"priceRials", entry.priceRials}});
  }
  return Json::Map{{"list", Json(std::move(list))}};
}

}  // namespace

void ZodanPM::OnCreate() {
  // A second instance removes its own node and leaves before it touches the cache, so the first
  // one goes on answering lookups.
  if (Instance && Instance.Get() != this) {
    GetNode()->Destroy();
    return;
  }
  Instance = this;
  LoadCache();
  RebuildCurrent();
}

// Answers 0 when there is no instance, the id is empty or the table lacks it, so 0 has to be read
// as "not known".
int64_t ZodanPM::GetPriceById(const std::string& purchase_id) {
  if (!Instance || purchase_id.empty()) return 0;
  const auto found = Instance->prices_.find(purchase_id);
  return found == Instance->prices_.end() ? 0 : found->second;
}

int ZodanPM::GetPriceById_Toman(const std::string& purchase_id) {
  const int64_t rials = GetPriceById(purchase_id);
  if (rials == 0) return 0;
  // Through a float, as the store's labels always have: large sums come out rounded.
  const int64_t tomans = rials / 10;
  // A float holds whole numbers exactly up to 16,777,216, so 167,772,170 rials make 16,777,217
  // tomans and come out as 16,777,216.
  return static_cast<int>(static_cast<float>(tomans));
}

void ZodanPM::LoadCache() {
  cached_.clear();
  // The list counts only for the bundle it was saved under; after a change of bundleId the
  // built-in prices stand until a fetch succeeds.
  if (bundleId.empty() || Prefs::GetString(CacheBundleKey()) != bundleId) return;
  const std::string text = Prefs::GetString(CacheKey());
  if (text.empty()) return;
  const std::optional<Json> json = Json::Parse(text);
  if (!json || !json->IsMap()) return;
  const Json* list = json->Find("list");
  if (!list || !list->IsList()) return;
  for (const Json& item : list->AsList()) {
    if (!item.IsMap()) continue;
    const Json* id = item.Find("purchaseId");
    const Json* rials = item.Find("priceRials");
    // A malformed saved entry is passed over and the rest are kept, whereas ReadAnswer turns down
    // a whole answer for a price that is not an integer.
    if (!id || !id->IsString() || !rials || !rials->IsInteger()) continue;
    cached_.push_back({id->AsString(), rials->AsInt64()});
  }
}

void ZodanPM::SaveCache() {
  if (bundleId.empty()) return;
  Prefs::SetString(CacheBundleKey(), bundleId);
  Prefs::SetString(CacheKey(), ListJson(cached_).Dump());
  Prefs::Save();
}

void ZodanPM::ClearCache() {
  cached_.clear();
  // Saves the emptied list over the old one, so the next launch does not bring the cleared prices
  // back.
  SaveCache();
  RebuildCurrent();
}

// Built-in entries go in first and cached ones over them. Defaults A=1000 and B=2000 with cached
// B=2500 and C=300 give A=1000, B=2500 and C=300.
void ZodanPM::RebuildCurrent() {
  current_.clear();
  for (const PriceEntry& entry : defaultPrices) {
    if (!entry.purchaseId.empty()) current_.push_back(entry);
  }
  for (const PriceEntry& entry : cached_) {
    if (entry.purchaseId.empty()) continue;
    const auto same = std::ranges::find(current_, entry.purchaseId, &PriceEntry::purchaseId);
    if (same != current_.end()) {
      same->priceRials = entry.priceRials;
    } else {
      current_.push_back(entry);
    }
  }
  prices_.clear();
  prices_.reserve(kMapRoom);
  for (const PriceEntry& entry : current_) prices_[entry.purchaseId] = entry.priceRials;
}

std::optional<std::vector<PriceEntry>> ZodanPM::ReadAnswer(std::string_view body) {
  const std::optional<Json> json = Json::Parse(body);
  if (!json || !json->IsMap()) return std::nullopt;
  const Json* purchases = json->Find("purchases");
  if (!purchases || !purchases->IsList()) return std::nullopt;
  std::vector<PriceEntry> entries;
  for (const Json& purchase : purchases->AsList()) {
    if (!purchase.IsMap()) return std::nullopt;
    const Json* id = purchase.Find("purchase_id");
    const Json* rials = purchase.Find("price_rials");
    // Tested before the id, so a bad price rejects the whole answer even on an entry that would
    // have been skipped for having no id.
    if (!rials || !rials->IsInteger()) return std::nullopt;
    if (!id || !id->IsString() || id->AsString().empty()) continue;  // No id: skipped.
    entries.push_back({id->AsString(), rials->AsInt64()});
  }
  return entries;
}

std::string ZodanPM::FinalUrl(std::string base, const std::string& bundle) {
  // A base with the placeholder is used exactly as written apart from the bundle. Any other base
  // loses its trailing slashes first: "api//" with bundle "g1" becomes "api/games/g1/prices".
  if (base.find("{bundleId}") != base.npos) return ReplaceAll(base, "{bundleId}", bundle);
  while (base.ends_with('/')) base.pop_back();
  return base + "/games/" + bundle + "/prices";
}

void ZodanPM::ForceRefresh() {
  if (GetNode()->IsActive() && IsEnabled()) StartFetch();
}

void ZodanPM::StartFetch() {
  const int generation = ++generation_;  // An older fetch still under way is forgotten.
  // Only the flags are reset. The table keeps its prices, so lookups during the fetch still
  // answer.
  IsReady = false;
  LastFetchSucceeded = false;
  const std::string config = ServiceAddresses::Of("prices") + UrlConfig;
  // Without a bundle or a reachable address the fetch still finishes, so whoever waits for the
  // events hears of it, with false.
  if (bundleId.empty() || !Http::IsReachable(config)) return Finish(generation);
  Download(generation);
}

void ZodanPM::Download(int generation) {
  Log::Info("FetchAndApplyFromDestination");
  const HttpRequest request{.url = ServiceAddresses::Of("prices") + UrlConfig,
                            .timeout = ServiceAddresses::Timeout(),
                            .max_bytes = kMaxConfigBytes};
  Http::Send(this, request, [this, generation](const HttpResponse& config) {
    // A newer StartFetch has raised the counter if these differ. The late answer then leaves
    // without calling Finish, because the newer fetch raises its own events.
    if (generation != generation_) return;
    Log::Info("req.result: {}", config.Ok() ? "Success" : config.error);
    if (!config.Ok()) return Finish(generation);
    const std::string base(Trim(config.body));
    Log::Info("baseUrl: {}", base);
    // Only a web address is asked; a line break or anything else in it is not.
    if (base.empty() || !IsWebAddress(base) || base.find_first_of("\r\n\t ") != base.npos) {
      return Finish(generation);
    }
    const std::string final_url = FinalUrl(base, bundleId);
    Log::Info("finalUrl: {}", final_url);
    const HttpRequest prices{
        .url = final_url, .timeout = ServiceAddresses::Timeout(), .max_bytes = kMaxPricesBytes};
    Http::Send(this, prices, [this, generation](const HttpResponse& answer) {
      // Tested again, since another fetch may have started between the two requests.
      if (generation != generation_) return;
      if (answer.Ok()) {
        const auto entries = ReadAnswer(answer.body);
        Log::Info("response: {}", entries ? answer.body : "none");
        // An empty list counts as a failure, so it cannot wipe the cached prices.
        if (entries && !entries->empty()) {
          // The new list replaces the cache whole: a product missing from it falls back to its
          // built-in price, or to 0 if it has none.
          cached_ = *entries;
          SaveCache();
          LastFetchSucceeded = true;
        }
      }
      Finish(generation);
    });
  });
}

void ZodanPM::Finish(int generation) {
  if (generation != generation_) return;
  RebuildCurrent();
  IsReady = true;
  onLoadingFinished.Raise();
  LoadingFinished.Raise(LastFetchSucceeded);
}

}  // namespace kolvar::Zodan
