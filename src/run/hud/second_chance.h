#pragma once

#include <string>

#include "engine/scene/component.h"

namespace kolvar {

class Animator;
class Button;
class Image;
class Text;

/// After a crash or an arrest: drive on for coins, or for an advert on the run's first offer. A
/// cancel button comes after a countdown. The run's state switches it on and off.
class GamePlay_UI_TryAgain : public Component {
 public:
  Ref<Text> TimerText;
  Ref<Image> TimerFiLLImage;
  Ref<Text> CoinButtonText;
  Ref<Button> VideoButton;
  Ref<Node> CancelButtonObj;
  int TimerTime = 5;  ///< Seconds until the cancel button shows.
  // The two lines of the box when an advert fails or is cut short.
  std::string AdProblemText;
  std::string WatchToEndText;

  int Count = -1;  ///< Offers so far in this run; the scene loads with the page on, which makes 0.

  int Price() const;
  void OnCoinClick();
  void OnClickVideo();
  void OnCancelClick();

  KOLVAR_FIELDS(TimerText, TimerFiLLImage, CoinButtonText, VideoButton, CancelButtonObj, TimerTime,
                AdProblemText, WatchToEndText)
  KOLVAR_OPERATIONS(OnCoinClick, OnClickVideo, OnCancelClick)

 private:
  void OnEnable() override;
  void OnFrame() override;
  void ShowTimer();
  /// Once an offer is taken, taps wait for the next offer: the run takes a moment to move on.
  bool answered_ = false;
  float currentTime = 0;
};

/// Out of fuel: a tank for gems, or the end of the run.
class GamePlay_UI_TryAgainFuel : public Component {
 public:
  Ref<Node> Page;
  Ref<Text> PriceText;

  void Active();
  void Deactive() { Page->SetActive(false); }
  void OnBuyClick();
  void OnCloseClick();

  KOLVAR_FIELDS(Page, PriceText)
  KOLVAR_OPERATIONS(OnBuyClick, OnCloseClick)

 private:
  bool answered_ = false;
};

/// Out of fuel with the spare can aboard: the driver gets out and pours it in.
class GamePlay_UI_RefillFuelPage : public Component {
 public:
  Ref<Node> Page;
  Ref<Node> FirstPageObj;  ///< The offer.
  Ref<Node> FillPageObj;   ///< While he fills up.
  float TimeToFill = 2;    ///< Seconds of game time.

  void Active();
  void Deactive() { Page->SetActive(false); }
  void OnClickStart();
  void EndFilling();

  KOLVAR_FIELDS(Page, FirstPageObj, FillPageObj, TimeToFill)
  KOLVAR_OPERATIONS(OnClickStart)
};

/// A white flash over the screen while the road is reset for a second chance.
class GamePlay_UI_RefreshWhiteScreen : public Component {
 public:
  Ref<Node> Screen;
  Ref<Animator> MyAnimator;  ///< Shows when switched on; the trigger "Hide" fades it out.

  /// `end` runs when the screen is fully white.
  void Active(Callback<> end);
  /// `end` runs when it has faded out.
  void Deactive(Callback<> end);

  // Animation events.
  void OnActiveEnd() { CallOnce(shown_); }
  void EndHiding();

  KOLVAR_FIELDS(Screen, MyAnimator)
  KOLVAR_OPERATIONS(OnActiveEnd, EndHiding)

 private:
  Callback<> shown_;
  Callback<> hidden_;
};

}  // namespace kolvar
