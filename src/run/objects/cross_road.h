#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kolvar {

class CrossRoadCarNPC;
class GroundPiece;

/// Where a side street crosses the road: its own ground, the stretch of road it takes and its
/// cross traffic. The road world places it and the spawner keeps the road clear across it.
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
  std::vector<Ref<CrossRoadCarNPC>> Cars;

  State CurrentState = State::Green;

  /// The junction takes `lanes` lanes and the side street four.
  void SetLanes(int lanes);
  /// Hides the cross traffic, once, so that the taxi meets none of it.
  void DeactiveCars();

  KOLVAR_FIELDS(Optional(center), Optional(up), Optional(down), zebras, lanes, StartArea, EndArea,
                Cars)

 private:
  static constexpr int kSideStreetLanes = 4;

  void OnStart() override { SetLanes(lanes); }

  bool cars_deactivated_ = false;
};

}  // namespace kolvar
