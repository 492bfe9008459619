#pragma once

#include <string>
#include <vector>

#include "core/online/interestial_ad_manager.h"
#include "engine/content/asset.h"

namespace kolvar {

class Image;
class Sprite;
class Text;

/// The game's own adverts: a card over the whole screen with one of the game's posters, which
/// counts down and then counts as watched. The player may close it early.
class HouseAdSystem : public InterestialAdSystemBase {
 public:
  Ref<Node> Card;  ///< Hidden while no advert shows.
  Ref<Image> Poster;
  Ref<Text> CountdownText;  ///< The whole seconds left.
  std::vector<Asset<Sprite>> Posters;
  float Seconds = 3;  ///< Real seconds, so that it counts down over a paused game too.

  bool IsAdAvailable() const override { return !Posters.empty() && !done_; }
  void ShowAd(AdCallback done, bool is_force) override;
  /// The close button: the advert was not watched to its end.
  void Close() { Finish(AdShowResult::CancelledByUser); }

  KOLVAR_FIELDS(Card, Poster, CountdownText, Posters, Seconds)
  KOLVAR_OPERATIONS(Close)

 private:
  void OnCreate() override { Card->SetActive(false); }

  Sequence CountDown();
  void Finish(AdShowResult result);

  AdCallback done_;
};

}  // namespace kolvar
