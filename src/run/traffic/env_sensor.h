#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace kolvar {

/// A ray along its node's forward axis.
class EnvSensor : public Component {
 public:
  Ref<Node> MyTransform;  ///< Its own node, unless content names another.
  float Distance = 5;
  LayerMask LayerMasks;

  std::optional<RayHit> Check();

  KOLVAR_FIELDS(Optional(MyTransform), Distance, LayerMasks)

 private:
  void OnStart() override {
    if (!MyTransform) MyTransform = GetNode();
  }

  std::optional<RayHit> last_hit_;
};

}  // namespace kolvar
