/*
 * Eases a slider to each new value and repaints its fill from the value on show, not from the
 * target.
 */
#include "run/hud/garage_ui_info_slider.h"

#include "core/text/math_helper.h"
#include "engine/content/register.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "run/hud/hud_colors.h"

namespace kolvar {

KOLVAR_COMPONENT(Garage_UI_Info_Slider)

void Garage_UI_Info_Slider::SetValue(float value) {
  // Starts from the bar's present place, so a new value given in mid-move does not make it jump.
  from_ = MySlider->Value();
  to_ = value;
  elapsed_ = 0;
  moving_ = true;
}

void Garage_UI_Info_Slider::OnFrame() {
  if (!moving_) return;
  elapsed_ += Time::Delta();
  const float flow =
      Duration > 0 ? MathHelper::GetEaseFlow(elapsed_ / Duration, VeskEaseMode::CubicInOut) : 1;
  // Ends exactly on the target and stops the per-frame work. From 0.2 to 0.8, a flow of 0.5 puts
  // the bar at 0.5.
  if (flow >= 1) {
    MySlider->SetValue(to_);
    moving_ = false;
  } else {
    MySlider->SetValue(from_ + Clamp01(flow) * (to_ - from_));
  }
  Paint();
}

void Garage_UI_Info_Slider::Paint() { FillImage->color = ConditionColor(MySlider->Value()); }

}  // namespace kolvar
