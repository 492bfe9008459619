#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kolvar {

class Animator;
class Camera;
class GroundPiece;
class Rect;
class SoundSource;
class Text;

/// The short staged scene around a mini-game: the taxi pulls over on a stretch of road of its
/// own, the driver hops out, and afterwards he hops back in and the taxi drives off.
class MiniGames_Intro : public Component {
 public:
  Ref<Node> CarParent, DriverParent;  ///< Take the run's car and driver.
  Ref<Animator> MyAnimator;  ///< Plays on when switched on; the trigger "Hide" reverses it.
  std::vector<Ref<GroundPiece>> Env_Grounds;
  Ref<SoundSource> BrakeSfx, DriverSfx, StartMoveCarSfx;
  Ref<Camera> RunCamera;  ///< Rests while the set's own camera and the mini-game's are on.

  /// `end` runs once, when the car has pulled over and the driver is out.
  void Show(Node& car, Node& driver, Callback<> end);
  /// `end` runs once, when the taxi has driven off the set.
  void Hide(Callback<> end);

  // The animation's events.
  void OnShowEnd();
  void OnHideEnd();
  void PlayDriverPoof();
  void PlayStartCarSfx();

  KOLVAR_FIELDS(CarParent, DriverParent, MyAnimator, Env_Grounds, BrakeSfx, DriverSfx,
                StartMoveCarSfx, Optional(RunCamera))
  KOLVAR_OPERATIONS(OnShowEnd, OnHideEnd, PlayDriverPoof, PlayStartCarSfx)

 private:
  Callback<> show_end_, hide_end_;
};

/// The prize page of a won mini-game: coins and honour, and a button that takes them.
class MiniGames_EndPage : public Component {
 public:
  Ref<Rect> MyRect;
  Ref<Text> RewardText, HonorText;

  /// Fills `parent`. `on_end` runs when the button is pressed.
  void Active(Node* parent, int coin_reward, int honor, Callback<> on_end);
  void OnEndClick();

  KOLVAR_FIELDS(MyRect, RewardText, HonorText)
  KOLVAR_OPERATIONS(OnEndClick)

 private:
  Callback<> on_end_;
};

}  // namespace kolvar
