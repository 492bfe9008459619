#pragma once

#include "engine/scene/component.h"

namespace kolvar {

class Animator;
class Image;

/// The fuel gauge. It reads the car every frame and eases on real time, so it keeps moving in
/// the crash's slow motion and stands still while the game is paused.
class GamePlay_UI_GasIndicator : public Component {
 public:
  Ref<Node> MyRect;           ///< The needle, turned about z.
  Ref<Animator> LedAnimator;  ///< The low-fuel lamp: bool "On".
  Ref<Image> BgImage;         ///< Its colour shows the level.
  float UpdateRatio = 4;      ///< The needle's easing rate, per second.
  float Max = -60;            ///< Degrees of the needle at a full tank.
  float Min = 60;             ///< And at an empty one.

  /// `flow` from 0, empty, to 1, full.
  void RefreshHandler(float flow);

  KOLVAR_FIELDS(MyRect, LedAnimator, BgImage, UpdateRatio, Max, Min)

 private:
  static constexpr float kLowFuel = 0.1f;
  static constexpr float kOffTarget = 0.1f;  ///< What it aims at with the engine off.

  void OnFrame() override;

  float _target = 0;
  bool isOff = true;
};

}  // namespace kolvar
