#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace kolvar {

class Button;
class Image;
class RadioPlayer;
class Text;

/// The pause button and its page: go on, start again, leave, the radio and the camera's layout.
class GamePlay_Pause : public Component {
 public:
  Ref<Node> PausePage;
  Ref<Node> ResumePage;  ///< Shown while the game runs.
  Ref<RadioPlayer> Radio;
  Ref<Text> RadioPowerButtonText;
  Ref<Image> RadioPowerButtonImg;
  Color TurnOffColor;  ///< The switch of a silent radio.
  Color TurnOnColor;
  std::string TurnOnLabel;   ///< What the switch says while the radio is silent.
  std::string TurnOffLabel;  ///< And while it plays.
  Ref<Button> RadioNextButton;
  std::vector<Ref<Image>> CameraButtons;  ///< By layout.
  Color CameraButtonActiveColor;
  Color CameraButtonDeactiveColor;
  Ref<Node> NeighbourhoodButtonObj;
  Ref<Node> MainMenuButtonObj;

  bool IsActive() const { return GetNode()->IsActive(); }
  void SetIsActive(bool shown) { GetNode()->SetActive(shown); }

  void OnPauseClick();
  void OnResumeClick();
  void OnResetClick();
  void OnMainMenuClick();
  void OnRadioPowerClick();
  void OnRadioNextClick();
  void OnCameraButtonClick(int index);
  void RefreshPausePageUI();
  void RefreshCameraButtons();

  KOLVAR_FIELDS(PausePage, ResumePage, Radio, RadioPowerButtonText, RadioPowerButtonImg,
                TurnOffColor, TurnOnColor, TurnOnLabel, TurnOffLabel, RadioNextButton,
                CameraButtons, CameraButtonActiveColor, CameraButtonDeactiveColor,
                NeighbourhoodButtonObj, MainMenuButtonObj)
  KOLVAR_OPERATIONS(OnPauseClick, OnResumeClick, OnResetClick, OnMainMenuClick, OnRadioPowerClick,
                    OnRadioNextClick, OnCameraButtonClick)

 private:
  void OnStart() override;
};

}  // namespace kolvar
