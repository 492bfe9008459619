/*
 * Brings passengers into the taxi and lets them out again, with a puff and a change in the mirror.
 * Boarding starts from the car trigger's list and goes through the car, while OnPassengerEnter
 * adds the effects. Leaving runs in steps: out of the mirror first, then out of the cab, and the
 * caller is told when the last one is out.
 */
#include "car/drive/car_movement.h"
#include "car/effects/car_trigger.h"
#include "core/ui/alert_message.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "run/control/game_play.h"
#include "run/objects/eo_passenger.h"

namespace kolvar {

namespace {

/// How high above a passenger the puff of boarding or leaving appears, and for how long.
constexpr float kPuffHeight = 0.7f;
constexpr float kPuffSeconds = 5;
/// How far along the kerb from the taxi someone may get out.
constexpr float kExitSpread = 1;

}  // namespace

void GamePlay::CheckForPassengerEnter() {
  if (!MyCar || !MyCarTrigger) return;
  const PassengerList& waiting = MyCarTrigger->Passengers;
  const auto candidates = PassengersAs<EoPassenger>(waiting);
  if (candidates.empty()) return;
  // Only the first in the list decides whether the car picks up, though the whole list is handed
  // over.
  EoPassenger& first = *candidates.front();
  if (!first.InCab && !MyCar->CarIsFull() && !first.IsUsed) {
    MyCar->PickUpPassenger(waiting);
    return;
  }
  // The flag keeps the notice from coming back on each check while the car stays full.
  if (MyCar->CarIsFull() && !isAlertCarIsFull) {
    isAlertCarIsFull = true;
    if (AlertMessage* toasts = AlertMessage::Instance) {
      toasts->ShowMessage(AlertMessage::MessageType::CarIsFull);
    }
  }
}

void GamePlay::OnPassengerEnter(PassengerPort& passenger, Vec3 boarded_from) {
  MakePuff(boarded_from);
  // Other kinds of passenger get the puff but no place in the mirror.
  if (auto* rider = dynamic_cast<EoPassenger*>(&passenger)) ShowInMirror(*rider, boarded_from);
}

void GamePlay::MakePuff(Vec3 at) {
  if (!EnterPassengerParticlePrefab) return;
  Node* puff = EnterPassengerParticlePrefab.Instantiate(at + Vec3(0, kPuffHeight, 0), kNoRotation);
  // The puff may be destroyed before its 5 seconds are over, so the delay holds a reference that
  // it can test.
  const Ref<Node> later = puff;
  Delay(kPuffSeconds, [later] {
    if (later) later->Destroy();
  });
}

void GamePlay::PassengersWantToExit(Callback<> done, const PassengerList& passengers) {
  const auto leaving = PassengersAs<EoPassenger>(passengers);
  Log::Info("Count Of Exiting passenger:{}", leaving.size());
  // Shared by the callbacks, which run after this method has returned. With 3 riders it falls from
  // 3 to 0, and the last one out calls done.
  auto remaining = std::make_shared<size_t>(leaving.size());
  auto shared_done = std::make_shared<Callback<>>(std::move(done));
  for (EoPassenger* passenger : leaving) {
    Vec3 exit = MyCar->GetNode()->Position();
    // A taxi at x 20 lets riders out between 19 and 21, so they do not all stand on one spot.
    exit.x += Random::Range(-kExitSpread, kExitSpread);
    const Ref<EoPassenger> rider = passenger;
    TakeOutOfMirror(*passenger, exit, [this, rider, exit, remaining, shared_done] {
      if (!rider) return;
      rider->ExitCab(exit, rider->IsAngry, [this, remaining, shared_done] {
        if (--*remaining == 0 && *shared_done) (*shared_done)();
        ++PassengerCount;
      });
      MakePuff(rider->GetNode()->Position());
    });
  }
}

}  // namespace kolvar
