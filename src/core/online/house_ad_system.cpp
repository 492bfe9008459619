/*
 * Shows a random poster on a card and counts down, then reports it as watched. ShowAd keeps the
 * callback in done_ and needs at least one poster, so IsAdAvailable comes first. The countdown's
 * end and Close both lead to Finish, which does nothing without a callback.
 */
#include "core/online/house_ad_system.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(HouseAdSystem, InterestialAdSystemBase)

void HouseAdSystem::ShowAd(AdCallback done, bool /*is_force*/) {
  done_ = std::move(done);
  Poster->sprite = Posters[Random::Effects().Range(0, static_cast<int>(Posters.size()))];
  Card->SetActive(true);
  StopSequences();
  Run(CountDown());
}

Sequence HouseAdSystem::CountDown() {
  // With Seconds at 2.5 this shows 3, 2, 1 and waits 1, 1 and 0.5 seconds.
  for (float left = Seconds; left > 0; left -= 1) {
    CountdownText->text = std::to_string(static_cast<int>(std::ceil(left)));
    co_await RealSeconds(std::min(left, 1.f));
  }
  Finish(AdShowResult::Showed);
}

void HouseAdSystem::Finish(AdShowResult result) {
  if (!done_) return;
  StopSequences();
  Card->SetActive(false);
  CallOnce(done_, result, systemName);
}

}  // namespace kolvar
