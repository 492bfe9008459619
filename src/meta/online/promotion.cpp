/*
 * Downloads a line-based feed of one banner and a list of games, then gets their pictures and
 * shows them as a banner or a store page. FetchFeed has ReadFeed turn the text into data, and
 * NextPicture then walks through the pictures one by one. Only the end of that walk sets isReady,
 * without which ShowBanner and ShowStore do nothing. The views draw the system's banner and games
 * through the selected bridge, and banner clicks come back through Instance. Show counts and
 * claims live in Prefs, under keys made from the feed's own texts.
 */
#include "meta/online/promotion.h"

#include <filesystem>
#include <fstream>

#include "core/online/service_addresses.h"
#include "core/text/persian_lang.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/content/register.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/http.h"
#include "engine/platform/prefs.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/game_time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace kolvar::ZodanPT {

KOLVAR_COMPONENT(PromoteBanner)
KOLVAR_COMPONENT(PromoteStoreButton)
KOLVAR_COMPONENT(PromoteStore)
KOLVAR_COMPONENT(PromoteBridge)
KOLVAR_COMPONENT(PromoteSystem)

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxFeedBytes = size_t{64} * 1024;
constexpr size_t kMaxPictureBytes = 2 << 20;
constexpr size_t kMaxFileName = 96;

std::string Lower(std::string text) {
  // The cast to unsigned char is needed because std::tolower has undefined behaviour for negative
  // values, which a plain char beyond ASCII may hold.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool IsWebAddress(std::string_view url) {
  return url.starts_with("https://") || url.starts_with("http://");
}

/// The lines of a feed, which are ended by line feeds alone.
class Lines {
 public:
  explicit Lines(std::string_view text) : lines_(Split(text, '\n')) {
    // A text that ends in a line feed splits into one empty piece too many; left in, ReadFeed
    // could take it for the title of another record and refuse the feed as cut short.
    if (!lines_.empty() && lines_.back().empty()) lines_.pop_back();
  }
  bool AtEnd() const { return at_ >= lines_.size(); }
  std::optional<std::string> Next() {
    if (AtEnd()) return std::nullopt;
    return lines_[at_++];
  }

 private:
  std::vector<std::string> lines_;
  size_t at_ = 0;
};

}  // namespace

// --- The feed ----------------------------------------------------------------------------------

std::optional<Feed> ReadFeed(std::string_view text, const std::string& own_bundle) {
  // A carriage return would stay at the end of its line and make comparisons such as the one of
  // type with "0" fail, so such a text is refused as a whole.
  if (text.find('\r') != text.npos) return std::nullopt;
  Lines lines(text);
  Feed feed;
  BannerInfo& banner = feed.banner;

  // The banner section; the last record wins.
  while (true) {
    // A banner record is 16 lines: title, bundle, type and the 13 in rest. The text may end only
    // before a title; with no text at all that gives a feed with hasBanner false.
    std::optional<std::string> title = lines.Next();
    if (!title) return feed;
    feed.hasBanner = true;
    banner.bannerTitle = *title;
    std::optional<std::string> bundle = lines.Next();
    if (!bundle) return std::nullopt;
    banner.bundle = *bundle;
    std::optional<std::string> type = lines.Next();
    if (!type) return std::nullopt;
    // Any other type leaves bannerType as it was, which is Promote or the type of the record
    // before, as all records fill the same banner.
    if (*type == "0") banner.bannerType = BannerInfo::Type::Promote;
    if (*type == "1") banner.bannerType = BannerInfo::Type::ComingSoon;
    if (*type == "2") banner.bannerType = BannerInfo::Type::FreeCoin;
    std::array<std::optional<std::string>, 13> rest;
    for (auto& line : rest) {
      line = lines.Next();
      if (!line) return std::nullopt;  // Cut short inside a banner.
    }
    const auto repeat = ParseInt(*rest[0]), repeat_time = ParseInt(*rest[1]);
    const auto coins = ParseInt(*rest[10]);
    if (!repeat || !repeat_time || !coins) return std::nullopt;
    banner.repeat = *repeat;
    banner.repeatTime = *repeat_time;
    banner.bannerDesc = *rest[2];
    banner.buttonText = *rest[3];
    banner.imageUrl_landscape = *rest[4];
    banner.imageUrl_portrait = *rest[5];
    banner.imageUrl_topBanner = *rest[6];
    banner.cafeUrl = *rest[7];
    banner.myketUrl = *rest[8];
    banner.baseUrl = *rest[9];
    banner.rewardCoin = *coins;
    banner.rewardID = *rest[11];
    // The sixteenth line closes the record: one that starts with a star leads on to the games, any
    // other lets another banner record follow.
    if (rest[12]->starts_with("*")) break;
  }

  // The games, to the end of the text.
  while (true) {
    std::optional<std::string> title = lines.Next();
    if (!title) return feed;
    GameInfo game;
    game.gameTitle = *title;
    std::array<std::optional<std::string>, 6> fields;
    for (auto& line : fields) {
      line = lines.Next();
      if (!line) return std::nullopt;
    }
    game.id = *fields[0];
    game.isNew = *fields[1] == "1";
    game.imageUrl = *fields[2];
    game.cafeUrl = *fields[3];
    game.myketUrl = *fields[4];
    game.isAvailable = *fields[5] == "1";
    // An eighth line that starts with a star ends the game without a button text. Otherwise it is
    // the button text and a ninth line is dropped; a text that ends after seven lines still yields
    // its game.
    std::optional<std::string> last = lines.Next();
    if (last && !last->starts_with("*")) {
      game.buttonText = *last;
      lines.Next();  // Whatever follows the button text.
    }
    if (game.id != own_bundle) feed.games.push_back(std::move(game));
    if (!last) return feed;
  }
}

