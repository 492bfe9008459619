#pragma once

#include "engine/scene/object.h"

// What the run asks of the layers above. The higher class implements a port and points `Attached`
// at itself when it is created; an empty port means "not there".
namespace kolvar {

/// The seasonal event's pieces of the run's interface.
class SeasonMenuPort {
 public:
  static inline Ref<SeasonMenuPort> Attached;

  /// The count of passengers delivered today.
  virtual void ShowCounter() = 0;
  virtual void HideCounter() = 0;
  /// Switches off the event's own end-of-run page.
  virtual void HideGameOver() = 0;

 protected:
  ~SeasonMenuPort() = default;
};

/// The chest on the game-over page, which passengers' likes fill.
class LikeChestPort {
 public:
  static inline Ref<LikeChestPort> Attached;

  /// Shows the chest and adds the run's likes to it.
  virtual void Active(int likes) = 0;
  virtual void Deactive() = 0;

 protected:
  ~LikeChestPort() = default;
};

/// The driver's card, which the start page shows.
class DriverCardPort {
 public:
  static inline Ref<DriverCardPort> Attached;

  virtual void Show() = 0;
  virtual void Hide() = 0;

 protected:
  ~DriverCardPort() = default;
};

}  // namespace kolvar
