/*
 * Checks the promotion feed from its text form to a paid gift. The first tests call the parser and
 * the address helpers directly. The last one serves a feed and its pictures from a local HTTP
 * server, boots the game against it, then looks at the loaded pictures, the files kept on disk and
 * the coins handed to a listener.
 */
#include "meta/online/promotion.h"

#include <filesystem>

#include "core/online/online_test.h"
#include "core/online/service_addresses.h"
#include "engine/base/text.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "engine/render/picture.h"

namespace kolvar {
namespace {

using ZodanPT::BannerInfo;
using ZodanPT::PromoteSystem;
using ZodanPT::ReadFeed;

/// A coin-gift banner, then two games of which the second is this game itself.
std::string AFeed(const std::string& address) {
  // Fields are known by their line, so blank lines keep the place of empty ones. A * closes the
  // banner and the list of games, and a - parts one game from the next.
  return "Gift\nother.app\n2\n1\n0\nCoins for you\nTake\n" + address + "/p/wide.png\n" + address +
         "/p/tall.png\n" + address + "/p/top.png\n\n\n\n500\ngift-1\n*\n" +
         "Racer\nother.racer\n1\n" + address +
         "/p/sub/icon.png?x=1\nbazaar://racer\n\n1\nPlay\n-\n" + "Us\nir.kolvar.taxi\n0\n" +
         address + "/p/us.png\n\n\n1\n*\n";
}

TEST(PromotionFeed, BannerAndGamesAreReadAndAnythingCutShortIsRefused) {
  const auto feed = ReadFeed(AFeed("http://h"), "ir.kolvar.taxi");
  ASSERT_TRUE(feed);
  EXPECT_EQ(feed->banner.bannerType, BannerInfo::Type::FreeCoin);
  EXPECT_EQ(feed->banner.rewardCoin, 500);
  ASSERT_EQ(feed->games.size(), 1u) << "this game is left out";
  EXPECT_TRUE(feed->games[0].isNew);
  EXPECT_EQ(feed->games[0].buttonText, "Play");

  // An empty feed is a valid answer with nothing to promote, unlike one that is cut short.
  EXPECT_TRUE(ReadFeed("", "x"));
  const std::string cut = "Gift\nother\n2\n1\n";
  const std::string not_a_number = "Gift\no\n0\nlots\n0\n" + std::string(11, '\n') + "*\n";
  // This is the feed accepted above with other line ends, which is enough to have it refused.
  const std::string crlf = ReplaceAll(AFeed("http://h"), "\n", "\r\n");
  for (const std::string& bad : {cut, not_a_number, crlf}) {
    EXPECT_FALSE(ReadFeed(bad, "x")) << bad;
  }
}

TEST(PromotionFeed, PicturesKeepOnlyAPlainNameAndOnlyWebAndStoreAddressesOpen) {
  // The query goes first, or its slashes would make the name "y". Then the part after the last
  // slash is taken and the space dropped.
  EXPECT_EQ(ZodanPT::PictureFileName("http://h/a/../../b/ic on.png?x=/../y"), "icon.png");
  // Escapes are not decoded: the percent signs and the leading dots go, and the rest stays as one
  // name.
  EXPECT_EQ(ZodanPT::PictureFileName("http://h/..%2F..%2Fsecret"), "2F..2Fsecret");
  EXPECT_EQ(ZodanPT::PictureFileName("http://h/dir/"), "");
  EXPECT_TRUE(ZodanPT::IsOpenableAddress("https://example.invalid/game"));
  EXPECT_TRUE(ZodanPT::IsOpenableAddress("bazaar://details?id=x"));
  EXPECT_FALSE(ZodanPT::IsOpenableAddress("file:///etc/passwd"));
  EXPECT_FALSE(ZodanPT::IsOpenableAddress("javascript:alert(1)"));
}

class PromotionTest : public OnlineTest {
 protected:
  PromoteSystem& Promotion() { return *PromoteSystem::Instance; }
};

TEST_F(PromotionTest, AFeedOverHttpKeepsItsPicturesAndPaysItsGiftOnce) {
  Picture dot(glm::ivec2(4, 4), Rgba8{255, 194, 26, 255});
  const std::string png = dot.EncodePng();
  server_.Get("/feed/Products/Tarvo.xml", [](const httplib::Request&, httplib::Response& r) {
    // The address is looked up when the request arrives, by which time PointAt has set it.
    r.set_content(AFeed(ServiceAddresses::Of("promotion")), "text/plain");
  });
  server_.Get("/feed/p/(.*)", [png](const httplib::Request& request, httplib::Response& r) {
    if (request.path.ends_with("wide.png")) {
      r.set_content("not a picture", "image/png");
    } else {
      r.set_content(png, "image/png");
    }
  });
  // Nothing further down asks for the feed, so the routes and the address must be in place before
  // Boot.
  PointAt("promotion", "/feed");
  Boot();
  ASSERT_TRUE(PlayUntil([this] { return Promotion().IsReady(); }));
  EXPECT_FALSE(Promotion().banner.image) << "a picture that does not decode is dropped";
  EXPECT_TRUE(Promotion().isBannerReady) << "the top picture came";
  EXPECT_TRUE(Promotion().games.at(0).image);
  namespace fs = std::filesystem;
  // The feed gave this picture as /p/sub/icon.png?x=1; neither the folder nor the query reaches
  // the disk.
  EXPECT_TRUE(fs::exists(Application::DataFolder() / "ZodanNuboAds" / "icon.png"));
  EXPECT_TRUE(fs::exists(Application::DataFolder() / "ZodanNuboAdsPoster" / "top.png"));

  // With no one to pay it, the gift stays unclaimed.
  Promotion().OnBannerLinkClick();
  EXPECT_FALSE(Promotion().banner.IsClaimed());
  int paid = 0;
  Object wallet;
  Promotion().OnRewardCoin.Add(&wallet, [&paid](int coins) { paid += coins; });
  Promotion().OnBannerLinkClick();
  Promotion().OnBannerLinkClick();
  // Two clicks with a listener present still add up to one gift; a second payment would make
  // 1,000.
  EXPECT_EQ(paid, 500);
  EXPECT_TRUE(Promotion().banner.IsClaimed());
}

}  // namespace
}  // namespace kolvar