std::string PictureFileName(std::string_view url) {
  // Cut before the last slash is sought, so that a slash inside a query is not taken for a folder:
  // a/icon.png?from=b/c gives icon.png.
  url = url.substr(0, url.find_first_of("?#"));
  const size_t slash = url.rfind('/');
  std::string name(slash == url.npos ? url : url.substr(slash + 1));
  // Only a plain name stays: no folders, no hidden files, nothing the file system reads specially.
  std::erase_if(name, [](char c) {
    return !(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-');
  });
  while (name.starts_with('.')) name.erase(0, 1);
  if (name.size() > kMaxFileName) name.resize(kMaxFileName);
  return name;
}

bool IsOpenableAddress(std::string_view url) {
  return IsWebAddress(url) || url.starts_with("bazaar://") || url.starts_with("myket://") ||
         url.starts_with("market://");
}

// --- The banner's record -----------------------------------------------------------------------

int BannerInfo::ShowCount() const { return Prefs::GetInt(bannerTitle + "showCount"); }

bool BannerInfo::IsClaimed() const { return Prefs::GetInt(rewardID + "cla") == 1; }

// The mark is keyed by rewardID, so a feed with a new rewardID offers its gift afresh, whatever
// the title.
void BannerInfo::Claim() const { Prefs::SetInt(rewardID + "cla", 1); }

// An unclaimed coin gift ignores both limits. For the rest, repeat 3 stops after the third show,
// and with repeatTime 60 a banner shown at second 100 may come back at 160. LastTimeShowed 0 means
// not shown since the feed was read, as only the count goes into Prefs.
bool BannerInfo::CanShow() const {
  if (bannerType == Type::FreeCoin && !IsClaimed()) return true;
  if (repeat > 0 && ShowCount() >= repeat) return false;
  if (LastTimeShowed != 0 && repeatTime != 0 &&
      Time::Now() < LastTimeShowed + static_cast<float>(repeatTime)) {
    return false;
  }
  return true;
}

void BannerInfo::SetShow() {
  Prefs::SetInt(bannerTitle + "showCount", ShowCount() + 1);
  LastTimeShowed = static_cast<float>(Time::Now());
}

const std::string& BannerInfo::getImageUrl(bool landscape, bool top) const {
  if (top) return imageUrl_topBanner;
  return landscape ? imageUrl_landscape : imageUrl_portrait;
}

// --- The views -----------------------------------------------------------------------------------

void PromoteBanner::ShowBanner(const BannerInfo& banner, bool top) {
  // Only the address is kept, so the banner must outlive its use here. PromoteSystem passes its
  // own member, which a new feed overwrites in place.
  banner_ = &banner;
  _obj->SetActive(true);
  const Asset<Sprite>& picture = top ? banner.topImage : banner.image;
  if (picture) _bannerImg->sprite = picture;
  _descText->text = PersianLang::GetText(banner.bannerDesc);
  _buttonText->text = PersianLang::GetText(banner.buttonText);
  _buttonObj->SetActive(banner.bannerType != BannerInfo::Type::ComingSoon);
  Refresh();
}

void PromoteBanner::Refresh() {
  if (!banner_ || banner_->bannerType != BannerInfo::Type::FreeCoin) return;
  _buttonText->text =
      PersianLang::GetText(banner_->IsClaimed() ? "دریافت شده" : banner_->buttonText);
}

void PromoteBanner::OnClick() {
  if (PromoteSystem::Instance) PromoteSystem::Instance->OnBannerLinkClick();
  Refresh();
}

void PromoteStoreButton::Init(const GameInfo& game) {
  game_ = game;
  if (game.image) _iconImg->sprite = game.image;
  _titleText->text = PersianLang::GetText(game.gameTitle);
  _buttonText->text = PersianLang::GetText(game.buttonText);
  _newBadge->SetActive(game.isNew);
}

void PromoteStoreButton::OnClick() {
  if (!game_.isAvailable || !PromoteSystem::Instance) return;
  const bool myket = PromoteSystem::Instance->_market == PromoteSystem::Market::Myket;
  const std::string& url = myket ? game_.myketUrl : game_.cafeUrl;
  if (IsOpenableAddress(url)) Application::OpenUrl(url);
}

void PromoteStore::Active(const BannerInfo& banner, const std::vector<GameInfo>& games) {
  for (const Ref<Node>& made : buttons_) {
    if (made) made->Destroy();
  }
  buttons_.clear();
  _obj->SetActive(true);
  if (banner.bannerTitle.empty()) {
    _banner->OnClose();  // A feed without a banner.
  } else {
    _banner->ShowBanner(banner, true);
  }
  if (_emptyObj) _emptyObj->SetActive(games.empty() && banner.bannerTitle.empty());
  for (const GameInfo& game : games) {
    PromoteStoreButton* button = _button.Instantiate(_parent->GetNode());
    button->Init(game);
    buttons_.emplace_back(button->GetNode());
  }
  // With the defaults, 7 games give 7 / 3 + 1 = 3 rows and a height of 390; no games still give
  // one row. The max keeps a _lineCount of 0 from dividing by zero.
  const int rows = static_cast<int>(games.size()) / std::max(_lineCount, 1) + 1;
  _parent->size = Vec2(0, buttonSizeY * static_cast<float>(rows));
}

void PromoteBridge::Deactive() {
  _banner->OnClose();
  _store->OnClose();
}

// --- The system ----------------------------------------------------------------------------------

void PromoteSystem::OnCreate() {
  Instance = this;
  const bool landscape = Screen::Height() < Screen::Width();
  // A scene without a portrait layout uses the landscape one on tall screens too. Both fields may
  // name the same bridge, and then it must not be destroyed, as it is the one selected.
  if (landscape || !_portraitBridge) {
    if (_portraitBridge && _portraitBridge.Get() != _landscapeBridge.Get()) {
      _portraitBridge->GetNode()->Destroy();
    }
    _selectedBridge = _landscapeBridge;
  } else {
    _landscapeBridge->GetNode()->Destroy();
    _selectedBridge = _portraitBridge;
  }
  _selectedBridge->Deactive();
}

void PromoteSystem::OnFrame() {
  if (!KOLVAR_DEBUG_KEYS) return;
  const Input& input = Input::Get();
  if (input.KeyPressed(Key::B)) ShowBanner();
  if (input.KeyPressed(Key::S)) ShowStore();
}

void PromoteSystem::FetchFeed() {
  const std::string url =
      IsWebAddress(fileUrl) ? fileUrl : ServiceAddresses::Of("promotion") + fileUrl;
  Http::Send(this, {.url = url, .timeout = ServiceAddresses::Timeout(), .max_bytes = kMaxFeedBytes},
             [this](const HttpResponse& answer) {
               if (!answer.Ok()) {
                 Log::Warning("Reading file error:{}", answer.error);
                 return;
               }
               Log::Info("{}", answer.body);
               std::optional<Feed> feed = ReadFeed(answer.body, bundleID);
               // Nothing is replaced until the whole feed has been read, so a failed request or an
               // unreadable feed leaves banner and games as they were and does not set isReady.
               if (!feed) {
                 Log::Warning("The promotion feed could not be read");
                 return;
               }
               has_banner_ = feed->hasBanner;
               banner = std::move(feed->banner);
               games = std::move(feed->games);
               Log::Info("games fetched.");
               FetchGamePosters();
             });
}

void PromoteSystem::FetchGamePosters() { NextPicture(0); }

// Each step starts the next from its callback, also after a failure, so one missing picture does
// not keep isReady from being set. With 3 games, steps 2 to 4 load games[0] to games[2] and step 5
// ends the walk.
void PromoteSystem::NextPicture(size_t step) {
  const bool landscape = Screen::Height() < Screen::Width();
  // Steps: the banner's picture, its top picture, then each game's icon.
  if (step == 0 || step == 1) {
    const std::string& url = banner.getImageUrl(landscape, step == 1);
    if (!has_banner_ || url.empty()) return NextPicture(step + 1);
    return LoadPicture(url, "ZodanNuboAdsPoster", banner.bannerTitle,
                       [this, step](Asset<Sprite> picture, bool downloaded) {
                         if (picture) {
                           (step == 0 ? banner.image : banner.topImage) = picture;
                           isBannerReady = step == 1 || downloaded || banner.bundle != bundleID;
                         }
                         NextPicture(step + 1);
                       });
  }
  const size_t index = step - 2;
  if (index >= games.size()) {
    isReady = true;
    OnReady.Raise();
    return;
  }
  GameInfo& game = games[index];
  if (game.imageUrl.empty() || Lower(game.id) == bundleID) return NextPicture(step + 1);
  LoadPicture(game.imageUrl, "ZodanNuboAds", game.gameTitle,
              [this, step, index](Asset<Sprite> picture, bool) {
                // The index is captured and checked again because games is public and may have
                // changed by the time the picture arrives.
                if (picture && index < games.size()) games[index].image = picture;
                NextPicture(step + 1);
              });
}

// Tries the disk, then the web. NextPicture relies on done being called once on each path, with
// true only for a picture fresh from the web. For a picture on disk it is called before this
// method returns.
void PromoteSystem::LoadPicture(const std::string& url, const std::string& folder,
                                const std::string& title, Callback<Asset<Sprite>, bool> done) {
  const std::string name = PictureFileName(url);
  if (name.empty()) {
    Log::Warning("Error fetching file from local disk, game {}, image url= , error=no file name",
                 title);
    return done(nullptr, false);
  }
  const fs::path place = Application::DataFolder() / folder / name;
  std::error_code ignored;
  fs::create_directories(place.parent_path(), ignored);
  if (fs::exists(place, ignored)) {
    // A file that cannot be read as a picture falls through to the download, which overwrites it.
    if (std::optional<Picture> picture = Picture::Read(place)) {
      Log::Info("Poster of game {} fetched from local disk", title);
      return done(Sprite::Create(Asset<Texture>(Texture::Create(std::move(*picture))), Vec2(0)),
                  false);
    }
  }
  if (!IsWebAddress(url)) {
    Log::Warning(
        "Error fetching file from local disk, game {}, image url={} , error=not a web "
        "address",
        title, place.string());
    return done(nullptr, false);
  }
  Http::Send(
      this, {.url = url, .timeout = ServiceAddresses::Timeout(), .max_bytes = kMaxPictureBytes},
      [place, title, done = std::move(done)](const HttpResponse& answer) {
        std::optional<Picture> picture;
        if (answer.Ok()) picture = Picture::Decode(answer.body);
        if (!picture) {
          Log::Warning(
              "Error fetching file from local disk, game {}, image url={} , "
              "error={}",
              title, place.string(), answer.Ok() ? "not a picture" : answer.error);
          return done(nullptr, false);
        }
        // Encoded before the picture is moved into the texture below. The result is not checked: a
        // picture that could not be saved is still handed on.
        SaveTextureToFile(picture->EncodePng(), place.string());
        Log::Info("Poster of game {} fetched from internet", title);
        done(Sprite::Create(Asset<Texture>(Texture::Create(std::move(*picture))), Vec2(0)), true);
      });
}

bool PromoteSystem::SaveTextureToFile(const std::string& png, const std::string& path) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << png;
  return static_cast<bool>(file);
}

// SetShow comes after the checks, so only real shows use up repeat. The store page draws the same
// banner without counting it.
void PromoteSystem::ShowBanner() {
  if (!isReady || !isBannerReady || !banner.CanShow()) return;
  _selectedBridge->ActiveBanner(banner);
  banner.SetShow();
}

void PromoteSystem::ShowStore() {
  if (isReady) _selectedBridge->ActiveStore(banner, games);
}

void PromoteSystem::OnBannerLinkClick() {
  if (banner.bannerType == BannerInfo::Type::FreeCoin) {
    if (banner.IsClaimed()) return;
    // Stored only when someone is there to pay the coins.
    if (OnRewardCoin.ListenerCount() == 0) return;
    OnRewardCoin.Raise(banner.rewardCoin);
    banner.Claim();
    return;
  }
  // Other has an address of its own here, baseUrl, while the store buttons send both Cafe and
  // Other to cafeUrl.
  const std::string& url = _market == Market::Cafe    ? banner.cafeUrl
                           : _market == Market::Myket ? banner.myketUrl
                                                      : banner.baseUrl;
  if (IsOpenableAddress(url)) Application::OpenUrl(url);
}

}  // namespace kolvar::ZodanPT
