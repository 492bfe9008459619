#pragma once

#include <vector>

#include "core/storage/saved.h"
#include "engine/platform/date_time.h"
#include "engine/scene/component.h"

namespace kolvar {

/// The worker who drives for the player while the game is closed. Each launch turns the minutes
/// since the game last ran into coins at the tier's hourly rate; they wait, up to the tier's cap,
/// until the player collects them at the workers' stand in the neighbourhood.
class OfflineWorker : public Component {
 public:
  static inline Ref<OfflineWorker> Instance;

  std::vector<int> InComeInHour;  ///< Coins an hour, for each tier.
  std::vector<int> MaxInCome;     ///< The most coins that can wait, for each tier.
  int fakeMinutes = 0;            ///< Added to the clock at launch, to try the income.
  float SaveTimeStep = 120;       ///< Seconds between the stamps of a running game.

  /// The minute of the last time the game was running.
  Saved<int> LastTimeInGame{"OWLs"};
  /// The hired worker's tier, an index into both tables.
  Saved<int> WorkerIndex{"OWLs_WorkerIndex"};

  int Coin() const { return coin_; }
  bool IsCoinAvailble() const { return coin_ > 0; }
  int GetInComeInHour() const;
  int GetMaxInCome() const;

  /// The stand has paid: income starts again from now.
  void ResetCoin();
  void setVpn(bool /*show*/) {}

  /// Whole minutes of the local clock since the start of year 1.
  static int GetNowTime_InMinutes();
  static int GetNowTime_InHour();
  /// The coins that `minutes` away earn at `rate` an hour, at most `cap`.
  static int Earned(int rate, int cap, int minutes);

  KOLVAR_FIELDS(InComeInHour, MaxInCome, fakeMinutes, SaveTimeStep)
  KOLVAR_OPERATIONS(ResetCoin)

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
  void OnFrame() override;

  static int MinutesOf(DateTime moment);

  int coin_ = 0;
  double last_stamp_ = 0;
};

}  // namespace kolvar
