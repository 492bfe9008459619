/*
 * Works out the coins earned while the game was closed. At start, the minutes since the saved
 * stamp are turned into coins by the worker's tier; while none wait, running frames renew the
 * stamp, and ResetCoin clears the coins and stamps afresh.
 */
#include "meta/rewards/offline_worker.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/content/register.h"
#include "engine/platform/clock.h"
#include "engine/scene/game_time.h"

namespace kolvar {

KOLVAR_COMPONENT(OfflineWorker)

namespace {

constexpr int64_t kTicksPerStampMinute = 600'000'000;
constexpr int64_t kTicksPerStampHour = 36'000'000'000;
constexpr int kHalfPayMinutes = 10;

int TierValue(const std::vector<int>& table, int tier) {
  // A tier outside the table is worth 0, so such a worker has neither income nor cap.
  return tier >= 0 && tier < std::ssize(table) ? table[tier] : 0;
}

}  // namespace

int OfflineWorker::MinutesOf(DateTime moment) {
  return static_cast<int>(moment.Ticks() / kTicksPerStampMinute);
}

int OfflineWorker::GetNowTime_InMinutes() { return MinutesOf(Clock::Now()); }

int OfflineWorker::GetNowTime_InHour() {
  return static_cast<int>(Clock::Now().Ticks() / kTicksPerStampHour);
}

int OfflineWorker::GetInComeInHour() const { return TierValue(InComeInHour, WorkerIndex); }

int OfflineWorker::GetMaxInCome() const { return TierValue(MaxInCome, WorkerIndex); }

int OfflineWorker::Earned(int rate, int cap, int minutes) {
  if (minutes < 1) return 0;  // The clock went back.
  // At 120 an hour, 30 minutes give 60 coins, while 5 minutes give 10, halved to 5. The cast comes
  // before the division, or a rate below 60 would become 0.
  float amount = static_cast<float>(rate) / 60 * static_cast<float>(minutes);
  if (minutes < kHalfPayMinutes) amount /= 2;
  // Capped while still a float: years away would not fit in an int.
  amount = std::clamp(amount, 0.f, static_cast<float>(std::max(cap, 0)));
  return RoundToInt(amount);
}

void OfflineWorker::OnStart() {
  const int64_t minutes =
      static_cast<int64_t>(GetNowTime_InMinutes()) + fakeMinutes - LastTimeInGame.Get();
  Log::Info("TimeOut: {}", minutes);
  // Summed in 64 bits and then narrowed; any negative span becomes -1, for which Earned pays
  // nothing.
  const int clamped = static_cast<int>(std::clamp<int64_t>(minutes, -1, INT32_MAX));
  coin_ = Earned(GetInComeInHour(), GetMaxInCome(), clamped);
  Log::Info("Coin: {}", coin_);
}

void OfflineWorker::OnFrame() {
  // While coins wait the stamp stays, so the time away keeps adding up until they are collected.
  if (coin_ > 0) return;
  if (Time::Now() - last_stamp_ <= SaveTimeStep) return;
  LastTimeInGame = GetNowTime_InMinutes();
}

void OfflineWorker::ResetCoin() {
  coin_ = 0;
  last_stamp_ = Time::Now();
  // The new stamp starts the next absence from now, so the time just paid for is not counted
  // again.
  LastTimeInGame = GetNowTime_InMinutes();
}

}  // namespace kolvar
