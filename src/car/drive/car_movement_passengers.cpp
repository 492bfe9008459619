/*
 * Takes passengers aboard, lets them out and watches for near misses while the car drives.
 * Boarding and drop-off work alike: the car is put in the Passenger state, someone else does the
 * walking, and a callback updates the car and lets it go on through DriveOnAfterStop, unless a
 * season's day has ended. While they ride, StepTripMeters feeds the passengers the distance that
 * makes them ready to leave. A near miss takes two steps: ProbeNearMiss picks a candidate and
 * SetNearMiss reports it later.
 */
#include <algorithm>

#include "car/drive/car_movement.h"
#include "car/drive/tuning.h"
#include "core/boot/main_manager.h"
#include "core/quests/quest_manager.h"
#include "core/tables/specials_db.h"
#include "engine/base/log.h"
#include "engine/physics/physics.h"

namespace kolvar {
namespace {

/// The near-miss ray starts this far ahead of the car's origin, past its nose, and at the height
/// of a bumper, so that it meets the cars beside the taxi and never the taxi itself.
constexpr float kProbeAhead = 1.7f;
constexpr float kProbeHeight = 0.5f;

float AlongRoad(const Node& a, const Node& b) { return std::abs(a.Position().x - b.Position().x); }

}  // namespace

int CarMovement::GetCapacity() const {
  const bool extra_seat = SpecialsDB::Instance->IsBought(SpecialsDB::Type::ExtraPassenger);
  temp_capacity_ = MaxCapacity + (extra_seat ? 1 : 0);
  return temp_capacity_;
}

bool CarMovement::CarIsFull() const { return static_cast<int>(Passengers.size()) == GetCapacity(); }

// Looks only at the front of the waiting list. Someone near enough boards now, someone farther off
// is only remembered for Horn, and beyond the horn distance nothing happens. Capacity is not
// checked here, so the caller asks CarIsFull first.
void CarMovement::PickUpPassenger(const PassengerList& waiting) {
  if (state_ == CarState::Passenger || state_ == CarState::DriverOut) return;
  if (waiting.empty() || !waiting.front()) return;
  Ref<PassengerPort> passenger = waiting.front();
  if (PassengerCanEnterWithHorn && PassengerCanEnterWithHorn.Get() != passenger.Get())
    PassengerCanEnterWithHorn = nullptr;

  const NecessaryInfo& tuning = Tuning();
  const float distance = AlongRoad(passenger->PassengerNode(), *GetNode());
  if (distance <= tuning.PassengerMinDistanceToEnter) {
    SetCurrentState(CarState::Passenger);
    // Taken before EnterCab, which may move or hide the figure, so that the run still learns where
    // the passenger stood.
    Node* figure = passenger->VisualTransform.Get();
    const Vec3 boarded_from = figure ? figure->Position() : passenger->PassengerNode().Position();
    passenger->EnterCab(Guard(this, [this, passenger, boarded_from] {
      DriveOnAfterStop();
      if (!passenger) return;
      // A second callback for the same passenger must not seat them twice, since each entry takes
      // up a seat.
      const bool aboard = std::ranges::any_of(
          Passengers, [&](const Ref<PassengerPort>& p) { return p.Get() == passenger.Get(); });
      if (aboard) return;
      Passengers.push_back(passenger);
      if (RunPort* run = Run()) run->OnPassengerEnter(*passenger, boarded_from);
    }));
  } else if (distance <= tuning.PassengerMaxDistanceToEnterWithHorn) {
    PassengerCanEnterWithHorn = passenger;
  }
}

void CarMovement::Horn() {
  if (QuestManager::Instance) QuestManager::Instance->Horn();
  if (RunPort* run = Run()) {
    run->HornForForawrdCar();
    run->MyCar_OnAbuseProbabiltity(Offenses::Horn);
  }
  // The distance is measured again because the car may have moved since PickUpPassenger remembered
  // them. Walk only brings them alongside; boarding takes another PickUpPassenger.
  PassengerPort* called = PassengerCanEnterWithHorn.Get();
  if (called && !called->InCab &&
      AlongRoad(called->PassengerNode(), *GetNode()) <=
          Tuning().PassengerMaxDistanceToEnterWithHorn)
    called->Walk(GetNode()->Position().x);
}

void CarMovement::CheckExitingPassengers() {
  if (checked_exits_) return;
  checked_exits_ = true;
  Log::Info("Check for exiting passenger.");
  PassengerList leaving;
  // Those who are ready are copied to the leaving list before they are erased, so their seats are
  // free before they have walked off.
  std::erase_if(Passengers, [&](const Ref<PassengerPort>& passenger) {
    if (!passenger || !passenger->IsReadyToExit) return false;
    leaving.push_back(passenger);
    return true;
  });
  if (leaving.empty()) return;
  SetCurrentState(CarState::Passenger);
  const int count = static_cast<int>(leaving.size());
  if (RunPort* run = Run())
    run->PassengersWantToExit(Guard(this, [this, count] { FinishDropOff(count); }), leaving);
}

void CarMovement::FinishDropOff(int count) {
  SeasonPort* season = SeasonPort::Attached.Get();
  if (MainManager::Instance && MainManager::Instance->IsRamdanGame && season) {
    season->AddPassenger(count, Guard(this, [this](bool day_done) {
                           if (!day_done) {
                             DriveOnAfterStop();
                             return;
                           }
                           SetCurrentState(CarState::Off);
                           // Looked up afresh, since the season may have gone by the time this
                           // callback runs.
                           if (SeasonPort* season = SeasonPort::Attached.Get())
                             season->OpenGameOver();
                         }));
    return;
  }
  DriveOnAfterStop();
}

void CarMovement::DriveOnAfterStop() {
  // The car may have crashed, stalled or taken off while the passengers were busy.
  if (state_ == CarState::Crash || state_ == CarState::Off || state_ == CarState::Fly) return;
  // The brake is read now, not when the stop began, so a pedal still down keeps the car braking.
  SetCurrentState(brake_held_ ? CarState::Braking : CarState::Moving);
}

void CarMovement::StepTripMeters() {
  const float x = GetNode()->Position().x;
  // Moving from x 100 to 100.5 gives each passenger 0.5. The mark moves on even with nobody
  // aboard, so a newcomer is not charged for earlier road.
  const float dx = x - last_meter_x_;
  for (const auto& passenger : Passengers) {
    if (passenger) passenger->UpdateDistance(dx);
  }
  last_meter_x_ = x;
}

void CarMovement::ProbeNearMiss() {
  // Cleared first, so that a probe that finds nothing leaves no candidate from an earlier lane
  // change.
  near_miss_candidate_ = nullptr;
  RunPort* run = Run();
  if (!run) return;
  const Vec3 from = GetNode()->Position() + Vec3(kProbeAhead, kProbeHeight, 0);
  const std::optional<RayHit> hit = Physics::CastRay(from, {1, 0, 0});
  if (!hit || !hit->collider || hit->distance > Tuning().NearMissDistance) return;
  Node* object = hit->collider->GetNode();
  if (object == last_near_miss_.Get() || !run->CountsForNearMiss(*object)) return;
  near_miss_candidate_ = object;
}

void CarMovement::SetNearMiss() {
  if (state_ == CarState::Off || state_ == CarState::Crash) return;
  Node* candidate = near_miss_candidate_.Get();
  // The object reported last does not count again until another one has been reported.
  if (!candidate || candidate == last_near_miss_.Get()) return;
  last_near_miss_ = candidate;
  if (RunPort* run = Run()) run->SetNearMiss(false, *candidate);
}

}  // namespace kolvar
