#pragma once

#include <string>
#include <vector>

#include "core/online/ad_show_result.h"
#include "core/storage/saved.h"
#include "engine/scene/component.h"

namespace kolvar {

/// Given an advert's outcome and its network's name.
using AdCallback = Callback<AdShowResult, const std::string&>;

/// The daily cap on adverts.
class AdTiming : public Component {
 public:
  static inline Ref<AdTiming> Instance;

  int LimitCount = 0;

  Saved<int> LastDay{"Ad_AdLastDay"};  ///< The day of the year that `AdCount` counts.
  Saved<int> AdCount{"Ad_AdCount"};

  /// Starts a new count on a new day.
  void Refresh();
  bool CanPlay();

  KOLVAR_FIELDS(LimitCount)

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override { Refresh(); }
};

/// One source of adverts.
class InterestialAdSystemBase : public Component {
 public:
  std::string systemName;
  bool ManualEnabled = true;
  bool systemEnabled = true;  ///< Set by the manager from its saved switches.

  /// Both switches; not the component's own.
  bool IsEnabled() const { return ManualEnabled && systemEnabled; }

  virtual bool IsAdAvailable() const = 0;
  /// Must call `done` exactly once.
  virtual void ShowAd(AdCallback done, bool is_force) = 0;

  KOLVAR_FIELDS(systemName, ManualEnabled)

 protected:
  bool isAvailable = false;  ///< For the subclass's own use.
};

/// Decides whether an advert may show, and hands the request to the first source that has one.
class InterestialAdManager : public Component {
 public:
  static inline Ref<InterestialAdManager> Instance;

  std::vector<Ref<InterestialAdSystemBase>> adSystems;  ///< By priority; at most 31.
  bool TimingAd = false;                                ///< Whether the cool-down applies.
  int TimeToShow = 300;                                 ///< The cool-down, in seconds of game time.

  Event<AdShowResult, const std::string&> OnAdCompleted;

  /// Does not look at the daily cap: ask `AdTiming::CanPlay` too.
  bool IsAdAvailable() const { return ReadySystem() != nullptr; }
  /// Every caller is answered once; one who asks during another advert gets `Failed` at once.
  /// A forced advert does not start the cool-down.
  void ShowAd(AdCallback done_method, const std::string& place, bool is_force);
  /// Bit i switches source i off, on this device and for good.
  void SetDisabledSystems(int number);

  KOLVAR_FIELDS(adSystems, TimingAd, TimeToShow)

 private:
  void OnCreate() override;
  void OnStart() override;

  InterestialAdSystemBase* ReadySystem() const;
  void ApplyDisabledSystems();
  void Finish(AdShowResult result, const std::string& network);

  Saved<int> disabled_systems_{"adsdisbled", 0, SavedFor::Device};
  double lastTime = 0;  ///< When the last advert that was not forced began.
  bool is_showing_ = false;
  std::string currentAdPlace;
  bool currentAdIsForce = false;
  AdCallback doneMethod;
};

/// Marks the node that holds the advert sources; it does nothing.
class VantoAdsHelper : public Component {};

}  // namespace kolvar
