/*
 * Holds what the free page needs between calls: its scene references and texts, the advert state
 * with its timer, the saved gift flags and one pending visit to a social page. Buttons enter
 * through the registered operations, while the private overrides and the focus listener move the
 * states on.
 */
#pragma once

#include <string>

#include "core/storage/saved.h"
#include "engine/content/asset.h"
#include "engine/platform/date_time.h"
#include "engine/scene/component.h"

namespace kolvar {

class Sprite;
class Text;

/// The currency shop's free page: a rewarded advert that comes back after a delay, one-time gifts
/// for visiting the game's two social pages, and one for sharing the game.
class CurrencyShop_FreeTab : public Component {
 public:
  // Availble offers an advert, NotAvailble means the delay is over but no advert is ready, and
  // Timer means the delay still runs.
  enum class AdState { Availble = 0, NotAvailble = 1, Timer = 2 };

  Ref<Node> Ad_NotAvailble, Ad_Timer, AdAvailble;
  Ref<Text> Ad_TimerText;
  Ref<Text> Ad_RewardCoinText;
  Ref<Text> TelegramCoinTex, InstagramCoinText, ShareCoinText;
  Ref<Node> TelegramTick, InstagramTick, ShareTick;
  Ref<Node> TelegramButton, InstagramButton;  ///< Hidden while their address is empty.
  Asset<Sprite> ImageForShare, ImageForShareMyket;
  std::string TelegramURL, InstagramURL;
  std::string ShareSubject, ShareDesc, ShareDescMyket;
  // A visit must last longer than this, counted from the click to the return of focus.
  int SecondToConfirm = 3;

  AdState CurrentState = AdState::Availble;
  // Seconds left in Timer, but seconds since the last look in NotAvailble.
  float currentTimer = 0;

  Saved<bool> TelegramEarned{"TelegramEarned"};
  Saved<bool> InstagramEarned{"InstagramEarned"};
  Saved<bool> ShareEarned{"ShareEarned"};

  void Refresh();
  void OnClickShowAd();
  void OnTelegramClick();
  void OnInstagramClick();
  void OnShareClick();
  // Only one visit is pending at a time: a new call replaces the type and start time of the one
  // before.
  void checkFocus(int type);
  void focusIsCorrect();

  KOLVAR_FIELDS(Ad_NotAvailble, Ad_Timer, AdAvailble, Ad_TimerText, Ad_RewardCoinText,
                TelegramCoinTex, InstagramCoinText, ShareCoinText, TelegramTick, InstagramTick,
                ShareTick, Optional(TelegramButton), Optional(InstagramButton),
                Optional(ImageForShare), Optional(ImageForShareMyket), TelegramURL, InstagramURL,
                ShareSubject, ShareDesc, ShareDescMyket, SecondToConfirm)
  KOLVAR_OPERATIONS(Refresh, OnClickShowAd, OnTelegramClick, OnInstagramClick, OnShareClick)

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnFocus(bool focused);

  bool checkingFocus = false;
  // Focus was lost after the check was armed; without that, a gain of focus is ignored.
  bool isOut = false;
  DateTime startTime;
  int currentType = 0;
  bool listening_ = false;
};

}  // namespace kolvar
