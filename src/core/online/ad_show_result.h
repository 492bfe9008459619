#pragma once

namespace kolvar {

enum class AdShowResult { Failed, CancelledByUser, Showed, Installed, ReachLimit };

/// Whether the advert earns its reward.
constexpr bool WasWatched(AdShowResult result) {
  return result == AdShowResult::Showed || result == AdShowResult::Installed;
}

}  // namespace kolvar
