#pragma once

#include "run/objects/eo_obstacle.h"

namespace kolvar {

/// A bus stop beside lane 0. Half the time a bus stands at it, in the lane, to be crashed into.
class EoBus : public EoObstacle {
 public:
  Ref<Node> BusObject;

  void Spawn(const std::string& id, Vec3 pos, int line_index) override;

  KOLVAR_FIELDS(BusObject)

 private:
  static constexpr float kBusChance = 0.5f;
};

}  // namespace kolvar
