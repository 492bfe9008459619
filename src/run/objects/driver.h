#pragma once

#include "engine/scene/component.h"

namespace kolvar {

class Animator;

/// The driver on foot: on the pavement in a run, in the mini-games and in the walking scenes.
class Driver : public Component {
 public:
  Ref<Animator> MyAnimator;  ///< Integers "State" (1 runs) and "Hand", the trigger "Grab".
  float StepValue = 3;       ///< Walking speed, units a second.

  Node* MyTransform() const { return GetNode(); }

  /// Stands it there and shows it.
  void Spawn(Vec3 position);
  /// Under `parent`, at its origin and facing its way.
  void SetParent(Node* parent);

  KOLVAR_FIELDS(MyAnimator, StepValue)
};

}  // namespace kolvar
