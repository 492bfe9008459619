#pragma once

#include "engine/scene/component.h"

namespace kolvar {

class Image;
class Slider;

/// A condition bar, from 0 to 1, that eases to each new value and goes from red through yellow to
/// green as it fills.
class Garage_UI_Info_Slider : public Component {
 public:
  Ref<Slider> MySlider;
  Ref<Image> FillImage;
  float Duration = 0.5f;  ///< Seconds of game time from one value to the next.

  void SetValue(float value);

  KOLVAR_FIELDS(MySlider, FillImage, Duration)
  KOLVAR_OPERATIONS(SetValue)

 private:
  void OnStart() override { Paint(); }
  void OnFrame() override;
  void Paint();

  bool moving_ = false;
  float from_ = 0;
  float to_ = 0;
  float elapsed_ = 0;
};

}  // namespace kolvar
