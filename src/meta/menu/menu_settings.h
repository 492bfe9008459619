#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace kolvar {

class Image;
class Slider;
class Text;
class Toggle;

/// The three volumes, the graphics, the run's camera and the player's name.
class Menu_Settings : public Component {
 public:
  static constexpr int kTapsToDebug = 7;

  Ref<Node> Page;
  Ref<Text> VersionText;
  Ref<Node> LoginPage;
  Ref<Slider> MusicSlider;
  Ref<Slider> SfxSlider;
  Ref<Slider> DialogueSlider;
  Ref<Toggle> HighGraphicToggle;
  std::vector<Ref<Image>> CameraButtons;  ///< By camera index.
  Color CameraButtonActiveColor;
  Color CameraButtonDeactiveColor;
  Ref<Node> DebugPage;
  bool DebugMode = false;  ///< The debug page shows whenever the settings open.

  void Active();
  void Deactive() { Page->SetActive(false); }

  void OnChangeMusicVolume();
  void OnChangeSfxVolume();
  void OnChangeDialogueVolume();
  void LowShader_OnClickChange();
  void OnCameraButtonClick(int i);
  void OnChangeNameClick();
  void OnDebugButtonClick();

  /// Slider positions from 0 to 1 and mixer levels from -80 dB to 0.
  static float SliderOf(float decibels) { return (decibels + 80) / 80; }
  static float DecibelsOf(float slider) { return (1 - slider) * -80; }

  KOLVAR_FIELDS(Page, VersionText, LoginPage, MusicSlider, SfxSlider, DialogueSlider,
                HighGraphicToggle, CameraButtons, CameraButtonActiveColor,
                CameraButtonDeactiveColor, DebugPage, DebugMode)
  KOLVAR_OPERATIONS(Active, Deactive, OnChangeMusicVolume, OnChangeSfxVolume,
                    OnChangeDialogueVolume, LowShader_OnClickChange, OnCameraButtonClick,
                    OnChangeNameClick, OnDebugButtonClick)

 private:
  void PaintCameraButtons();

  int taps_ = 0;
  bool filling_ = false;  // Setting the controls from the save must not write it back.
};

}  // namespace kolvar
