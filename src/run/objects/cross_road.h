#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kolvar {

class CrossRoadCarNPC;
class GroundPiece;

/// A crossroad of the road world: its own ground, the stretch of road it takes and its cross
/// traffic. The road world places it and the spawner keeps the road clear across it.
class CrossRoad : public Component {
 public:
  /// The light for the taxi's direction.
  enum class State { Red, Yellow, Green };

  Ref<GroundPiece> center;
  Ref<GroundPiece> up;
  Ref<GroundPiece> down;
  std::vector<Ref<Node>> zebras;
  int lanes = 4;
  Ref<Node> StartArea;  ///< Where it begins along x.
  Ref<Node> EndArea;    ///< Where it ends.
  std::vector<Ref<CrossRoadCarNPC>> Cars;

  State CurrentState = State::Green;
};

}  // namespace kolvar
