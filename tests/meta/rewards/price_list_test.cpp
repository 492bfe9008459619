/*
 * Checks how shop prices in rials are addressed, parsed, cached and converted to toman. The format
 * test calls the static helpers directly. The others seed the cache in Prefs, boot, wait for
 * IsReady, and then compare LastFetchSucceeded with the price served and the cache left behind.
 * Distinct amounts tell the sources apart: built-in defaults, the cache, and the service's answer.
 */
#include "meta/rewards/price_list.h"

#include "core/online/online_test.h"
#include "core/online/service_addresses.h"
#include "engine/platform/http.h"
#include "engine/platform/prefs.h"

namespace kolvar {
namespace {

using Zodan::PriceEntry;
using Zodan::ZodanPM;

TEST(PriceListFormat, TheFinalAddressFollowsTheBaseAndTomanDropTheLastDigit) {
  // Without a placeholder, trailing slashes are trimmed and the games path is appended; with
  // {bundleId} in the base, both occurrences are replaced and nothing is appended.
  EXPECT_EQ(ZodanPM::FinalUrl("https://p.example/api//", "game"),
            "https://p.example/api/games/game/prices");
  EXPECT_EQ(ZodanPM::FinalUrl("https://p.example/{bundleId}/x/{bundleId}", "g"),
            "https://p.example/g/x/g");
  // Nine billion does not fit in 32 bits, so this also holds the parser to a wider integer.
  const auto read = ZodanPM::ReadAnswer(
      R"({"bundle_id": "g", "purchases": [{"purchase_id": "a", "price_rials": 9000000000},)"
      R"( {"purchase_id": "", "price_rials": 5}]})");
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 1u) << "a purchase without an id is skipped";
  EXPECT_EQ((*read)[0].priceRials, 9'000'000'000);
  // Empty text, cut JSON, an array at the top and a price given as a string each refuse the whole
  // answer, unlike the blank id above, which drops one entry.
  for (const char* bad : {"", R"({"purchases": [{"purchase_id": "a", "price_r)", "[1, 2]",
                          R"({"purchases": [{"purchase_id": "a", "price_rials": "10"}]})"}) {
    EXPECT_FALSE(ZodanPM::ReadAnswer(bad)) << bad;
  }
}

class PriceListTest : public OnlineTest {
 protected:
  ZodanPM& Prices() { return *ZodanPM::Instance; }
  bool Ready() {
    return PlayUntil([this] { return Prices().IsReady; }, 20);
  }
  /// Serves a configuration file naming this machine, and `answer` as the prices.
  void ServeBad(const std::string& folder, std::string config_tail, std::string answer) {
    // The address is looked up when the request arrives, by which time PointAt below has run. The
    // tail and the answer are captured by value because the handlers outlive this call.
    server_.Get(folder + "/price/url.txt",
                [this, config_tail](const httplib::Request&, httplib::Response& response) {
                  response.set_content(ServiceAddresses::Of("prices") + config_tail, "text/plain");
                });
    server_.Get(folder + "/games/ir.kolvar.taxi/prices",
                [answer](const httplib::Request&, httplib::Response& response) {
                  response.set_content(answer, "application/json");
                });
    PointAt("prices", folder);
  }
};

TEST_F(PriceListTest, DefaultsAreOverlaidByTheCacheAndTomanAreWholeTenths) {
  Prefs::SetString("ZodanPM:CacheBundle", "ir.kolvar.taxi");
  Prefs::SetString("ZodanPM:Cache:ir.kolvar.taxi",
                   R"({"list": [{"purchaseId": "gem_2", "priceRials": 460000},)"
                   R"( {"purchaseId": "extra", "priceRials": 123456789},)"
                   R"( {"purchaseId": "minus", "priceRials": -25}]})");
  Http::SetOffline(true);
  Boot();
  ASSERT_TRUE(Ready());
  EXPECT_FALSE(Prices().LastFetchSucceeded);
  // gem_1 is absent from the cache and keeps its default, while gem_2 takes the cached amount.
  EXPECT_EQ(ZodanPM::GetPriceById("gem_1"), 100000);
  EXPECT_EQ(ZodanPM::GetPriceById("gem_2"), 460000);
  // Division by ten drops the remainder towards zero: 123456789 gives 12345678, and -25 gives -2,
  // not -3.
  EXPECT_EQ(ZodanPM::GetPriceById_Toman("extra"), 12345678);
  EXPECT_EQ(ZodanPM::GetPriceById_Toman("minus"), -2);
  EXPECT_EQ(ZodanPM::GetPriceById("nothing"), 0);
  // Offline mode is set through a static call, not the fixture, so the test switches it back
  // itself.
  Http::SetOffline(false);
}

TEST_F(PriceListTest, TheGamesOwnServiceAnswersOverHttpAndIsCached) {
  ServeOverLoopback();
  Prefs::SetString("ZodanPM:CacheBundle", "ir.kolvar.taxi");
  // The cached price of 1 must lose to the served one, and gem_4, missing here, must appear in the
  // cache once the fetch has succeeded.
  Prefs::SetString("ZodanPM:Cache:ir.kolvar.taxi",
                   R"({"list": [{"purchaseId": "gem_1", "priceRials": 1}]})");
  Boot();
  ASSERT_TRUE(Ready());
  EXPECT_TRUE(Prices().LastFetchSucceeded);
  EXPECT_EQ(ZodanPM::GetPriceById("gem_1"), 100000);
  EXPECT_EQ(ZodanPM::GetPriceById_Toman("gem_4"), 320000);
  EXPECT_NE(Prefs::GetString("ZodanPM:Cache:ir.kolvar.taxi").find("gem_4"), std::string::npos);
}

TEST_F(PriceListTest, ACutOrCarriageReturnedAnswerKeepsTheCache) {
  const std::string cache = R"({"list": [{"purchaseId": "gem_1", "priceRials": 7}]})";
  const std::string good = R"({"purchases": [{"purchase_id": "gem_1", "price_rials": 5}]})";
  int folder = 0;
  // The three cases are JSON cut mid-key, an address followed by a carriage return and a second
  // line, and a valid answer behind 300 KiB of blanks, which JSON itself would permit.
  for (const auto& [tail, answer] : std::vector<std::pair<std::string, std::string>>{
           {"", R"({"purchases": [{"purchase_id": "gem_1", "price_)"},
           {"\r\nfile:///etc", good},
           {"", std::string(300 * 1024, ' ') + good}}) {
    // Each case gets its own folder because the server keeps earlier handlers and the first match
    // answers.
    ServeBad("/bad" + std::to_string(folder++), tail, answer);
    Prefs::SetString("ZodanPM:CacheBundle", "ir.kolvar.taxi");
    Prefs::SetString("ZodanPM:Cache:ir.kolvar.taxi", cache);
    Boot();
    ASSERT_TRUE(Ready());
    EXPECT_FALSE(Prices().LastFetchSucceeded);
    // 7 is neither the default of 100000 nor the served 5, so it can only come from the cache.
    EXPECT_EQ(ZodanPM::GetPriceById("gem_1"), 7);
    EXPECT_EQ(Prefs::GetString("ZodanPM:Cache:ir.kolvar.taxi"), cache);
  }
}

}  // namespace
}  // namespace kolvar
