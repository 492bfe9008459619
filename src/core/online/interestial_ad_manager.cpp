/*
 * Holds adverts back by a daily cap, a cool-down and a switch on each source, then passes a
 * request to the first source that is ready. ShowAd stores the place, the force flag and the
 * callback, and Finish reads them back when the source answers, to count, report and reply.
 * Because there is one set of these fields, one advert runs at a time: is_showing_ makes
 * ReadySystem return null until Finish clears it.
 */
#include "core/online/interestial_ad_manager.h"

#include "core/online/bitwise_flag.h"
#include "core/online/event_collector.h"
#include "engine/base/log.h"
#include "engine/content/register.h"
#include "engine/platform/clock.h"

namespace kolvar {

KOLVAR_COMPONENT(AdTiming)
KOLVAR_COMPONENT(InterestialAdManager)
KOLVAR_COMPONENT(VantoAdsHelper)

void AdTiming::Refresh() {
  const int today = Clock::Now().DayOfYear();
  // Only equality is tested, so a clock moved to an earlier day starts a new count as well.
  if (LastDay == today) return;
  LastDay = today;
  AdCount = 0;
}

bool AdTiming::CanPlay() {
  Refresh();
  return AdCount < LimitCount;
}

void InterestialAdManager::OnCreate() {
  if (!Instance) Instance = this;
}

void InterestialAdManager::OnStart() {
  // Puts the last advert a full cool-down before time zero, so the first one need not wait: with
  // 300, -300 + 300 = 0.
  lastTime = -TimeToShow;
  ApplyDisabledSystems();
}

void InterestialAdManager::SetDisabledSystems(int number) {
  disabled_systems_ = number;
  ApplyDisabledSystems();
}

void InterestialAdManager::ApplyDisabledSystems() {
  const BitwiseFlag disabled = BitwiseFlag::FromInt(disabled_systems_);
  // Bits go by position in adSystems, so reordering the list changes what a saved number means.
  // The number 5, binary 101, turns off the first and third sources.
  for (int index = 0; const auto& system : adSystems)
    system->systemEnabled = !disabled.Item(index++);
}

InterestialAdSystemBase* InterestialAdManager::ReadySystem() const {
  if (is_showing_ || (TimingAd && Time::Now() < lastTime + TimeToShow)) return nullptr;
  for (const auto& system : adSystems) {
    if (system->IsEnabled() && system->IsAdAvailable()) return system;
  }
  return nullptr;
}

void InterestialAdManager::ShowAd(AdCallback done_method, const std::string& place, bool is_force) {
  if (!AdTiming::Instance->CanPlay()) return CallOnce(done_method, AdShowResult::ReachLimit, "");
  InterestialAdSystemBase* system = ReadySystem();
  if (!system) {
    Log::Info("Ad not available");
    return CallOnce(done_method, AdShowResult::Failed, "");
  }

  // From here to the call, all state is set first, because a source may answer from inside its own
  // ShowAd and Finish needs these values.
  if (!is_force) lastTime = Time::Now();
  is_showing_ = true;
  currentAdPlace = place;
  currentAdIsForce = is_force;
  doneMethod = std::move(done_method);
  system->ShowAd(Guard(this, [this](AdShowResult result,
                                    const std::string& network) { Finish(result, network); }),
                 is_force);
  EventCollector::RequestForWatchAd(system->systemName, place, is_force);
}

void InterestialAdManager::Finish(AdShowResult result, const std::string& network) {
  // Clears the flag and tests its old value in one step: a second answer is dropped, and the
  // callbacks below already find the manager free.
  if (!std::exchange(is_showing_, false)) return;

  // The books come first, because the caller may well ask for the next advert.
  if (WasWatched(result)) AdTiming::Instance->AdCount += 1;
  EventCollector::WatchedAd(network, currentAdPlace, currentAdIsForce, result);
  CallOnce(doneMethod, result, network);
  OnAdCompleted.Raise(result, network);
}

}  // namespace kolvar
