#pragma once

#include "engine/scene/component.h"

namespace kolvar {

/// A wreck's blast, which clears itself away once its fire and smoke are spent.
class UM_Explosion : public Component {
 public:
  float Seconds = 4;  ///< Of game time.

  KOLVAR_FIELDS(Seconds)

 private:
  void OnStart() override;
};

}  // namespace kolvar
