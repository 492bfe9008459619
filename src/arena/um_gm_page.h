#pragma once

#include "engine/scene/component.h"

namespace kolvar {

class CarMovement;
class Text;

/// The page of the chosen mode: its title, and one of the player's own cars turning on a stand,
/// to be chosen for the match.
class UM_GM_Page : public Component {
 public:
  Ref<Text> TitleText;
  Ref<Text> CarNameText;
  Ref<Node> ParentOfCar;  ///< The stand, which turns.
  Ref<Node> NextButton;   ///< Hidden where there is no next car; likewise the next.
  Ref<Node> BackButton;
  Ref<CarMovement> Car;    ///< The car on the stand.
  int CurrentCar = 0;      ///< Among the player's cars.
  float RotateSpeed = 30;  ///< Degrees a second.

  void Active();
  void Deactive();
  void ShowCurrentCar();
  void OnClickNext();
  void OnClickBack();
  void OnClickPlay();
  /// Back to the carousel.
  void OnBackClick();

  KOLVAR_FIELDS(TitleText, CarNameText, ParentOfCar, Optional(NextButton), Optional(BackButton),
                RotateSpeed)
  KOLVAR_OPERATIONS(OnClickNext, OnClickBack, OnClickPlay, OnBackClick)

 private:
  void OnFrame() override;
  void RefreshArrows();

  bool started_ = false;
};

}  // namespace kolvar
