/*
 * Keeps a list of the waiting passengers inside a volume that hangs on the car. Contacts add and
 * remove entries as colliders enter and leave, and a sweep about once a second drops those who
 * vanished inside the volume. A reader can therefore meet an entry that is empty or switched off
 * until the next sweep.
 */
#include "car/effects/car_trigger.h"

#include <algorithm>

#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace kolvar {

KOLVAR_COMPONENT(CarTrigger)
namespace {

/// Seconds between two clean-ups of passengers who have gone from the road.
constexpr float kCleanUpPeriod = 1;

/// The waiting passenger whose collider this is, or none.
Ref<PassengerPort> WaitingPassenger(Collider& collider) {
  Node& node = *collider.GetNode();
  if (node.Layer() != Layers::Index("EnvironmentObject") || node.Tag() != "Passenger") return {};
  return Ref<PassengerPort>::Cast(dynamic_cast<Object*>(node.Get<PassengerPort>()));
}

bool Lists(const PassengerList& list, const PassengerPort* passenger) {
  return std::ranges::any_of(list, [&](const auto& p) { return p.Get() == passenger; });
}

}  // namespace

void CarTrigger::Init(Node* car) {
  GetNode()->SetParent(car, Node::Keep::LocalPose);
  GetNode()->SetLocalPosition(Vec3(0));
}

void CarTrigger::OnTriggerEnter(Collider& other) {
  Ref<PassengerPort> passenger = WaitingPassenger(other);
  // The list holds a passenger once, however often an entry is reported, so that a single erase on
  // exit is enough.
  if (passenger && !Lists(Passengers, passenger.Get())) Passengers.push_back(passenger);
}

void CarTrigger::OnTriggerExit(Collider& other) {
  Ref<PassengerPort> passenger = WaitingPassenger(other);
  if (!passenger) return;
  std::erase_if(Passengers, [&](const auto& p) { return p.Get() == passenger.Get(); });
}

void CarTrigger::OnLateFrame() {
  since_clean_up_ += Time::Delta();
  if (since_clean_up_ <= kCleanUpPeriod) return;
  since_clean_up_ = 0;
  std::erase_if(Passengers, [](const Ref<PassengerPort>& passenger) {
    // The empty reference is tested first, since the call after it needs a live passenger.
    return !passenger || !passenger->PassengerNode().IsActiveInWorld();
  });
}

}  // namespace kolvar
