#pragma once

#include "engine/scene/component.h"

namespace kolvar {

class RigidBody;

/// A developer's toy: Space blows the body away from `Pos`.
class LowRide : public Component {
 public:
  Ref<RigidBody> MyRigidBody;
  Ref<Node> Pos;
  float Force = 500;

  KOLVAR_FIELDS(MyRigidBody, Pos, Force)

 private:
  void OnFrame() override;
};

}  // namespace kolvar
