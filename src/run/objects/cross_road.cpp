/*
 * Cycles a crossroad's light through green, yellow and red, and fines or rewards the player for
 * what he does at red. The crossroad holds the light and the once-only flags, which
 * InitTrafficSystem clears; the triggers read its state each frame and call back into it. A
 * trigger marked IsGood leads to the reward for standing still, one without the mark to the
 * ticket.
 */
#include "run/objects/cross_road.h"

#include "car/drive/car_movement.h"
#include "core/quests/quest_manager.h"
#include "engine/base/random.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "run/control/game_play.h"
#include "run/traffic/cross_road_car_npc.h"
#include "run/world/ground_piece.h"

namespace kolvar {

KOLVAR_COMPONENT(CrossRoad)
KOLVAR_COMPONENT(CrossRoadTicketTrigger)

namespace {

void ShowAll(const std::vector<Ref<Node>>& nodes, bool shown) {
  for (const Ref<Node>& node : nodes) {
    if (node) node->SetActive(shown);
  }
}

}  // namespace

void CrossRoad::OnStart() {
  SetLanes(lanes);
  InitTrafficSystem();
}

void CrossRoad::SetLanes(int count) {
  lanes = count;
  // A crossroad made in code for its light alone has no ground.
  if (center) center->SetLanes(count);
  if (up) up->SetLanes(kSideStreetLanes);
  if (down) down->SetLanes(kSideStreetLanes);
  for (const Ref<Node>& zebra : zebras) {
    const Vec3 scale = zebra->LocalScale();
    // The zebra is stretched along z to the width of the main road: 3 lanes give a z scale of 3 *
    // LaneWidth.
    zebra->SetLocalScale(
        Vec3(scale.x, scale.y, static_cast<float>(count) * GroundPiece::LaneWidth));
  }
}

void CrossRoad::InitTrafficSystem() {
  ticket_sent_ = false;
  stop_rewarded_ = false;
  cars_stopped_ = false;
  cars_deactivated_ = false;
  SetState(static_cast<State>(Random::Range(0, 3)));
  for (const Ref<CrossRoadCarNPC>& car : Cars) {
    if (!car) continue;
    car->MyCrossRoad = this;
    car->Init();
  }
}

void CrossRoad::SetState(State state) {
  CurrentState = state;
  CurrentTimer = 0;
  // A go signal left over from an earlier red must not fire in the new phase.
  CancelDelayed("GoLightForNpcCar");
  // Yellow has no branch here, so the cross street stays blocked as green left it until red opens
  // it.
  if (state == State::Green) ShowCrossBlocks(true);
  if (state == State::Red) {
    ShowCrossBlocks(false);
    // The cars' go signal comes kCrossStreetLead seconds before the red ends, not at its start.
    Delay("GoLightForNpcCar", RedTime - kCrossStreetLead, [this] { GoLightForNpcCar(); });
  }
  ShowLamps();
}

void CrossRoad::OnFrame() {
  CurrentTimer += Time::Delta();
  switch (CurrentState) {
    case State::Green:
      if (CurrentTimer >= GreenTime) SetState(State::Yellow);
      break;
    case State::Yellow:
      if (CurrentTimer >= YellowTime) SetState(State::Red);
      break;
    case State::Red:
      if (CurrentTimer >= RedTime) SetState(State::Green);
      break;
  }
}

void CrossRoad::ShowCrossBlocks(bool shown) {
  ShowAll(CrossBlocks, shown);
  ShowAll(CrossRedLamps, shown);
  ShowAll(CrossGreenLamps, !shown);
}

void CrossRoad::ShowLamps() {
  ShowAll(RedLamps, CurrentState == State::Red);
  ShowAll(YellowLamps, CurrentState == State::Yellow);
  ShowAll(GreenLamps, CurrentState == State::Green);
}

// Gives at most one ticket between two calls of InitTrafficSystem. A ticket also bars a later stop
// reward, but a reward does not bar a ticket.
void CrossRoad::SendTicket() {
  if (ticket_sent_) return;
  ticket_sent_ = true;
  if (QuestManager* quests = QuestManager::Instance) quests->PassedRedLight();
  if (GamePlay* run = GamePlay::Instance) run->MakeTrafficTicket(Offenses::CrossRoad);
}

void CrossRoad::PlayerIsStopedBeforeCrossRoad() {
  if (stop_rewarded_ || ticket_sent_) return;
  stop_rewarded_ = true;
  if (GamePlay* run = GamePlay::Instance) run->PlayerStopedBeforeCrossRoad();
}

void CrossRoad::StopCars() {
  if (cars_stopped_) return;
  cars_stopped_ = true;
  for (const Ref<CrossRoadCarNPC>& car : Cars) {
    if (car) car->isCrashed = true;
  }
}

void CrossRoad::DeactiveCars() {
  if (cars_deactivated_) return;
  cars_deactivated_ = true;
  for (const Ref<CrossRoadCarNPC>& car : Cars) {
    if (car) car->Deactive();
  }
}

void CrossRoadTicketTrigger::OnFrame() {
  const bool red = MyCrossRoad && MyCrossRoad->CurrentState == CrossRoad::State::Red;
  if (MyCol && MyCol->IsEnabled() != red) MyCol->SetEnabled(red);
  // The collider goes off with the red light, so the flag is cleared here without waiting for an
  // exit event.
  if (!red) player_in_ = false;
  if (!player_in_ || !IsGood) return;
  const GamePlay* run = GamePlay::Instance;
  if (run && run->MyCar && run->MyCar->CurrentSpeed() < kStandingSpeed) {
    MyCrossRoad->PlayerIsStopedBeforeCrossRoad();
  }
}

void CrossRoadTicketTrigger::OnTriggerEnter(Collider& other) {
  if (other.GetNode()->Tag() != "Player" || !MyCrossRoad) return;
  // Checked again because the collider is switched in OnFrame and can lag behind the light.
  if (MyCrossRoad->CurrentState != CrossRoad::State::Red) return;
  if (IsGood) {
    player_in_ = true;
  } else {
    MyCrossRoad->SendTicket();
  }
}

void CrossRoadTicketTrigger::OnTriggerExit(Collider& other) {
  if (other.GetNode()->Tag() == "Player") player_in_ = false;
}

}  // namespace kolvar
