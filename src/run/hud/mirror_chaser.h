#pragma once

#include "engine/scene/component.h"

namespace kolvar {

/// The police car in the rear-view mirror while it chases the taxi: small while it is far behind,
/// growing as it closes in, and on the side of the mirror where it drives. The chase is mostly
/// behind the camera's edge, so this is where the player watches it come.
class GamePlay_UI_MirrorChaser : public Component {
 public:
  Ref<Node> Car;
  float Farthest = 30;  ///< World units behind the taxi at which it is smallest.
  float Nearest = 2;    ///< And at which it fills the mirror.
  float SmallestScale = 0.35f;
  float SideShift = 12;  ///< Pixels across the mirror for each unit between their lanes.
  float WidestShift = 90;

  KOLVAR_FIELDS(Car, Farthest, Nearest, SmallestScale, SideShift, WidestShift)

 private:
  void OnFrame() override;
};

}  // namespace kolvar
