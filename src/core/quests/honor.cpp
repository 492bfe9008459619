/*
 * Moves the honour meter's handle, tints its particles and pops up numbers beside it. GoToValue
 * only records a slide; OnFrame carries it out and recolours the particles from wherever the
 * handle stands, so SetValue needs no colour step of its own. Honor sets the handle once at the
 * start and otherwise touches the meter through its animator.
 */
#include "core/quests/honor.h"

#include "core/storage/user_data.h"
#include "core/text/math_helper.h"
#include "core/ui/widget_tools.h"
#include "engine/animation/animator.h"
#include "engine/base/format.h"
#include "engine/content/register.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace kolvar {

KOLVAR_COMPONENT(HonorNumber)
KOLVAR_COMPONENT(HonorUI)
KOLVAR_COMPONENT(Honor)

namespace {

constexpr Color kGainColor{0, 1, 0, 1};
constexpr Color kLossColor{1, 0, 0, 1};
constexpr float kSlideSeconds = 1;

}  // namespace

// The position, text and colour are set while the node is still inactive, so it does not appear
// with the values of its last use.
void HonorNumber::Active(int value, bool add, Vec2 position) {
  MyRect->SetOffset(position);
  TextUI->text = Format("{}{}", add ? "+" : "-", value);
  TextUI->color = add ? kGainColor : kLossColor;
  GetNode()->SetActive(true);
}

void HonorUI::SetValue(float value) { SetX(MaxX * value); }

void HonorUI::SetX(float x) {
  HandlerTransform->SetOffset({x, HandlerTransform->Offset().y});
  xPos = HandlerTransform->GetNode()->LocalPosition();
}

void HonorUI::GoToValue(float value, int add_number, bool add) {
  // When all the numbers are in use the pop-up is left out, but the handle still slides.
  if (HonorNumber* number = GetNumber()) {
    number->Active(add_number, add, HandlerTransform->Offset());
  }
  isLerping = true;
  // Starts from where the handle is now, so a call during a slide turns it towards the new target
  // without a jump.
  lerpStart = HandlerTransform->Offset().x;
  lerpTarget = MaxX * value;
  lerpT = 0;
  lerpD = kSlideSeconds;
}

void HonorUI::Shake() {
  if (HandlerAnimator) HandlerAnimator->SetTrigger("Shake");
}

HonorNumber* HonorUI::GetNumber() const { return FirstInactive(Numbers); }

void HonorUI::OnFrame() {
  Colour();
  if (!isLerping) return;
  lerpT += RealDeltaUnlessPaused();
  const float eased = MathHelper::GetEaseFlow(lerpT / lerpD, VeskEaseMode::CubicInOut);
  // Sets the exact target at the end, so neither a long frame nor rounding leaves the handle
  // beside it.
  if (eased >= 1) {
    SetX(lerpTarget);
    isLerping = false;
  } else {
    SetX(Lerp(lerpStart, lerpTarget, eased));
  }
}

void HonorUI::Colour() {
  // The particles are optional, and a MaxX of 0 would make the division below meaningless.
  if (!MyParticleSystem || MaxX == 0) return;
  constexpr float kYellowGreen = 235.f / 255;
  constexpr float kYellowBlue = 4.f / 255;
  constexpr float kGreenRise = 20.f / 255;
  // Maps -MaxX to 0, the middle to 0.5 and MaxX to 1. With MaxX 200 and the handle at 100 this is
  // 0.75, so d is 0.5 and the colour is halfway from yellow to green: red 0.5, green 245/255, blue
  // 2/255.
  const float along = (HandlerTransform->Offset().x / MaxX + 1) / 2;
  if (along < 0.5f) {
    const float b = Clamp01(2 * along);
    MyParticleSystem->color = {1, kYellowGreen * b, kYellowBlue * b, 1};
  } else {
    const float d = Clamp01(2 * (along - 0.5f));
    MyParticleSystem->color = {1 - d, kYellowGreen + kGreenRise * d, kYellowBlue * (1 - d), 1};
  }
}

void Honor::OnStart() {
  if (UI) UI->SetValue(CurrentValueNormalized());
}

void Honor::SetCurrentValue(float value) { UserData::SetFloat("CurrentHonor", value); }

void Honor::ShowUI() {
  if (UI && UI->MyAnimator) UI->MyAnimator->SetBool("Show", false);
}

void Honor::HideUI() {
  if (UI && UI->MyAnimator) UI->MyAnimator->SetBool("Show", false);
}

}  // namespace kolvar
