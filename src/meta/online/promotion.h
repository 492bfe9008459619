#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/content/template.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace kolvar {

class Image;
class Rect;
class Sprite;
class Text;

namespace ZodanPT {

/// The one banner of the promotion feed: another game, a teaser, or a coin gift claimed once.
struct BannerInfo {
  enum class Type { Promote = 0, ComingSoon = 1, FreeCoin = 2 };

  std::string bannerTitle, bundle;
  Type bannerType = Type::Promote;
  int repeat = 0;      ///< Most shows on this device; 0 for no limit.
  int repeatTime = 0;  ///< Least seconds of game time between shows.
  std::string bannerDesc, buttonText;
  std::string imageUrl_landscape, imageUrl_portrait, imageUrl_topBanner;
  std::string cafeUrl, myketUrl, baseUrl;
  int rewardCoin = 0;
  std::string rewardID;
  Asset<Sprite> image, topImage;
  float LastTimeShowed = 0;

  int ShowCount() const;
  bool IsClaimed() const;
  void Claim() const;
  bool CanShow() const;
  void SetShow();
  const std::string& getImageUrl(bool landscape, bool top) const;
};

/// One of the maker's other games on the more-games page.
struct GameInfo {
  std::string gameTitle, id;
  bool isNew = false;
  std::string imageUrl, cafeUrl, myketUrl;
  bool isAvailable = false;
  std::string buttonText;
  Asset<Sprite> image;
};

/// What a feed holds; none when it is cut short or not written as a feed.
struct Feed {
  bool hasBanner = false;
  BannerInfo banner;
  std::vector<GameInfo> games;
};
std::optional<Feed> ReadFeed(std::string_view text, const std::string& own_bundle);

/// The plain file name under which the picture at `url` is kept, or empty when it has none.
std::string PictureFileName(std::string_view url);
/// Whether the game may open the address: a web page or an app store's page.
bool IsOpenableAddress(std::string_view url);

class PromoteBanner : public Component {
 public:
  Ref<Node> _obj;
  Ref<Image> _bannerImg;
  Ref<Text> _descText;
  Ref<Text> _buttonText;
  Ref<Node> _buttonObj;

  void ShowBanner(const BannerInfo& banner, bool top);
  void Refresh();
  void OnClick();
  void OnClose() { _obj->SetActive(false); }

  KOLVAR_FIELDS(_obj, _bannerImg, _descText, _buttonText, _buttonObj)
  KOLVAR_OPERATIONS(OnClick, OnClose)

 private:
  const BannerInfo* banner_ = nullptr;
};

class PromoteStoreButton : public Component {
 public:
  Ref<Image> _iconImg;
  Ref<Text> _titleText;
  Ref<Text> _buttonText;
  Ref<Node> _newBadge;

  void Init(const GameInfo& game);
  void OnClick();

  KOLVAR_FIELDS(_iconImg, _titleText, _buttonText, _newBadge)
  KOLVAR_OPERATIONS(OnClick)

 private:
  GameInfo game_;
};

class PromoteStore : public Component {
 public:
  Ref<Node> _obj;
  Ref<PromoteBanner> _banner;
  Template<PromoteStoreButton> _button;
  Ref<Rect> _parent;
  int _lineCount = 3;
  float buttonSizeY = 130;
  Ref<Node> _emptyObj;  ///< Says that there is nothing to show yet.

  void Active(const BannerInfo& banner, const std::vector<GameInfo>& games);
  void OnClose() { _obj->SetActive(false); }

  KOLVAR_FIELDS(_obj, _banner, _button, _parent, _lineCount, buttonSizeY, Optional(_emptyObj))
  KOLVAR_OPERATIONS(OnClose)

 private:
  std::vector<Ref<Node>> buttons_;
};

/// One layout of the promotion, for a tall or a wide screen.
class PromoteBridge : public Component {
 public:
  Ref<Node> _obj;
  Ref<PromoteBanner> _banner;
  Ref<PromoteStore> _store;

  void Deactive();
  void ActiveBanner(const BannerInfo& banner) { _banner->ShowBanner(banner, false); }
  void ActiveStore(const BannerInfo& banner, const std::vector<GameInfo>& games) {
    _store->Active(banner, games);
  }

  KOLVAR_FIELDS(_obj, _banner, _store)
};

/// The maker's other games: a banner and a more-games page, all read from a line-based feed whose
/// pictures are kept on the device once fetched.
class PromoteSystem : public Component {
 public:
  enum class Market { Cafe = 0, Myket = 1, Other = 2 };

  static inline Ref<PromoteSystem> Instance;

  Market _market = Market::Cafe;
  std::string bundleID;
  std::string fileUrl = "/Products/Tarvo.xml";  ///< A path on the promotion service, or an address.
  Ref<PromoteBridge> _portraitBridge;
  Ref<PromoteBridge> _landscapeBridge;

  BannerInfo banner;
  std::vector<GameInfo> games;
  bool isReady = false;
  bool isBannerReady = false;

  Event<> OnReady;
  Event<int> OnRewardCoin;

  bool IsReady() const { return isReady; }
  void ShowBanner();
  void ShowStore();
  void OnBannerLinkClick();
  static bool SaveTextureToFile(const std::string& png, const std::string& path);
  static bool IsAppInstalled(const std::string&) { return false; }

  KOLVAR_FIELDS(_market, bundleID, fileUrl, Optional(_portraitBridge), _landscapeBridge)
  KOLVAR_OPERATIONS(ShowBanner, ShowStore, OnBannerLinkClick)

 private:
  void OnCreate() override;
  void OnStart() override { FetchFeed(); }
  void OnFrame() override;
  void FetchFeed();
  void FetchGamePosters();
  /// Fetches the pictures one after the other, from `step` on.
  void NextPicture(size_t step);
  void LoadPicture(const std::string& url, const std::string& folder, const std::string& title,
                   Callback<Asset<Sprite>, bool> done);

  Ref<PromoteBridge> _selectedBridge;
  bool has_banner_ = false;
};

}  // namespace ZodanPT
}  // namespace kolvar
