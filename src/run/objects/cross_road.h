#pragma once

#include <vector>

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace kolvar {

class BoxCollider;
class Collider;
class CrossRoadCarNPC;
class GroundPiece;

/// Where a side street crosses the road: its own ground, the stretch of road it takes, its
/// traffic light and its cross traffic. The road world places it and the spawner keeps the road
/// clear across it. Running its red light costs a ticket; waiting at it earns honour.
class CrossRoad : public Component {
 public:
  /// The light for the taxi's direction.
  enum class State { Red, Yellow, Green };

  Ref<GroundPiece> center;  ///< The junction, across the road.
  Ref<GroundPiece> up;      ///< The side street's first tiles away from the camera and towards it.
  Ref<GroundPiece> down;
  std::vector<Ref<Node>> zebras;  ///< One unit across, stretched over the lanes.
  int lanes = 4;
  Ref<Node> StartArea;  ///< Where it begins along x.
  Ref<Node> EndArea;    ///< Where it ends.
  std::vector<Ref<Node>> MaskBoxes;
  float GreenTime = 8;  ///< Seconds of each light.
  float RedTime = 8;
  float YellowTime = 2;
  std::vector<Ref<CrossRoadCarNPC>> Cars;
  /// Shown, they stand in the cross street's way at the road's edges and its cars stop there.
  std::vector<Ref<Node>> CrossBlocks;
  /// The lit lamps of the road's light heads, one list a colour, and the cross street's.
  std::vector<Ref<Node>> RedLamps, YellowLamps, GreenLamps;
  std::vector<Ref<Node>> CrossRedLamps, CrossGreenLamps;

  State CurrentState = State::Green;
  float CurrentTimer = 0;  ///< Seconds in the current light.

  /// The junction takes `lanes` lanes and the side street four.
  void SetLanes(int lanes);
  /// Forgets what this crossroad has given, starts in a random light and places its cars.
  void InitTrafficSystem();
  /// Restarts the light's timer.
  void SetState(State state);
  /// The cross street stops: its red comes a second before the taxi's green.
  void GoLightForNpcCar() { ShowCrossBlocks(true); }
  /// The taxi drove into the junction on red; once.
  void SendTicket();
  /// The taxi waits at the red light; rewarded once, and never after a ticket here.
  void PlayerIsStopedBeforeCrossRoad();
  /// Every cross-street car stands still for good, once.
  void StopCars();
  /// Hides the cross traffic, once, so that the taxi meets none of it.
  void DeactiveCars();

  bool TicketSent() const { return ticket_sent_; }
  bool StopRewarded() const { return stop_rewarded_; }

  KOLVAR_FIELDS(Optional(center), Optional(up), Optional(down), zebras, lanes, StartArea, EndArea,
                MaskBoxes, GreenTime, RedTime, YellowTime, Cars, CrossBlocks, RedLamps, YellowLamps,
                GreenLamps, CrossRedLamps, CrossGreenLamps)

 private:
  static constexpr int kSideStreetLanes = 4;
  /// The cross street's red starts this long before the taxi's green.
  static constexpr float kCrossStreetLead = 1;

  void OnStart() override;
  void OnFrame() override;
  void ShowCrossBlocks(bool shown);
  void ShowLamps();

  bool ticket_sent_ = false;
  bool stop_rewarded_ = false;
  bool cars_stopped_ = false;
  bool cars_deactivated_ = false;
};

/// A box over the road by a crossroad, live only while its light is red: the one before the stop
/// line (`IsGood`) notices the taxi waiting there, the one in the junction gives the ticket.
class CrossRoadTicketTrigger : public Component, public ContactListener {
 public:
  Ref<CrossRoad> MyCrossRoad;
  Ref<Collider> MyCol;
  bool IsGood = false;

  KOLVAR_FIELDS(MyCrossRoad, MyCol, IsGood)

 private:
  /// Below this speed the taxi counts as standing.
  static constexpr float kStandingSpeed = 0.1f;

  void OnEnable() override { player_in_ = false; }
  void OnFrame() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  bool player_in_ = false;
};

}  // namespace kolvar
