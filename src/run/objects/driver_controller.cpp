/*
 * Moves the driver between the taxi and the pavement and walks him there. Active sends a streak of
 * light to the landing spot and shows the figure when it arrives; the buttons set flags that
 * OnFrame turns into steps; touching the parcel calls back into PickUpShipment. Deactive hides
 * him, sends the streak to the taxi and reports the parcel on arrival. Init has to run first,
 * since the others use the figure that it makes. Refuelling shows and hides him without a flight.
 */
#include "run/objects/driver_controller.h"

#include <cmath>

#include "car/drive/car_movement.h"
#include "car/effects/car_trigger.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "run/control/game_play.h"
#include "run/input/driver_voice.h"
#include "run/objects/driver.h"
#include "run/objects/eo_passenger.h"
#include "run/world/lines.h"

namespace kolvar {

KOLVAR_COMPONENT(DriverController_Shipment)
KOLVAR_COMPONENT(DriverController)

namespace {

/// The driver's hand holds nothing, a parcel of the first or second kind, or the fuel can.
constexpr int kFuelCanHand = 3;
/// Seconds from the grab to the parcel leaving the pavement.
constexpr float kParcelHideDelay = 0.3f;

void Say(DriverVoice::VoiceType line) {
  GamePlay* run = GamePlay::Instance;
  if (run && run->MyDriverVoice) run->MyDriverVoice->Play(line);
}

}  // namespace

// The index must have a sprite, since at() throws on one out of range.
void DriverController_Shipment::Active(Vec3 position, int index) {
  MyRenderer->sprite = ShipmentSprites.at(index);
  GetNode()->SetPosition(position);
  GetNode()->SetActive(true);
}

void DriverController_Shipment::Deactive() { GetNode()->SetActive(false); }

void DriverController_Shipment::OnTriggerEnter(Collider& other) {
  if (other.GetNode()->Tag() != "Player") return;
  Parent->PickUpShipment();
  // Dropping a hide that is still pending leaves one, timed from the latest touch.
  CancelDelayed("Deactive");
  Delay("Deactive", kParcelHideDelay, [this] { Deactive(); });
}

void DriverController::Init(const Template<>& driver) {
  walk_right_ = walk_left_ = false;
  TrailParticle->Stop();
  Node* figure = driver.Instantiate(GetNode());
  MyDriver = figure->Get<Driver>();
  figure->SetActive(false);
  TrailParticlObj->SetActive(false);
  StartDriverObj->SetActive(false);
}

void DriverController::Active(bool near, bool is_shipment) {
  GamePlay& run = *GamePlay::Instance;
  Node& car = *run.MyCar->GetNode();
  walk_right_ = walk_left_ = false;
  const Vec3 spot(car.Position().x + SpawnOffsetProCar, 0, run._lines->SideWalksZ[near ? 1 : 0]);
  // With the default Length of 8, landing at x 50 lets him walk from 46 to 54.
  min_x_ = spot.x - Length / 2;
  max_x_ = spot.x + Length / 2;

  StartDriverObj->SetActive(false);
  MyDriver->GetNode()->SetPosition(spot);
  TrailParticle->Play();
  // The figure is placed before the flight because the streak reads its target's position every
  // frame; it is shown only when the flight ends.
  MoveTrail(car.Position(), MyDriver->GetNode(), [this, spot] {
    StartDriverParticle->SetPosition(spot);
    StartDriverObj->SetActive(true);
    MyDriver->Spawn(spot);
  });
  is_picked_ = false;

  const auto waiting = PassengersAs<EoPassenger>(run.MyCarTrigger->Passengers);
  if (is_shipment && !waiting.empty()) {
    shipment_index_ = waiting.front()->ShipmentIndex;
    // The parcel lies at either end with even odds, so he has half of Length to walk, 4 units by
    // default.
    const float end = Random::Value() < 0.5f ? min_x_ : max_x_;
    S->Active(Vec3(end, spot.y, spot.z), shipment_index_);
    Say(DriverVoice::VoiceType::bar);
  } else {
    S->Deactive();
    shipment_index_ = -1;
    Say(DriverVoice::VoiceType::piadeshodan);
  }
}

void DriverController::Deactive(Callback<bool> end) {
  walk_right_ = walk_left_ = false;
  MyDriver->GetNode()->SetActive(false);
  ReplayAppearEffect();
  // The target is the taxi's node and not a fixed point, so the streak still meets a taxi that
  // moves. The parcel is handed over only on arrival, before the caller hears of it.
  MoveTrail(MyDriver->GetNode()->Position(), GamePlay::Instance->MyCar->GetNode(),
            [this, end = std::move(end)] {
              TrailParticle->Stop();
              StartDriverObj->SetActive(false);
              const bool picked = is_picked_;
              if (picked) GamePlay::Instance->PickUpPassengerShipment();
              if (end) end(picked);
            });
}

void DriverController::ActiveForRefillFuel(Vec3 position) {
  walk_right_ = walk_left_ = false;
  StartDriverObj->SetActive(false);
  MyDriver->GetNode()->SetPosition(position);
  StartDriverParticle->SetPosition(position);
  StartDriverObj->SetActive(true);
  MyDriver->Spawn(position);
  MyDriver->MyAnimator->SetInteger("Hand", kFuelCanHand);
  Say(DriverVoice::VoiceType::benzin);
}

void DriverController::DeactiveForRefillFuel() {
  walk_right_ = walk_left_ = false;
  MyDriver->GetNode()->SetActive(false);
  ReplayAppearEffect();
  TrailParticle->Stop();
}

void DriverController::PickUpShipment() {
  is_picked_ = true;
  // Kind 0 becomes hand 1 and kind 1 becomes hand 2, which leaves 0 for the empty hand.
  MyDriver->MyAnimator->SetInteger("Hand", shipment_index_ + 1);
  MyDriver->MyAnimator->SetTrigger("Grab");
}

bool DriverController::IsOut() const { return MyDriver && MyDriver->GetNode()->IsActive(); }

void DriverController::OnClickRight_Down() {
  // At most one direction is held at a time. A press made while the other button is down is
  // dropped, and he needs a new press after that one is released.
  if (!walk_right_ && !walk_left_) walk_right_ = true;
}

void DriverController::OnClickLeft_Down() {
  if (!walk_right_ && !walk_left_) walk_left_ = true;
}

// TrailSpeed is a duration for each unit: 10 units at 0.2 take 2 seconds. The time is fixed at the
// start, even if the target moves. A new flight replaces one under way, whose callback is then
// never called.
void DriverController::MoveTrail(Vec3 start, Node* target, Callback<> end) {
  const float seconds = glm::distance(start, target->Position()) * TrailSpeed;
  TrailParticlObj->SetActive(false);
  TrailParticleParent->SetPosition(start);
  TrailParticlObj->SetActive(true);
  trail_ = Trail{start, target, 0, seconds, std::move(end)};
}

void DriverController::OnFrame() {
  const float dt = Time::Delta();
  if (trail_) StepTrail(dt);
  if (MyDriver) Walk(dt);
}

void DriverController::StepTrail(float dt) {
  Trail& trail = *trail_;
  trail.clock += dt;
  // A flight of no length counts as finished at its first step, which also avoids dividing by
  // zero.
  const float share = trail.seconds > 0 ? std::min(trail.clock / trail.seconds, 1.f) : 1.f;
  if (trail.target) {
    TrailParticleParent->SetPosition(glm::mix(trail.start, trail.target->Position(), share));
  }
  if (share < 1) return;
  // The callback is taken out and the flight cleared before the call, so a callback that starts
  // another flight does not have it wiped out here.
  Callback<> end = std::move(trail.end);
  trail_.reset();
  if (end) end();
}

void DriverController::Walk(float dt) {
  Node& figure = *MyDriver->GetNode();
  const float step = MyDriver->StepValue * dt;
  const float x = figure.Position().x;
  int state = 0;
  // A step that would pass the end is refused whole, not shortened: at x 53.95 with the end at 54,
  // a step of 0.06 leaves him standing at 53.95 in state 0.
  if (walk_right_ && x + step <= max_x_) {
    figure.SetLocalScale(Vec3(1, 1, 1));
    figure.SetX(x + step);
    state = 1;
  } else if (walk_left_ && x - step >= min_x_) {
    figure.SetLocalScale(Vec3(-1, 1, 1));
    figure.SetX(x - step);
    state = 1;
  }
  if (figure.IsActiveInWorld()) MyDriver->MyAnimator->SetInteger("State", state);
}

void DriverController::ReplayAppearEffect() {
  StartDriverObj->SetActive(false);
  StartDriverObj->SetActive(true);
}

}  // namespace kolvar
