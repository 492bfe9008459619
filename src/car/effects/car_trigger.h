#pragma once

#include "car/ports.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace kolvar {

/// The volume beside the taxi from which passengers can be picked up. It notices colliders on
/// the layer "EnvironmentObject" whose node has the tag "Passenger" and a `PassengerPort`.
class CarTrigger : public Component, public ContactListener {
 public:
  PassengerList Passengers;  ///< In the order they came in.

  void Init(Node* car);

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnLateFrame() override;

  float since_clean_up_ = 0;
};

}  // namespace kolvar
